/*
 * Builds the list of symbol tables once and writes it out between the section's opening and
 * closing records.
 */
#include "document/CDXFTablesSection.h"

#include "writer/CDXFWriter.h"

CDXFTablesSection::CDXFTablesSection()
{
    m_tables.reserve(kTableCount);
    // The order here must match the Position enum: the typed accessors cast by index without a
    // check, so swapping two lines would make Layers(), for example, treat another table as a
    // layer table.
    m_tables.push_back(std::make_unique<CDXFViewportTable>());
    m_tables.push_back(std::make_unique<CDXFLineTypeTable>());
    m_tables.push_back(std::make_unique<CDXFLayerTable>());
    m_tables.push_back(std::make_unique<CDXFStyleTable>());
    m_tables.push_back(std::make_unique<CDXFViewTable>());
    m_tables.push_back(std::make_unique<CDXFUcsTable>());
    m_tables.push_back(std::make_unique<CDXFAppIdTable>());
    m_tables.push_back(std::make_unique<CDXFDimStyleTable>());
    m_tables.push_back(std::make_unique<CDXFBlockRecordTable>());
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
