#include "entities/CDXFSolid.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

CDXFBox CDXFSolid::GetBox() const
{
    CDXFBox b{m_corner[0].x, m_corner[0].y, m_corner[0].x, m_corner[0].y};
    for (const Corner& c : m_corner) {
        if (c.x < b.minX) b.minX = c.x;
        if (c.x > b.maxX) b.maxX = c.x;
        if (c.y < b.minY) b.minY = c.y;
        if (c.y > b.maxY) b.maxY = c.y;
    }
    return b;
}

void CDXFSolid::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    // The line type of a solid is always left to the block that holds it.
    WriteHead(w, "SOLID", LineTypeGroup::ByBlock, "AcDbTrace");
    for (int i = 0; i < 4; ++i)
        w.WritePoint(kPoint + i, m_corner[i].x, m_corner[i].y);
}
