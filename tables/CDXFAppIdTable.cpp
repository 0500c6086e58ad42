/*
 * Writes a fixed table in order: head, one constant record, end.
 */
#include "tables/CDXFAppIdTable.h"

#include "writer/CDXFGroupTable.h"

namespace {

constexpr dxf::Group kAppIdRecord[] = {
    dxf::Str(0, "APPID"),
    dxf::Handle(5),
    dxf::Str(100, "AcDbSymbolTableRecord"),
    dxf::Str(100, "AcDbRegAppTableRecord"),
    dxf::Str(2, "ACAD"),
    dxf::Int(70, 64),
};

}  // namespace

void CDXFAppIdTable::Write(CDXFWriter& w)
{
    // The 1 is the number of records in kAppIdRecord; change both together.
    WriteTableHead(w, "APPID", 1);
    dxf::WriteGroups(w, kAppIdRecord);
    WriteTableEnd(w);
}
