#include "entities/CDXFCircle.h"

#include "writer/CDXFWriter.h"

void CDXFCircle::Write(CDXFWriter& w)
{
    WriteHead(w, "CIRCLE", LineTypeGroup::Name, "AcDbCircle");
    w.WritePoint(10, m_x, m_y, m_z);
    w.WriteCode(40);
    w.WriteReal(m_r);
}
