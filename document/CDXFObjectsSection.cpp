#include "document/CDXFObjectsSection.h"

#include "writer/CDXFGroupTable.h"

namespace {
using namespace dxf;

constexpr When R2000 = When::R2000;

// The fixed object tree, one object per block of lines, in file order. Its handles are fixed and
// link the objects to each other and to the block records "18" (model space) and "15" (paper space).
// Rows and objects marked R2000 go only into release 2000 files.
const Group kObjects[] = {
    Str(0, "SECTION"), Str(2, "OBJECTS"),

    // Root dictionary; the layout entry's handle is an integer line, right-aligned.
    Str(0, "DICTIONARY"), Str(5, "C"), Str(100, "AcDbDictionary"), Int(280, 0, R2000), Int(281, 1, R2000),
    Str(3, "ACAD_GROUP"), Str(350, "D"),
    Str(3, "ACAD_MLINESTYLE"), Str(350, "1B"),
    Str(3, "ACAD_LAYOUT"), Int(350, 27),

    // Group dictionary, empty.
    Str(0, "DICTIONARY"), Str(5, "D"), Str(102, "{ACAD_REACTORS"), Str(330, "C"), Str(102, "}"),
    Str(100, "AcDbDictionary"), Int(280, 0, R2000), Int(281, 1, R2000),

    // Multiline style dictionary.
    Str(0, "DICTIONARY"), Str(5, "1B"), Str(102, "{ACAD_REACTORS"), Str(330, "C"), Str(102, "}"),
    Str(100, "AcDbDictionary"), Int(280, 0, R2000), Int(281, 1, R2000),
    Str(3, "STANDARD"), Str(350, "1C"),

    // Multiline style "Standard".
    Str(0, "MLINESTYLE"), Str(5, "1C"), Str(102, "{ACAD_REACTORS"), Str(330, "1B"), Str(102, "}"),
    Str(100, "AcDbMlineStyle"), Str(2, "Standard"), Int(70, 0), Str(3, ""), Int(62, 256),
    Real(51, 90.0), Real(52, 90.0), Int(71, 2),
    Real(49, 0.5), Int(62, 256), Str(6, "BYLAYER"),
    Real(49, -0.5), Int(62, 256), Str(6, "BYLAYER"),

    // Plot-style dictionary with its default, and the placeholder it names.
    Str(0, "ACDBDICTIONARYWDFLT", R2000), Str(5, "28", R2000),
    Str(102, "{ACAD_REACTORS", R2000), Str(330, "C", R2000), Str(102, "}", R2000),
    Str(100, "AcDbDictionary", R2000), Int(281, 1, R2000), Str(3, "Normal", R2000), Str(350, "26", R2000),
    Str(100, "AcDbDictionaryWithDefault", R2000), Str(340, "26", R2000),
    Str(0, "ACDBPLACEHOLDER", R2000), Str(5, "26", R2000),
    Str(102, "{ACAD_REACTORS", R2000), Str(330, "28", R2000), Str(102, "}", R2000),

    // Layout "Model", owned by the layout dictionary, naming block record "18".
    Str(0, "LAYOUT", R2000), Str(5, "29", R2000),
    Str(102, "{ACAD_REACTORS", R2000), Str(330, "27", R2000), Str(102, "}", R2000),
    Str(100, "AcDbPlotSettings", R2000), Str(1, "", R2000), Str(2, "", R2000), Str(4, "", R2000), Str(6, "", R2000),
    Real(40, 0.0, R2000), Real(41, 0.0, R2000), Real(42, 0.0, R2000), Real(43, 0.0, R2000), Real(44, 0.0, R2000),
    Real(45, 0.0, R2000), Real(46, 0.0, R2000), Real(47, 0.0, R2000), Real(48, 0.0, R2000), Real(49, 0.0, R2000),
    Real(140, 0.0, R2000), Real(141, 0.0, R2000), Real(142, 1.0, R2000), Real(143, 1.0, R2000),
    Int(70, 1024, R2000), Int(72, 0, R2000), Int(73, 0, R2000), Int(74, 0, R2000), Str(7, "", R2000),
    Int(75, 0, R2000), Real(147, 1.0, R2000), Real(148, 0.0, R2000), Real(149, 0.0, R2000),
    Str(100, "AcDbLayout", R2000), Str(1, "Model", R2000), Int(70, 0, R2000), Int(71, 0, R2000),
    Real(10, 0.0, R2000), Real(20, 0.0, R2000), Real(11, 0.0, R2000), Real(21, 0.0, R2000),
    Real(12, 0.0, R2000), Real(22, 0.0, R2000), Real(32, 0.0, R2000),
    Real(14, 0.0, R2000), Real(24, 0.0, R2000), Real(34, 0.0, R2000),
    Real(15, 0.0, R2000), Real(25, 0.0, R2000), Real(35, 0.0, R2000), Real(146, 0.0, R2000),
    Real(13, 0.0, R2000), Real(23, 0.0, R2000), Real(33, 0.0, R2000),
    Real(16, 0.0, R2000), Real(26, 0.0, R2000), Real(36, 0.0, R2000),
    Real(17, 0.0, R2000), Real(27, 0.0, R2000), Real(37, 0.0, R2000),
    Int(76, 0, R2000), Str(330, "18", R2000), Str(331, "0", R2000), Str(345, "0", R2000), Str(346, "0", R2000),

    // Layout "Layout1": as "Model" but for flags 70, name and block record "15".
    Str(0, "LAYOUT", R2000), Str(5, "2A", R2000),
    Str(102, "{ACAD_REACTORS", R2000), Str(330, "27", R2000), Str(102, "}", R2000),
    Str(100, "AcDbPlotSettings", R2000), Str(1, "", R2000), Str(2, "", R2000), Str(4, "", R2000), Str(6, "", R2000),
    Real(40, 0.0, R2000), Real(41, 0.0, R2000), Real(42, 0.0, R2000), Real(43, 0.0, R2000), Real(44, 0.0, R2000),
    Real(45, 0.0, R2000), Real(46, 0.0, R2000), Real(47, 0.0, R2000), Real(48, 0.0, R2000), Real(49, 0.0, R2000),
    Real(140, 0.0, R2000), Real(141, 0.0, R2000), Real(142, 1.0, R2000), Real(143, 1.0, R2000),
    Int(70, 0, R2000), Int(72, 0, R2000), Int(73, 0, R2000), Int(74, 0, R2000), Str(7, "", R2000),
    Int(75, 0, R2000), Real(147, 1.0, R2000), Real(148, 0.0, R2000), Real(149, 0.0, R2000),
    Str(100, "AcDbLayout", R2000), Str(1, "Layout1", R2000), Int(70, 0, R2000), Int(71, 0, R2000),
    Real(10, 0.0, R2000), Real(20, 0.0, R2000), Real(11, 0.0, R2000), Real(21, 0.0, R2000),
    Real(12, 0.0, R2000), Real(22, 0.0, R2000), Real(32, 0.0, R2000),
    Real(14, 0.0, R2000), Real(24, 0.0, R2000), Real(34, 0.0, R2000),
    Real(15, 0.0, R2000), Real(25, 0.0, R2000), Real(35, 0.0, R2000), Real(146, 0.0, R2000),
    Real(13, 0.0, R2000), Real(23, 0.0, R2000), Real(33, 0.0, R2000),
    Real(16, 0.0, R2000), Real(26, 0.0, R2000), Real(36, 0.0, R2000),
    Real(17, 0.0, R2000), Real(27, 0.0, R2000), Real(37, 0.0, R2000),
    Int(76, 0, R2000), Str(330, "15", R2000), Str(331, "0", R2000), Str(345, "0", R2000), Str(346, "0", R2000),

    // Layout dictionary, in every file: a release 14 file names the layouts without holding them.
    Str(0, "DICTIONARY"), Str(5, "27"), Str(102, "{ACAD_REACTORS"), Str(330, "C"), Str(102, "}"),
    Str(100, "AcDbDictionary"), Int(280, 0, R2000), Int(281, 1, R2000),
    Str(3, "Layout1"), Str(350, "2A"),
    Str(3, "Model"), Str(350, "29"),

    // A further empty dictionary owned by the root, and the wipeout variables.
    Str(0, "DICTIONARY", R2000), Str(5, "2B", R2000),
    Str(102, "{ACAD_REACTORS", R2000), Str(330, "C", R2000), Str(102, "}", R2000),
    Str(100, "AcDbDictionary", R2000), Int(280, 0, R2000), Int(281, 1, R2000),
    Str(0, "WIPEOUTVARIABLES", R2000), Str(5, "2C", R2000), Str(100, "AcDbWipeoutVariables", R2000), Int(70, 1, R2000),

    Str(0, "ENDSEC"),
};
}  // namespace

void CDXFObjectsSection::Write(CDXFWriter& w)
{
    WriteGroups(w, kObjects);
}
