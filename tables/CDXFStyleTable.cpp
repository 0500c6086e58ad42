/*
 * Keeps the text style records and registers each style's name and handle with the context. Adding
 * first asks the context whether the name meets an existing style; if so that style's handle is
 * returned and no record is added, otherwise a new record gets a new handle. The lookups below
 * search only this table's records.
 */
#include "tables/CDXFStyleTable.h"

#include "tables/CDXFFontList.h"
#include "writer/CDXFContext.h"
#include "writer/CDXFGroupTable.h"
#include "writer/DXFGroupCodes.h"

namespace {

// After the head; strings: 0 the font file (looked up when written, the record keeps the number).
constexpr dxf::Group kStyleBody[] = {
    dxf::Int(dxf::group::kFlags, 64),
    dxf::Real(40, 0.0),
    dxf::Real(dxf::group::kWidthFactor, 1.0),
    dxf::Real(50, 0.0),
    dxf::Int(71, 0),
    dxf::Real(42, 0.2),
    dxf::StrSlot(dxf::group::kFontFile, 0),
    dxf::Str(4, ""),
};

}  // namespace

void CDXFStyle::Write(CDXFWriter& w)
{
    dxf::WriteRecordHead(w, "STYLE", m_handle, "AcDbTextStyleTableRecord", m_name);
    // A record's own font file wins; the font number is looked up only when that is empty.
    dxf::WriteGroups(w, kStyleBody, nullptr, m_fontFile.IsEmpty() ? &DXFFontFile(m_font) : &m_fontFile);
}

CString CDXFStyleTable::AddStyle(CDXFContext& context, const CString& name, long font)
{
    // Readers take names equal by case for one: such a name is the record already there, font and all.
    if (const CDXFContext::Style* met = context.StyleMeeting(name)) {
        // Copied first, so that nothing depends on met staying valid while the context takes the
        // new name.
        CDXFContext::Style record = *met;
        context.AddStyleName(name, record);
        return record.handle;
    }
    m_records.emplace_back(font, name, context.NewHandle());
    try {
        context.AddStyleName(name, {name, m_records.back().GetHandle()});
    } catch (...) {
        // Takes the record back out when the context could not register the name, so the table
        // holds no style the context does not know.
        m_records.pop_back();
        throw;
    }
    return m_records.back().GetHandle();
}

CString CDXFStyleTable::AddStyle(CDXFContext& context, const CString& name, const CString& fontFile)
{
    // The other overload meets the same name again and returns its handle, so the 0L is never used
    // as a font.
    if (context.StyleMeeting(name))
        return AddStyle(context, name, 0L);
    m_records.emplace_back(fontFile, name, context.NewHandle());
    try {
        context.AddStyleName(name, {name, m_records.back().GetHandle()});
    } catch (...) {
        m_records.pop_back();
        throw;
    }
    return m_records.back().GetHandle();
}

// Matches the name exactly. A spelling that AddStyle joined to an existing style has no record of
// its own and gives an empty string here.
CString CDXFStyleTable::GetStyleHandle(const CString& name) const
{
    for (const CDXFStyle& r : m_records)
        if (r.GetName() == name)
            return r.GetHandle();
    return CString();
}

long CDXFStyleTable::GetStyleFont(const CString& name) const
{
    for (const CDXFStyle& r : m_records)
        if (r.GetName() == name)
            return r.GetFont();
    return -1;
}
