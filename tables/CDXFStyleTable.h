// The STYLE table: text styles by name and font number; each takes its handle when it is added,
// because the dimension style and the dimensions quote it.
#pragma once

#include "tables/CDXFTable.h"

class CDXFContext;

class CDXFStyle : public CDXFItem
{
public:
    CDXFStyle(long font, const CString& name, const CString& handle) : m_font(font), m_name(name), m_handle(handle) {}
    /// A style of another file, on its own font file.
    CDXFStyle(const CString& fontFile, const CString& name, const CString& handle)
        : m_font(0), m_name(name), m_handle(handle), m_fontFile(fontFile)
    {
    }

    long GetFont() const { return m_font; }
    const CString& GetName() const { return m_name; }
    const CString& GetHandle() const { return m_handle; }

    void Write(CDXFWriter& w) override;

private:
    long m_font;
    CString m_name;
    CString m_handle;
    CString m_fontFile;  // empty: the font of the number
};

class CDXFStyleTable : public CDXFRecordTable<CDXFStyle>
{
public:
    /// Takes a new handle now and appends the style, unless a style of this name or of one equal to it by
    /// case is there: that record then stands for this name too, and keeps its font. Returns the handle.
    CString AddStyle(CDXFContext& context, const CString& name, long font);
    /// The same for a style of another file on its own font file.
    CString AddStyle(CDXFContext& context, const CString& name, const CString& fontFile);
    /// Returns the handle of the first style of exactly that name, or an empty string.
    CString GetStyleHandle(const CString& name) const;
    /// Returns the font number of the first style of exactly that name, or -1.
    long GetStyleFont(const CString& name) const;

    void Write(CDXFWriter& w) override { WriteTable(w, "STYLE"); }
};
