// CDXFTable: base of the nine symbol tables, with the frame every table and every record begins with.
#pragma once

#include "writer/CDXFItem.h"
#include "DXFString.h"

#include <vector>

class CDXFWriter;

class CDXFTable : public CDXFItem
{
protected:
    /// Writes 0 "TABLE", 2 name, 5 a new handle, 100 "AcDbSymbolTable", 70 the record count.
    static void WriteTableHead(CDXFWriter& w, const char* name, long count);
    /// Writes 0 "ENDTAB".
    static void WriteTableEnd(CDXFWriter& w);
};

/// A table holding its records by value, in the order added.
template <class Record>
class CDXFRecordTable : public CDXFTable
{
public:
    int GetCount() const { return static_cast<int>(m_records.size()); }
    const Record& GetRecord(int index) const { return m_records[static_cast<std::size_t>(index)]; }
    /// Removes the records added after the first count.
    void Truncate(int count)
    {
        while (GetCount() > count)
            m_records.pop_back();
    }

protected:
    /// Writes the frame around the records.
    void WriteTable(CDXFWriter& w, const char* name)
    {
        WriteTableHead(w, name, GetCount());
        for (Record& r : m_records)
            r.Write(w);
        WriteTableEnd(w);
    }

    std::vector<Record> m_records;
};

namespace dxf {

/// Writes a record's head: 0 type, 5 a new handle, 100 "AcDbSymbolTableRecord", 100 subclass, 2 name.
void WriteRecordHead(CDXFWriter& w, const char* type, const char* subclass, const CString& name);
/// The same head with a handle the record took earlier.
void WriteRecordHead(CDXFWriter& w, const char* type, const CString& handle, const char* subclass, const CString& name);

}  // namespace dxf
