// The TABLES section: the nine symbol tables in their fixed order.
#pragma once

#include "document/CDXFSection.h"
#include "DXFString.h"

class CDXFContext;

class CDXFTablesSection : public CDXFSection
{
public:
    CDXFTablesSection();
    ~CDXFTablesSection() override;

    /// Adds a LAYER record.
    void AddLayer(const CString& name, long color);
    /// Adds a line type from the library with a scale; HasLineType tells whether a number was added.
    void AddLineType(long number, double scale);
    int HasLineType(long number) const;
    /// Adds a text style, taking its handle now; returns the handle.
    CString AddStyle(CDXFContext& context, const CString& name, long font);
    /// Returns the handle of the first style of that name ("" when none).
    CString GetStyleHandle(const CString& name) const;
    /// Adds the dimension style "STANDARD" quoting a text style handle.
    void AddDimStyle(const CString& textStyleHandle);
    /// Adds a BLOCK_RECORD entry.
    void AddBlockRecord(const CString& name);
    /// Sets the view of the active viewport.
    void SetViewCenter(double x, double y);
    void SetViewHeight(double height);

    void Write(CDXFWriter& w) override;

private:
    struct Impl;
    Impl* m_impl;
};
