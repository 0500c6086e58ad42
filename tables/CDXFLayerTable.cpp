#include "tables/CDXFLayerTable.h"

#include "writer/CDXFGroupTable.h"
#include "writer/DXFGroupCodes.h"

namespace {

// After the colour; strings: 0 the line type. The library's own layers draw CONTINUOUS (the line types are
// set on the entities); a layer of an imported file keeps its own.
// 390 quotes the plot-style dictionary "28" as an integer line.
constexpr dxf::Group kLayerTail[] = {
    dxf::StrSlot(dxf::group::kLineType, 0),
    dxf::Int(290, 1, dxf::When::R2000),
    dxf::Int(370, -3, dxf::When::R2000),
    dxf::Int(390, 28, dxf::When::R2000),
};

}  // namespace

void CDXFLayer::Write(CDXFWriter& w)
{
    dxf::WriteRecordHead(w, "LAYER", "AcDbLayerTableRecord", m_name);
    w.WriteCode(dxf::group::kFlags);
    w.WriteInt(64);
    // Written directly: any long is a colour here, and a double slot would round the largest.
    w.WriteCode(dxf::group::kColor);
    w.WriteInt(m_color);
    static const CString kContinuous("CONTINUOUS");
    dxf::WriteGroups(w, kLayerTail, nullptr, m_lineType.IsEmpty() ? &kContinuous : &m_lineType);
}
