/*
 * Writes a point as the common head without a line type, then its coordinates.
 */
#include "entities/CDXFPoint.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

void CDXFPoint::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "POINT", LineTypeGroup::None, "AcDbPoint");
    w.WritePoint(kPoint, m_x, m_y);
}
