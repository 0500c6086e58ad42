#include "entities/CDXFEllipse.h"

#include "entities/DXFAngle.h"
#include "writer/CDXFWriter.h"

CDXFBox CDXFEllipse::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFEllipse::Write(CDXFWriter& w)
{
    WriteHead(w, "ELLIPSE", LineTypeGroup::Name, "AcDbEllipse");
    w.WritePoint(10, m_x1 + (m_x2 - m_x1) / 2, m_y2 + (m_y1 - m_y2) / 2, m_z);
    w.WritePoint(11, (m_x2 - m_x1) / 2, 0.0, 0.0);
    w.WriteCode(40);
    w.WriteReal((m_y1 - m_y2) / (m_x2 - m_x1));
    w.WriteCode(41);
    w.WriteReal(dxf::Radians(m_start));
    w.WriteCode(42);
    w.WriteReal(dxf::Radians(m_end));
}
