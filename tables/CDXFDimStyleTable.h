// The DIMSTYLE table: the one dimension style "STANDARD", quoting the handle of its text style.
#pragma once

#include "tables/CDXFTable.h"

class CDXFDimStyle : public CDXFItem
{
public:
    CDXFDimStyle(const CString& name, const CString& textStyleHandle) : m_name(name), m_textStyleHandle(textStyleHandle) {}

    const CString& GetName() const { return m_name; }
    const CString& GetTextStyleHandle() const { return m_textStyleHandle; }

    void Write(CDXFWriter& w) override;

private:
    CString m_name;
    CString m_textStyleHandle;
};

class CDXFDimStyleTable : public CDXFRecordTable<CDXFDimStyle>
{
public:
    void AddDimStyle(const CString& name, const CString& textStyleHandle) { m_records.emplace_back(name, textStyleHandle); }

    void Write(CDXFWriter& w) override { WriteTable(w, "DIMSTYLE"); }
};
