// The names and colour indexes a drawing takes from its host, made fit for the tables and records.
#include "CDXFDrawing.h"

#include "writer/CDXFContext.h"
#include "writer/CDXFMessages.h"
#include "tables/CDXFTableName.h"
#include "DXFMessageBox.h"

CString CDXFDrawing::TableName(const CString& name)
{
    if (dxf::IsTableName(name))
        return name;
    if (m_context && m_context->FirstTimeShown(11))
        AfxMessageBox(dxf::kMessageNameChanged);
    return dxf::TableName(name);
}

bool CDXFDrawing::ValidColor(long color)
{
    // 0 is by block and 256 by layer; a layer's own negative colour (off) is never set through here.
    if (color >= 0 && color <= 256)
        return true;
    if (m_context && m_context->FirstTimeShown(14))
        AfxMessageBox(dxf::kMessageBadColor);
    return false;
}
