// The LAYER table: every layer with its colour, in the order added.
#pragma once

#include "tables/CDXFTable.h"

class CDXFLayer : public CDXFItem
{
public:
    CDXFLayer(const CString& name, long color) : m_name(name), m_color(color) {}

    const CString& GetName() const { return m_name; }
    long GetColor() const { return m_color; }

    void Write(CDXFWriter& w) override;

private:
    CString m_name;
    long m_color;
};

class CDXFLayerTable : public CDXFRecordTable<CDXFLayer>
{
public:
    /// Appends a layer; the document's layer list does the duplicate check.
    void AddLayer(const CString& name, long color) { m_records.emplace_back(name, color); }

    void Write(CDXFWriter& w) override { WriteTable(w, "LAYER"); }
};
