/*
 * Derives the ellipse geometry from the stored box and angles afresh on each write.
 */
#include "entities/CDXFEllipse.h"

#include "entities/DXFEllipseAxes.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

CDXFBox CDXFEllipse::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFEllipse::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    const dxf::EllipseAxes e = dxf::EllipseInBox(m_x1, m_y1, m_x2, m_y2, m_start, m_end);
    WriteHead(w, "ELLIPSE", LineTypeGroup::Name, "AcDbEllipse");
    w.WritePoint(kPoint, e.centerX, e.centerY, m_z);
    // The major axis is a vector from the centre, not a position, so its z is 0 even when m_z is
    // not.
    w.WritePoint(kPoint2, e.majorX, e.majorY, 0.0);
    w.WriteCode(kAxisRatio);
    w.WriteReal(e.ratio);
    w.WriteCode(kStartParameter);
    w.WriteReal(e.start);
    w.WriteCode(kEndParameter);
    w.WriteReal(e.end);
}
