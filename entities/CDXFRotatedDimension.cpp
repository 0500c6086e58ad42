#include "entities/CDXFRotatedDimension.h"

#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

// Reals: 0 rotation, 1 text height, 2 extension, 3 arrow size.
// Each override is a pair: 1070 with the variable's DIMSTYLE group code, then its value.
const Group kRotatedBody[] = {
    RealSlot(50, 0),
    Str(100, "AcDbRotatedDimension"),
    Str(1001, "ACAD"),
    Str(1000, "DSTYLE"),
    Str(1002, "{"),
    Int(1070, 78),  Int(1070, 8),       // DIMZIN
    Int(1070, 270), Int(1070, 2),       // DIMUNIT
    Int(1070, 140), RealSlot(1040, 1),  // DIMTXT
    Int(1070, 74),  Int(1070, 0),       // DIMTOH
    Int(1070, 172), Int(1070, 1),       // DIMTOFL
    Int(1070, 73),  Int(1070, 0),       // DIMTIH
    Int(1070, 77),  Int(1070, 1),       // DIMTAD
    Int(1070, 147), Real(1040, 0.0),    // DIMGAP
    Int(1070, 42),  Real(1040, 0.0),    // DIMEXO
    Int(1070, 44),  RealSlot(1040, 2),  // DIMEXE
    Int(1070, 43),  Real(1040, 0.38),   // DIMDLI
    Int(1070, 141), Real(1040, 0.09),   // DIMCEN
    Int(1070, 41),  RealSlot(1040, 3),  // DIMASZ
    Int(1070, 273), Int(1070, 2),       // DIMALTU
    Int(1070, 274), Int(1070, 2),       // DIMALTTD
    Int(1070, 143), Real(1040, 1.0),    // DIMALTF
    Int(1070, 171), Int(1070, 2),       // DIMALTD
};
// Strings: 0 the text style handle; release 14 has no handle-valued override.
const Group kTextStyleOverride[] = {
    Int(1070, 340, When::R2000), StrSlot(1000, 0, When::R2000),  // DIMTXSTY
};
const Group kOverridesEnd[] = {
    Str(1002, "}"),
};
}

void CDXFRotatedDimension::Write(CDXFWriter& w)
{
    CDXFAlignedDimension::Write(w);
    const double slots[] = {m_rotation, m_textHeight, m_extension, m_arrowSize};
    WriteGroups(w, kRotatedBody, slots);
    if (m_textStyleHandle != "-1")
        WriteGroups(w, kTextStyleOverride, nullptr, &m_textStyleHandle);
    WriteGroups(w, kOverridesEnd);
}
