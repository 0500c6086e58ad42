// The LTYPE table: one record per line type the drawing added, its pattern already scaled.
#pragma once

#include "tables/CDXFLineTypeLibrary.h"
#include "tables/CDXFTable.h"

class CDXFLineType : public CDXFItem
{
public:
    /// Copies name, description and elements; the length is summed over the scaled elements.
    explicit CDXFLineType(const CDXFLineTypePattern& pattern);

    const CString& GetName() const { return m_name; }
    int GetCount() const { return m_count; }
    double GetLength() const { return m_length; }

    void Write(CDXFWriter& w) override;

private:
    CString m_name;
    CString m_description;
    int m_count;
    double m_length = 0.0;
    double m_elements[CDXFLineTypePattern::kMaxElements] = {};
};

class CDXFLineTypeTable : public CDXFRecordTable<CDXFLineType>
{
public:
    /// Appends the library line type at a scale; no check for one already there.
    void AddLineType(long number, double scale);
    /// Returns 1 when a record has the library name of the number (an empty name for one outside it).
    int HasLineType(long number) const;
    /// Appends a line type of another file as it is.
    void AddPattern(const CDXFLineTypePattern& pattern) { m_records.emplace_back(pattern); }
    /// True when a record has this name, or one equal to it by case.
    bool HasName(const CString& name) const;

    void Write(CDXFWriter& w) override { WriteTable(w, "LTYPE"); }
};
