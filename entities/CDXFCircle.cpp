/*
 * Writes the shared head under the circle subclass, then the centre with its z, then the radius.
 */
#include "entities/CDXFCircle.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

void CDXFCircle::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "CIRCLE", LineTypeGroup::Name, "AcDbCircle");
    w.WritePoint(kPoint, m_x, m_y, m_z);
    w.WriteCode(kRadius);
    w.WriteReal(m_r);
}
