/*
 * Writes a text as an MTEXT record and measures the ink of its decoded lines. Both paths assume
 * middle-centre attachment, so the 5 in the record and the 5 in the placement must change
 * together. The constructor turns degrees into radians once, and both paths use that angle.
 */
#include "entities/CDXFMText.h"

#include "entities/CDXFDrawnBox.h"
#include "entities/DXFAngle.h"
#include "tables/DXFTextDecode.h"
#include "tables/DXFTextPlacement.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

#include <cmath>

CDXFMText::CDXFMText(const CString& text, double x, double y, double height, double rotation, const CString& style)
    : m_x(x), m_y(y), m_height(height), m_rotation(dxf::Radians(rotation)), m_text(text), m_style(style)
{
}

void CDXFMText::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "MTEXT", LineTypeGroup::None, "AcDbMText");
    w.WritePoint(kPoint, m_x, m_y);
    w.WriteCode(kTextHeight);
    w.WriteReal(m_height);
    w.WriteCode(kReferenceWidth);
    w.WriteReal(0.0);   // no reference width: one line
    w.WriteCode(kAttachment);
    w.WriteInt(5);      // attachment: middle centre
    w.WriteCode(kDrawingDirection);
    w.WriteInt(1);      // left to right
    w.WriteCode(kText);
    w.WriteString(m_text);
    w.WriteCode(kTextStyle);
    w.WriteString(m_style);
    // The rotation goes out as a direction vector: 90 degrees gives (0, 1) up to rounding.
    w.WritePoint(kPoint2, std::cos(m_rotation), std::sin(m_rotation));
    if (w.IsR2000()) {
        w.WriteCode(kLineSpacingStyle);
        w.WriteInt(1);
        w.WriteCode(kLineSpacingFactor);
        w.WriteReal(0.0);
    }
}

void CDXFMText::AddDrawn(CDXFDrawnBox& box) const
{
    using namespace dxf::lettering;
    // The negated test also turns away a NaN height, which m_height <= 0 would let through.
    if (!(m_height > 0))
        return;
    std::string_view bytes(m_text.GetString(), static_cast<std::size_t>(m_text.GetLength()));
    std::vector<std::u32string> lines = DecodeMText(bytes, box.IsSymbolStyle(m_style));
    MTextLines place(m_x, m_y, m_height, 1.0, m_rotation, lines.size(), 5);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LaidText laid = LayOut(lines[i]);
        TextInk ink = InkOf(laid);
        // A line without ink adds no corners but still counts in lines.size() and keeps its index,
        // so the lines after it are placed as if it were there.
        if (ink.left > ink.right)
            continue;
        double corners[8];
        InkCorners(place.Place(i, laid.width), ink, corners);
        for (int k = 0; k < 4; ++k)
            box.Add(corners[2 * k], corners[2 * k + 1]);
    }
}
