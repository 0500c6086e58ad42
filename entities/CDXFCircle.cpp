#include "CDXFCircle.h"

#include "document/CDXFWriter.h"

void CDXFCircle::Write(CDXFWriter& w)
{
    WriteHead(w, "CIRCLE", LineTypeGroup::Name, "AcDbCircle");
    w.WritePoint(10, m_x, m_y, m_z);
    w.WriteCode(40);
    w.WriteReal(m_r);
}
