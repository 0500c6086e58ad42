/*
 * Writes the fixed groups that frame a symbol table and open each of its records. A table calls
 * the head, then writes its records, then the end. The two record heads differ only in where the
 * handle comes from and share the rest.
 */
#include "tables/CDXFTable.h"

#include "writer/CDXFWriter.h"

void CDXFTable::WriteTableHead(CDXFWriter& w, const char* name, long count)
{
    w.WriteCode(0);
    w.WriteString("TABLE");
    w.WriteCode(2);
    w.WriteString(name);
    w.WriteNewHandle(5);
    w.WriteCode(100);
    w.WriteString("AcDbSymbolTable");
    w.WriteCode(70);
    // The count goes out before the records, so the caller must know it in advance.
    w.WriteInt(count);
}

void CDXFTable::WriteTableEnd(CDXFWriter& w)
{
    w.WriteCode(0);
    w.WriteString("ENDTAB");
}

namespace dxf {

namespace {
void WriteHeadTail(CDXFWriter& w, const char* subclass, const CString& name)
{
    w.WriteCode(100);
    w.WriteString("AcDbSymbolTableRecord");
    w.WriteCode(100);
    w.WriteString(subclass);
    w.WriteCode(2);
    w.WriteString(name);
}
}  // namespace

void WriteRecordHead(CDXFWriter& w, const char* type, const char* subclass, const CString& name)
{
    w.WriteCode(0);
    w.WriteString(type);
    w.WriteNewHandle(5);
    WriteHeadTail(w, subclass, name);
}

// For records whose handle was taken when they were added, so that other objects can quote it
// before this head is written.
void WriteRecordHead(CDXFWriter& w, const char* type, const CString& handle, const char* subclass, const CString& name)
{
    w.WriteCode(0);
    w.WriteString(type);
    w.WriteCode(5);
    w.WriteString(handle);
    WriteHeadTail(w, subclass, name);
}

}  // namespace dxf
