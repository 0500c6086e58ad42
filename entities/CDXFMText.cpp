/*
 * Writes a text centred on its insertion point, with its rotation given as a direction vector
 * instead of an angle. The constructor converts degrees to radians once, so that Write can take
 * the cosine and sine directly.
 */
#include "entities/CDXFMText.h"

#include "entities/DXFAngle.h"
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
    // The x-axis direction of the text as a unit vector: a rotation of 0 gives (1, 0), one of 90
    // degrees about (0, 1).
    w.WritePoint(kPoint2, std::cos(m_rotation), std::sin(m_rotation));
    // The line spacing groups go out only when the writer targets R2000.
    if (w.IsR2000()) {
        w.WriteCode(kLineSpacingStyle);
        w.WriteInt(1);
        w.WriteCode(kLineSpacingFactor);
        w.WriteReal(0.0);
    }
}
