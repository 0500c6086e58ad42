#include "entities/CDXFText.h"

#include "entities/DXFAngle.h"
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
