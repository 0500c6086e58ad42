#include "document/CDXFTablesSection.h"

#include "writer/CDXFWriter.h"

CDXFTablesSection::CDXFTablesSection()
{
    m_tables.reserve(kTableCount);
    AddTable(new CDXFViewportTable);
    AddTable(new CDXFLineTypeTable);
    AddTable(new CDXFLayerTable);
    AddTable(new CDXFStyleTable);
    AddTable(new CDXFViewTable);
    AddTable(new CDXFUcsTable);
    AddTable(new CDXFAppIdTable);
    AddTable(new CDXFDimStyleTable);
    AddTable(new CDXFBlockRecordTable);
}

void CDXFTablesSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("TABLES");
    for (auto& t : m_tables)
        t->Write(w);
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}
