#include "entities/CDXFPoint.h"

#include "writer/CDXFWriter.h"

void CDXFPoint::Write(CDXFWriter& w)
{
    WriteHead(w, "POINT", LineTypeGroup::None, "AcDbPoint");
    w.WritePoint(10, m_x, m_y);
}
