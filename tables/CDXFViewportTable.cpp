/*
 * Writes the viewport record from one constant table of groups, in the order listed. Only the view
 * centre and the view height vary; they reach the table through numbered slots, and the other
 * values are fixed. The table head and end come from the base class of the viewport table.
 */
#include "tables/CDXFViewportTable.h"

#include "writer/CDXFGroupTable.h"

namespace {

using dxf::Int;
using dxf::Real;
using dxf::RealSlot;
using dxf::Str;

constexpr dxf::When R2000 = dxf::When::R2000;  // version flag 1 only

// The whole record; slots: 0 view centre x, 1 view centre y, 2 view height.
constexpr dxf::Group kViewportRecord[] = {
    Str(0, "VPORT"),
    dxf::Handle(5),
    Str(100, "AcDbSymbolTableRecord"),
    Str(100, "AcDbViewportTableRecord"),
    Str(2, "*ACTIVE"),
    Int(70, 64),
    Real(10, 0.0),
    Real(20, 0.0),
    Real(11, 1.0),
    Real(21, 1.0),
    RealSlot(12, 0),
    RealSlot(22, 1),
    Real(13, 0.0),
    Real(23, 0.0),
    Real(14, 0.5),
    Real(24, 0.5),
    Real(15, 0.5),
    Real(25, 0.5),
    Real(16, 0.0),
    Real(26, 0.0),
    Real(36, 1.0),
    Real(17, 0.0),
    Real(27, 0.0),
    Real(37, 0.0),
    RealSlot(40, 2),
    Real(41, 2.0),
    Real(42, 50.0),
    Real(43, 0.0),
    Real(44, 0.0),
    Real(50, 0.0),
    Real(51, 0.0),
    Int(71, 0),
    Int(72, 100),
    Int(73, 1),
    Int(74, 1),
    Int(75, 0),
    Int(76, 0),
    Int(77, 0),
    Int(78, 0),
    Int(281, 0, R2000),
    Int(65, 0),
    Real(110, 0.0, R2000),
    Real(120, 0.0, R2000),
    Real(130, 0.0, R2000),
    Real(111, 1.0, R2000),
    Real(121, 0.0, R2000),
    Real(131, 0.0, R2000),
    Real(112, 0.0, R2000),
    Real(122, 1.0, R2000),
    Real(132, 0.0, R2000),
    Str(345, "0", R2000),
    Str(346, "0", R2000),
    Int(79, 0, R2000),
    Str(146, "0.0", R2000),  // a string, not the real format
};

}  // namespace

void CDXFViewport::Write(CDXFWriter& w)
{
    // The order must match the slot numbers in the table. A centre of (150, 250) and a height of
    // 500 puts 150 under code 12, 250 under 22 and 500 under 40.
    const double slots[] = {m_centerX, m_centerY, m_height};
    dxf::WriteGroups(w, kViewportRecord, slots);
}
