#include "CDXFBlock.h"

#include "document/CDXFWriter.h"

CDXFBlock::~CDXFBlock()
{
    for (CDXFEntity* e : m_members)
        delete e;
}

void CDXFBlock::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("BLOCK");
    w.WriteNewHandle(5);
    w.WriteCode(100);
    w.WriteString("AcDbEntity");
    w.WriteCode(8);
    w.WriteString(m_layer);
    w.WriteCode(100);
    w.WriteString("AcDbBlockBegin");
    w.WriteCode(2);
    w.WriteString(m_name);
    w.WriteCode(70);
    w.WriteInt(64);
    w.WritePoint(10, m_baseX, m_baseY, 0.0);
    w.WriteCode(3);
    w.WriteString(m_name);
    w.WriteCode(1);
    w.WriteString("");
    for (CDXFEntity* e : m_members)
        e->Write(w);
    w.WriteCode(0);
    w.WriteString("ENDBLK");
    w.WriteNewHandle(5);
    w.WriteCode(100);
    w.WriteString("AcDbEntity");
    w.WriteCode(8);
    w.WriteString(m_layer);
    w.WriteCode(100);
    w.WriteString("AcDbBlockEnd");
}
