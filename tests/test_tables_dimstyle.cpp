// The DIMSTYLE table in its three forms: version flag 1, 0, and any other value.
#include "test_tables_support.h"

using namespace tablestest;

namespace {

// Compares the DIMSTYLE table of a newly written drawing with an expected sequence of lines, once
// for each of four version flags. One set of rows describes all the forms: a row holds a group
// code and a value for each form, and a null value leaves the group out of that form. The test
// puts a fixed table head before the chosen rows and ENDTAB after them, then compares everything
// at once. A group that is extra, missing, moved or differently padded therefore fails just as a
// wrong value does.
struct DimStyleRow
{
    // Codes are compared as text, so they keep their padding to three characters: " 40", not "40".
    const char* code;
    const char* flag1;  // nullptr: not written with that flag
    const char* flag0;
    // Stands for any flag other than 1 and 0; the test reads this column for both 2 and -1.
    const char* flag2;
};

// The whole record of a new drawing (its handle 118 follows the table's 117), one row per group;
// 340 stands between 274 and 275.
const std::vector<DimStyleRow>& DimStyleRows()
{
    // Row order is the expected file order, so a new group must go in at the place where it is
    // written. The first two rows come before the group 0 that opens the record: they end the
    // table head, and only flag 1 has them.
    static const std::vector<DimStyleRow> rows = {
        {"100", "AcDbDimStyleTable", nullptr, nullptr},
        {" 71", "     0", nullptr, nullptr},
        {"  0", "DIMSTYLE", "DIMSTYLE", "DIMSTYLE"},
        {"105", "118", "118", "118"},
        {"100", "AcDbSymbolTableRecord", "AcDbSymbolTableRecord", "AcDbSymbolTableRecord"},
        {"100", "AcDbDimStyleTableRecord", "AcDbDimStyleTableRecord", "AcDbDimStyleTableRecord"},
        {"  2", "STANDARD", "STANDARD", "STANDARD"},
        {" 70", "    64", "    64", "    64"},
        {"  3", "", "", ""},
        {"  4", "", "", ""},
        {"  5", nullptr, "", nullptr},
        {"  6", nullptr, "", nullptr},
        {"  7", nullptr, "", nullptr},
        {" 40", "  1.000000", "  1.000000", "  1.000000"},
        {" 41", "  0.180000", "  0.180000", "  0.180000"},
        {" 42", "  0.000000", "  0.000000", "  0.000000"},
        {" 43", "  0.380000", "  0.380000", "  0.380000"},
        {" 44", "  0.180000", "  0.180000", "  0.180000"},
        {" 45", "  0.000000", "  0.000000", "  0.000000"},
        {" 46", "  0.000000", "  0.000000", "  0.000000"},
        {" 47", "  0.000000", "  0.000000", "  0.000000"},
        {" 48", "  0.000000", "  0.000000", "  0.000000"},
        {" 71", "     0", "     0", "     0"},
        {" 72", "     0", "     0", "     0"},
        {" 73", "     0", "     1", "     1"},
        {" 74", "     0", "     1", "     1"},
        {" 75", "     0", "     0", "     0"},
        {" 76", "     0", "     0", "     0"},
        {" 77", "     0", "     0", "     0"},
        {" 78", "     0", "     0", "     0"},
        {" 79", "     0", "     0", "     0"},
        {"140", "  0.180000", "  0.180000", "  0.180000"},
        {"141", "  0.090000", "  0.090000", "  0.090000"},
        {"142", "  0.000000", "  0.000000", "  0.000000"},
        {"143", "  1.000000", " 25.400000", " 25.400000"},
        {"144", "  1.000000", "  1.000000", "  1.000000"},
        {"145", "  0.000000", "  0.000000", "  0.000000"},
        {"146", "  1.000000", "  1.000000", "  1.000000"},
        {"147", "  0.090000", "  0.090000", "  0.090000"},
        {"148", "  0.000000", nullptr, nullptr},
        {"170", "     0", "     0", "     0"},
        {"171", "     2", "     2", "     2"},
        {"172", "     0", "     0", "     0"},
        {"173", "     0", "     0", "     0"},
        {"174", "     0", "     0", "     0"},
        {"175", "     0", "     0", "     0"},
        {"176", "     0", "     0", "     0"},
        {"177", "     0", "     0", "     0"},
        {"178", "     0", "     0", "     0"},
        {"179", "     0", nullptr, nullptr},
        {"270", "     2", "     2", "     2"},
        {"271", "     4", "     4", "     4"},
        {"272", "     4", "     4", "     4"},
        {"273", "     2", "     2", "     2"},
        {"274", "     2", "     2", "     2"},
        {"340", "101", "101", "101"},
        {"275", "     0", "     0", "     0"},
        {"276", "     0", nullptr, nullptr},
        {"277", "     2", nullptr, nullptr},
        {"278", "    46", nullptr, nullptr},
        {"279", "     0", nullptr, nullptr},
        {"280", "     0", "     0", "     0"},
        {"281", "     0", "     0", "     0"},
        {"282", "     0", "     0", "     0"},
        {"283", "     1", "     1", "     1"},
        {"284", "     0", "     0", "     0"},
        {"285", "     0", "     0", "     0"},
        {"286", "     0", "     0", "     0"},
        {"287", nullptr, "     3", nullptr},
        {"288", "     0", "     0", "     0"},
        {"341", "0", nullptr, nullptr},
        {"342", "0", nullptr, nullptr},
        {"343", "0", nullptr, nullptr},
        {"344", "0", nullptr, nullptr},
        {"371", "    -2", nullptr, nullptr},
        {"372", "    -2", nullptr, nullptr},
    };
    return rows;
}

TEST(DimStyleTable, EachVersionFlagWritesItsForm)
{
    // Two values outside 0 and 1, one of them negative, show that the third form is the fallback
    // and not a case for 2 alone.
    for (int version : {1, 0, 2, -1}) {
        // The handle is a literal here, while the layer tests read it from the output, so this
        // comparison also pins the number that the table receives.
        Lines expected = Listing("  0|TABLE\n  2|DIMSTYLE\n  5|117\n100|AcDbSymbolTable\n 70|     1\n");
        for (const DimStyleRow& r : DimStyleRows()) {
            // For code 143 this picks "  1.000000" with flag 1 and " 25.400000" with 0, 2 and -1;
            // for code 287 only flag 0 finds a value.
            const char* value = version == 1 ? r.flag1 : version == 0 ? r.flag0 : r.flag2;
            // The pointer is tested, not the text: a blank value still adds both of its lines, and
            // only nullptr drops the group.
            if (value) {
                expected.push_back(r.code);
                expected.push_back(value);
            }
        }
        // ENDTAB is part of what Table returns, so the expected lines must end with it too.
        expected.push_back("  0");
        expected.push_back("ENDTAB");
        Lines got = Table(WriteDrawing(version), "DIMSTYLE");
        EXPECT_EQ(got, expected) << "version " << version << "\n" << dxftest::Show(got);
    }
}

}  // namespace
