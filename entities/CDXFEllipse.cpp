#include "entities/CDXFEllipse.h"

#include "entities/DXFEllipseAxes.h"
#include "writer/CDXFWriter.h"

CDXFBox CDXFEllipse::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFEllipse::Write(CDXFWriter& w)
{
    const dxf::EllipseAxes e = dxf::EllipseInBox(m_x1, m_y1, m_x2, m_y2, m_start, m_end);
    WriteHead(w, "ELLIPSE", LineTypeGroup::Name, "AcDbEllipse");
    w.WritePoint(10, e.centerX, e.centerY, m_z);
    w.WritePoint(11, e.majorX, e.majorY, 0.0);
    w.WriteCode(40);
    w.WriteReal(e.ratio);
    w.WriteCode(41);
    w.WriteReal(e.start);
    w.WriteCode(42);
    w.WriteReal(e.end);
}
