// The BLOCK_RECORD table: model space and paper space, then one record per block the drawing defines.
#pragma once

#include "tables/CDXFTable.h"

class CDXFBlockRecord : public CDXFItem
{
public:
    explicit CDXFBlockRecord(const CString& name) : m_name(name) {}

    const CString& GetName() const { return m_name; }

    void Write(CDXFWriter& w) override;

private:
    CString m_name;
};

class CDXFBlockRecordTable : public CDXFRecordTable<CDXFBlockRecord>
{
public:
    /// Appends a record for a block definition or a dimension block; names may repeat.
    void AddBlockRecord(const CString& name) { m_records.emplace_back(name); }

    /// The count in the head leaves out the two space records.
    void Write(CDXFWriter& w) override;
};
