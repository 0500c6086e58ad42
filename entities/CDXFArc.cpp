/*
 * Turns the stored box into a centre and radius when the record is written.
 */
#include "entities/CDXFArc.h"

#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

CDXFBox CDXFArc::GetBox() const { return CornerBox(m_x1, m_y1, m_x2, m_y2); }

void CDXFArc::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "ARC", LineTypeGroup::Name, "AcDbCircle");
    // Corners (0, 10) and (10, 0) give centre (5, 5) and radius 5. The radius comes from the width
    // alone, so the box must be square.
    w.WritePoint(kPoint, m_x1 + (m_x2 - m_x1) / 2, m_y2 + (m_y1 - m_y2) / 2);
    w.WriteCode(kRadius);
    w.WriteReal((m_x2 - m_x1) / 2);
    w.WriteCode(kSubclass);
    w.WriteString("AcDbArc");
    w.WriteCode(kStartAngle);
    w.WriteReal(m_start);
    w.WriteCode(kEndAngle);
    w.WriteReal(m_end);
}
