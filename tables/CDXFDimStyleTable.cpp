#include "tables/CDXFDimStyleTable.h"

#include "writer/CDXFGroupTable.h"

namespace {

using dxf::Int;
using dxf::Real;
using dxf::Str;
using dxf::StrSlot;
using dxf::When;

constexpr When R2000 = When::R2000;  // version flag 1
constexpr When R14 = When::R14;      // any other flag
constexpr When Flag0 = When::Flag0;  // flag 0 exactly

// The whole record; strings: 0 the name, 1 the text style handle. Its first two rows complete the
// table head in release 2000, which works because the table always holds this one record.
// 340 stands between 274 and 275 on purpose.
constexpr dxf::Group kDimStyleRecord[] = {
    Str(100, "AcDbDimStyleTable", R2000),
    Int(71, 0, R2000),
    Str(0, "DIMSTYLE"),
    dxf::Handle(105),
    Str(100, "AcDbSymbolTableRecord"),
    Str(100, "AcDbDimStyleTableRecord"),
    StrSlot(2, 0),
    Int(70, 64),
    Str(3, ""),
    Str(4, ""),
    Str(5, "", Flag0),
    Str(6, "", Flag0),
    Str(7, "", Flag0),
    Real(40, 1.0),
    Real(41, 0.18),
    Real(42, 0.0),
    Real(43, 0.38),
    Real(44, 0.18),
    Real(45, 0.0),
    Real(46, 0.0),
    Real(47, 0.0),
    Real(48, 0.0),
    Int(71, 0),
    Int(72, 0),
    Int(73, 0, R2000),
    Int(73, 1, R14),
    Int(74, 0, R2000),
    Int(74, 1, R14),
    Int(75, 0),
    Int(76, 0),
    Int(77, 0),
    Int(78, 0),
    Int(79, 0),
    Real(140, 0.18),
    Real(141, 0.09),
    Real(142, 0.0),
    Real(143, 1.0, R2000),
    Real(143, 25.4, R14),
    Real(144, 1.0),
    Real(145, 0.0),
    Real(146, 1.0),
    Real(147, 0.09),
    Real(148, 0.0, R2000),
    Int(170, 0),
    Int(171, 2),
    Int(172, 0),
    Int(173, 0),
    Int(174, 0),
    Int(175, 0),
    Int(176, 0),
    Int(177, 0),
    Int(178, 0),
    Int(179, 0, R2000),
    Int(270, 2),
    Int(271, 4),
    Int(272, 4),
    Int(273, 2),
    Int(274, 2),
    StrSlot(340, 1),
    Int(275, 0),
    Int(276, 0, R2000),
    Int(277, 2, R2000),
    Int(278, 46, R2000),
    Int(279, 0, R2000),
    Int(280, 0),
    Int(281, 0),
    Int(282, 0),
    Int(283, 1),
    Int(284, 0),
    Int(285, 0),
    Int(286, 0),
    Int(287, 3, Flag0),
    Int(288, 0),
    Str(341, "0", R2000),
    Str(342, "0", R2000),
    Str(343, "0", R2000),
    Str(344, "0", R2000),
    Int(371, -2, R2000),
    Int(372, -2, R2000),
};

}  // namespace

void CDXFDimStyle::Write(CDXFWriter& w)
{
    const CString strings[] = {m_name, m_textStyleHandle};
    dxf::WriteGroups(w, kDimStyleRecord, nullptr, strings);
}
