#include "entities/CDXFEntity.h"

#include "writer/CDXFWriter.h"

void CDXFEntity::WriteHead(CDXFWriter& w, const char* type, LineTypeGroup lineType, const char* subclass) const
{
    w.WriteCode(0);
    w.WriteString(type);
    w.WriteNewHandle(5);
    w.WriteCode(100);
    w.WriteString("AcDbEntity");
    w.WriteCode(8);
    w.WriteString(m_head->layer);
    if (lineType == LineTypeGroup::Name) {
        w.WriteCode(6);
        w.WriteString(m_head->lineType);
    } else if (lineType == LineTypeGroup::ByBlock) {
        w.WriteCode(6);
        w.WriteString("ByBlock");
    }
    w.WriteCode(62);
    w.WriteInt(m_head->color);
    w.WriteCode(100);
    w.WriteString(subclass);
}
