/*
 * Writes a segment as its two end points in the order given; the box spans the same two ends.
 */
#include "entities/CDXFLine.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

CDXFBox CDXFLine::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFLine::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "LINE", LineTypeGroup::Name, "AcDbLine");
    w.WritePoint(kPoint, m_x1, m_y1);
    w.WritePoint(kPoint2, m_x2, m_y2);
}
