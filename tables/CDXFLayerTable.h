// The LAYER table: every layer with its colour, in the order added.
#pragma once

#include "tables/CDXFTable.h"

class CDXFLayer : public CDXFItem
{
public:
    CDXFLayer(const CString& name, long color, const CString& lineType = CString())
        : m_name(name), m_color(color), m_lineType(lineType)
    {
    }

    const CString& GetName() const { return m_name; }
    long GetColor() const { return m_color; }

    void Write(CDXFWriter& w) override;

private:
    CString m_name;
    long m_color;
    CString m_lineType;  // empty: CONTINUOUS
};

class CDXFLayerTable : public CDXFRecordTable<CDXFLayer>
{
public:
    /// Appends a layer; the document's layer list does the duplicate check.
    void AddLayer(const CString& name, long color, const CString& lineType = CString())
    {
        m_records.emplace_back(name, color, lineType);
    }

    void Write(CDXFWriter& w) override { WriteTable(w, "LAYER"); }
};
