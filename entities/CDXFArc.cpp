#include "entities/CDXFArc.h"

#include "writer/CDXFWriter.h"

CDXFBox CDXFArc::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFArc::Write(CDXFWriter& w)
{
    WriteHead(w, "ARC", LineTypeGroup::Name, "AcDbCircle");
    w.WritePoint(10, m_x1 + (m_x2 - m_x1) / 2, m_y2 + (m_y1 - m_y2) / 2);
    w.WriteCode(40);
    w.WriteReal((m_x2 - m_x1) / 2);
    w.WriteCode(100);
    w.WriteString("AcDbArc");
    w.WriteCode(50);
    w.WriteReal(m_start);
    w.WriteCode(51);
    w.WriteReal(m_end);
}
