#include "entities/CDXFText.h"

#include "entities/CDXFDrawnBox.h"
#include "entities/DXFAngle.h"
#include "tables/DXFTextDecode.h"
#include "tables/DXFTextPlacement.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

namespace {
// Share of the width (horizontal) or height (vertical) the first point moves back by; -1 for a code
// that moves nothing.
double HorizontalShare(long code) { return code == 0 ? 0.0 : code == 1 ? 0.5 : code == 2 ? 1.0 : -1.0; }
double VerticalShare(long code) { return code == 4 ? 0.0 : code == 1 ? 0.5 : code == 3 ? 1.0 : -1.0; }

// Group 73 for a vertical code; a code without a meaning keeps the text on its baseline, as placed.
int VerticalGroup(long code) { return code == 1 ? 2 : code == 3 ? 3 : 0; }
}

CDXFText::CDXFText(double x, double y, const CString& text, double height, long horizontal, long vertical,
                   double rotation, const CString& style)
    : m_x1(x), m_y1(y), m_x2(x), m_y2(y), m_height(height), m_rotation(rotation), m_text(text), m_style(style),
      m_horizontal(horizontal), m_vertical(vertical)
{
    double a = HorizontalShare(horizontal), b = VerticalShare(vertical);
    if (a < 0 || b < 0)
        return;
    // The width is estimated as one height per byte.
    double theta = dxf::Radians(rotation), h = height, w = text.GetLength() * h;
    m_x1 = x - a * w * std::cos(theta) + b * h * std::sin(theta);
    m_y1 = y - a * w * std::sin(theta) - b * h * std::cos(theta);
}

void CDXFText::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "TEXT", LineTypeGroup::None, "AcDbText");
    w.WritePoint(kPoint, m_x1, m_y1);
    w.WriteCode(kTextHeight);
    w.WriteReal(m_height);
    w.WriteCode(kText);
    w.WriteString(m_text);
    w.WriteCode(kRotation);
    w.WriteReal(m_rotation);
    // A style that the file does not define would leave the text without a font: the standard one stands in.
    w.WriteCode(kTextStyle);
    if (const CString* record = w.Context().StyleRecordName(m_style)) {
        w.WriteString(*record);
    } else {
        w.Context().Raise(DXFMessageId::NoStyle);
        w.WriteString("STANDARD");
    }
    w.WriteCode(kHorizontalJustification);
    w.WriteInt(m_horizontal);
    w.WritePoint(kPoint2, m_x2, m_y2);
    w.WriteCode(kSubclass);
    w.WriteString("AcDbText");
    w.WriteCode(kVerticalJustification);
    w.WriteInt(VerticalGroup(m_vertical));
}

void CDXFText::AddDrawn(CDXFDrawnBox& box) const
{
    using namespace dxf::lettering;
    if (!(m_height > 0))
        return;
    std::string_view bytes(m_text.GetString(), static_cast<std::size_t>(m_text.GetLength()));
    LaidText laid = LayOut(DecodeText(bytes, box.IsSymbolStyle(m_style)));
    TextInk ink = InkOf(laid);
    if (ink.left > ink.right)
        return;
    // As the record is read back: group 72 as given, group 73 as written, the style's width factor 1.
    TextJustification t{m_x1,    m_y1, m_x2, m_y2, m_height, 1.0, dxf::Radians(m_rotation), m_horizontal,
                        VerticalGroup(m_vertical)};
    double corners[8];
    InkCorners(PlaceText(t, laid.width, Descent()), ink, corners);
    for (int k = 0; k < 4; ++k)
        box.Add(corners[2 * k], corners[2 * k + 1]);
}
