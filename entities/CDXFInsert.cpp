/*
 * Writes a block reference as the block's name and insertion point, with no scale or rotation
 * groups.
 */
#include "entities/CDXFInsert.h"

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
