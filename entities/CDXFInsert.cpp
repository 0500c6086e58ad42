/*
 * Writes a block reference by name and point, and adds the referenced block to a drawn box.
 */
#include "entities/CDXFInsert.h"

#include "entities/CDXFDrawnBox.h"
#include "writer/CDXFWriter.h"
#include "writer/DXFGroupCodes.h"

void CDXFInsert::Write(CDXFWriter& w)
{
    using namespace dxf::group;
    WriteHead(w, "INSERT", LineTypeGroup::None, "AcDbBlockReference");
    w.WriteCode(kName);
    w.WriteString(m_name);
    w.WritePoint(kPoint, m_x, m_y);
}

void CDXFInsert::AddDrawn(CDXFDrawnBox& box) const
{
    double baseX = 0, baseY = 0;
    // Base (10, 5) inserted at (100, 50) shifts the block by (90, 45).
    if (box.BaseOf(m_name, &baseX, &baseY))
        box.AddBlock(m_name, m_x - baseX, m_y - baseY);
}
