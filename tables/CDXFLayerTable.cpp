#include "tables/CDXFLayerTable.h"

#include "writer/CDXFGroupTable.h"
#include "writer/DXFGroupCodes.h"

namespace {

// After the colour. Every layer draws CONTINUOUS: the line types are set on the entities.
// 390 quotes the plot-style dictionary "28" as an integer line.
constexpr dxf::Group kLayerTail[] = {
    dxf::Str(dxf::group::kLineType, "CONTINUOUS"),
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
    dxf::WriteGroups(w, kLayerTail);
}
