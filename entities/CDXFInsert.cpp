#include "entities/CDXFInsert.h"

#include "writer/CDXFWriter.h"

void CDXFInsert::Write(CDXFWriter& w)
{
    WriteHead(w, "INSERT", LineTypeGroup::None, "AcDbBlockReference");
    w.WriteCode(2);
    w.WriteString(m_name);
    w.WritePoint(10, m_x, m_y);
}
