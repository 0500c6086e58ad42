// The TABLES section: the nine symbol tables in their fixed order.
#pragma once

#include "tables/CDXFAppIdTable.h"
#include "tables/CDXFBlockRecordTable.h"
#include "tables/CDXFDimStyleTable.h"
#include "tables/CDXFEmptyTables.h"
#include "tables/CDXFLayerTable.h"
#include "tables/CDXFLineTypeTable.h"
#include "tables/CDXFStyleTable.h"
#include "tables/CDXFViewportTable.h"
#include "document/CDXFSection.h"

#include <memory>
#include <vector>

// Owns the symbol tables through base-class pointers and hands several of them out under their
// concrete types. The position enum ties the parts together: the constructor fills the vector in
// that order, the accessors index and downcast by it, and Write walks the vector from front to
// back. The references stay valid as long as the section lives, because no member replaces or
// removes a table.
class CDXFTablesSection : public CDXFSection
{
public:
    /// Positions of the tables, which is also the order they are written in.
    enum Position
    {
        kViewportTable,
        kLineTypeTable,
        kLayerTable,
        kStyleTable,
        kViewTable,
        kUcsTable,
        kAppIdTable,
        kDimStyleTable,
        kBlockRecordTable,
        // Equals 9 because the enumerators count from 0. A new table needs its enumerator before
        // this one and a push_back at the same place in the constructor.
        kTableCount
    };

    /// Creates the nine tables, empty.
    CDXFTablesSection();
    CDXFTablesSection(const CDXFTablesSection&) = delete;
    CDXFTablesSection& operator=(const CDXFTablesSection&) = delete;

    /// Returns the table at a position (0 to 8).
    CDXFTable& GetTable(int position) { return *m_tables[static_cast<std::size_t>(position)]; }

    // The static_cast has no runtime check; it holds because the constructor puts a
    // CDXFViewportTable at this index.
    CDXFViewportTable& Viewports() { return static_cast<CDXFViewportTable&>(GetTable(kViewportTable)); }
    CDXFLineTypeTable& LineTypes() { return static_cast<CDXFLineTypeTable&>(GetTable(kLineTypeTable)); }
    CDXFLayerTable& Layers() { return static_cast<CDXFLayerTable&>(GetTable(kLayerTable)); }
    CDXFStyleTable& Styles() { return static_cast<CDXFStyleTable&>(GetTable(kStyleTable)); }
    CDXFDimStyleTable& DimStyles() { return static_cast<CDXFDimStyleTable&>(GetTable(kDimStyleTable)); }
    CDXFBlockRecordTable& BlockRecords() { return static_cast<CDXFBlockRecordTable&>(GetTable(kBlockRecordTable)); }
    // The const overloads index m_tables directly because GetTable is not a const member.
    const CDXFLineTypeTable& LineTypes() const { return static_cast<const CDXFLineTypeTable&>(*m_tables[kLineTypeTable]); }
    const CDXFStyleTable& Styles() const { return static_cast<const CDXFStyleTable&>(*m_tables[kStyleTable]); }
    const CDXFBlockRecordTable& BlockRecords() const
    {
        return static_cast<const CDXFBlockRecordTable&>(*m_tables[kBlockRecordTable]);
    }

    void Write(CDXFWriter& w) override;

private:
    std::vector<std::unique_ptr<CDXFTable>> m_tables;  // in Position order
};
