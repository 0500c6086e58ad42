#include "entities/CDXFMText.h"

#include "entities/DXFAngle.h"
#include "writer/CDXFWriter.h"

#include <cmath>

CDXFMText::CDXFMText(const CString& text, double x, double y, double height, double rotation, const CString& style)
    : m_x(x), m_y(y), m_height(height), m_rotation(dxf::Radians(rotation)), m_text(text), m_style(style)
{
}

void CDXFMText::Write(CDXFWriter& w)
{
    WriteHead(w, "MTEXT", LineTypeGroup::None, "AcDbMText");
    w.WritePoint(10, m_x, m_y);
    w.WriteCode(40);
    w.WriteReal(m_height);
    w.WriteCode(41);
    w.WriteReal(0.0);   // no reference width: one line
    w.WriteCode(71);
    w.WriteInt(5);      // attachment: middle centre
    w.WriteCode(72);
    w.WriteInt(1);      // left to right
    w.WriteCode(1);
    w.WriteString(m_text);
    w.WriteCode(7);
    w.WriteString(m_style);
    w.WritePoint(11, std::cos(m_rotation), std::sin(m_rotation));
    if (w.IsR2000()) {
        w.WriteCode(73);
        w.WriteInt(1);
        w.WriteCode(44);
        w.WriteReal(0.0);
    }
}
