// The names, texts and colour indexes a drawing takes from its host, made fit for the tables and records.
#include "CDXFDrawing.h"

#include "writer/CDXFContext.h"
#include "tables/CDXFTableName.h"

CString CDXFDrawing::TableName(const CString& name)
{
    if (dxf::IsTableName(name))
        return name;
    if (m_context)
        Raise(DXFMessageId::NameChanged);
    return dxf::TableName(name);
}

// Readers fail to decode these bytes, and a text is shown: '?' is what it cannot show.
CString CDXFDrawing::CodePageText(const CString& text)
{
    const char* p = text.GetString();
    int i = 0;
    while (i < text.GetLength() && !dxf::UndefinedInCodePage(p[i]))
        ++i;
    if (i == text.GetLength())
        return text;
    CString shown = text;
    for (; i < shown.GetLength(); ++i)
        if (dxf::UndefinedInCodePage(shown.GetAt(i)))
            shown.SetAt(i, '?');
    if (m_context)
        Raise(DXFMessageId::NotInCodePage);
    return shown;
}

bool CDXFDrawing::ValidColor(long color)
{
    // 0 is by block and 256 by layer; a layer's own negative colour (off) is never set through here.
    if (color >= 0 && color <= 256)
        return true;
    if (m_context)
        Raise(DXFMessageId::BadColor);
    return false;
}
