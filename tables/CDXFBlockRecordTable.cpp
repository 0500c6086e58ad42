#include "tables/CDXFBlockRecordTable.h"

#include "writer/CDXFGroupTable.h"

namespace {

// Model space and paper space, with their fixed handles and the layouts "Model" ("29") and "Layout1" ("2A").
constexpr dxf::Group kSpaceRecords[] = {
    dxf::Str(0, "BLOCK_RECORD"),
    dxf::Str(5, "18"),
    dxf::Str(100, "AcDbSymbolTableRecord"),
    dxf::Str(100, "AcDbBlockTableRecord"),
    dxf::Str(2, "*MODEL_SPACE"),
    dxf::Str(340, "29"),
    dxf::Str(0, "BLOCK_RECORD"),
    dxf::Str(5, "15"),
    dxf::Str(100, "AcDbSymbolTableRecord"),
    dxf::Str(100, "AcDbBlockTableRecord"),
    dxf::Str(2, "*PAPER_SPACE"),
    dxf::Str(340, "2A"),
};

// After the head of an added record: it has no layout.
constexpr dxf::Group kBlockRecordTail[] = {
    dxf::Str(340, "0"),
};

}  // namespace

void CDXFBlockRecord::Write(CDXFWriter& w)
{
    dxf::WriteRecordHead(w, "BLOCK_RECORD", "AcDbBlockTableRecord", m_name);
    dxf::WriteGroups(w, kBlockRecordTail);
}

void CDXFBlockRecordTable::Write(CDXFWriter& w)
{
    WriteTableHead(w, "BLOCK_RECORD", GetCount());
    dxf::WriteGroups(w, kSpaceRecords);
    for (CDXFBlockRecord& r : m_records)
        r.Write(w);
    WriteTableEnd(w);
}
