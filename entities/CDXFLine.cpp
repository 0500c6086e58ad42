#include "entities/CDXFLine.h"

#include "writer/CDXFWriter.h"

CDXFBox CDXFLine::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFLine::Write(CDXFWriter& w)
{
    WriteHead(w, "LINE", LineTypeGroup::Name, "AcDbLine");
    w.WritePoint(10, m_x1, m_y1);
    w.WritePoint(11, m_x2, m_y2);
}
