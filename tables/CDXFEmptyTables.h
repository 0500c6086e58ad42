// The VIEW and UCS tables: always written, always empty.
#pragma once

#include "tables/CDXFTable.h"

// Writes a table as a bare frame: a head with record count 0, then the end. Derived classes only
// supply the name.
class CDXFEmptyTable : public CDXFTable
{
public:
    void Write(CDXFWriter& w) override
    {
        WriteTableHead(w, m_name, 0);
        WriteTableEnd(w);
    }

protected:
    explicit CDXFEmptyTable(const char* name) : m_name(name) {}

private:
    // Held as a pointer, not copied; the derived classes pass string literals, which live as long
    // as the program.
    const char* m_name;
};

class CDXFViewTable : public CDXFEmptyTable
{
public:
    CDXFViewTable() : CDXFEmptyTable("VIEW") {}
};

class CDXFUcsTable : public CDXFEmptyTable
{
public:
    CDXFUcsTable() : CDXFEmptyTable("UCS") {}
};
