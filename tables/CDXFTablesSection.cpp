/*
 * Writes a TABLES section consisting of its head and its end, and remembers the line type numbers
 * it was given. AddLineType and HasLineType work together through the set in Impl; AddStyle draws
 * a handle from the context.
 */
#include "CDXFTablesSection.h"

#include "CDXFLineTypeLibrary.h"
#include "document/CDXFContext.h"
#include "document/CDXFWriter.h"

#include <set>

// Placeholder until the nine tables land.
struct CDXFTablesSection::Impl
{
    // A set, so adding a number twice leaves one entry; the scale is not kept.
    std::set<long> lineTypes;
};

CDXFTablesSection::CDXFTablesSection() : m_impl(new Impl) {}
// The section owns its Impl from construction to here.
CDXFTablesSection::~CDXFTablesSection() { delete m_impl; }
void CDXFTablesSection::AddLayer(const CString&, long) {}
void CDXFTablesSection::AddLineType(long number, double) { m_impl->lineTypes.insert(number); }
int CDXFTablesSection::HasLineType(long number) const { return m_impl->lineTypes.count(number) ? 1 : 0; }
CString CDXFTablesSection::AddStyle(CDXFContext& context, const CString&, long) { return context.NewHandle(); }
CString CDXFTablesSection::GetStyleHandle(const CString&) const { return "101"; }
void CDXFTablesSection::AddDimStyle(const CString&) {}
void CDXFTablesSection::AddBlockRecord(const CString&) {}
void CDXFTablesSection::SetViewCenter(double, double) {}
void CDXFTablesSection::SetViewHeight(double) {}

void CDXFTablesSection::Write(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("SECTION");
    w.WriteCode(2);
    w.WriteString("TABLES");
    w.WriteCode(0);
    w.WriteString("ENDSEC");
}

const CString& DXFLineTypeName(long number)
{
    // Static, because the function returns references that must outlive the call.
    static const CString continuous("CONTINUOUS");
    static const CString empty;
    return number == 0 ? continuous : empty;
}
