// The STYLE table and the font list: handles taken when a style is added, names that repeat,
// font numbers outside the list.
#include "test_tables_support.h"

#include "writer/CDXFContext.h"
#include "tables/CDXFFontList.h"
#include "tables/CDXFStyleTable.h"

#include <climits>

using namespace tablestest;

namespace {

// A STYLE record as listed.
Lines StyleRecord(const std::string& handle, const std::string& name, const std::string& font)
{
    return Listing("  0|STYLE\n  5|" + handle + "\n100|AcDbSymbolTableRecord\n100|AcDbTextStyleTableRecord\n  2|" + name +
                   "\n 70|    64\n 40|  0.000000\n 41|  1.000000\n 50|  0.000000\n 71|     0\n 42|  0.200000\n  3|" + font +
                   "\n  4|\n");
}

TEST(StyleTable, RecordsKeepTheHandlesTakenWhenAdded)
{
    Lines file = WriteDrawing(1, [](CDXFDrawing& d) {
        d.AddStyle("STANDARD", 7);  // the record there, which keeps its font and takes no handle
        d.AddStyle("F3", 3);
        d.AddStyle("symbol", 6);  // the same by case
        d.AddStyle("F23", 23);
        d.AddStyle("Fm1", -1);
    });
    std::vector<Lines> records = TableRecords(file, "STYLE");
    const std::vector<Lines> expected = {
        StyleRecord("101", "STANDARD", "polsim.SHX"),
        StyleRecord("102", "Symbol", "N5-greek.SHX"),
        StyleRecord("103", "F3", ""),
        StyleRecord("104", "F23", ""),
        StyleRecord("105", "Fm1", ""),
    };
    EXPECT_EQ(records, expected);
    EXPECT_EQ(Table(file, "STYLE")[9], Int6(5));
    // The dimension style still quotes the first STANDARD.
    EXPECT_EQ(Values(Table(file, "DIMSTYLE"), "340"), (Lines{"101"}));
}

TEST(StyleTable, ANameEqualByCaseIsTheStyleThere)
{
    CDXFContext context(1);
    context.ResetHandleCounter();
    CDXFStyleTable styles;
    EXPECT_EQ(std::string(styles.AddStyle(context, "A", 6)), "101");
    EXPECT_EQ(std::string(styles.AddStyle(context, "B", 6)), "102");
    EXPECT_EQ(std::string(styles.AddStyle(context, "A", 6)), "101");
    EXPECT_EQ(std::string(styles.AddStyle(context, "a", 7)), "101") << "a name equal by case is that style";
    EXPECT_EQ(styles.GetCount(), 2);
    EXPECT_EQ(std::string(styles.GetStyleHandle("A")), "101");
    EXPECT_EQ(std::string(styles.GetStyleHandle("B")), "102");
    EXPECT_EQ(std::string(styles.GetStyleHandle("C")), "");
    // A text in either spelling is written in the record's.
    ASSERT_NE(context.StyleRecordName("a"), nullptr);
    EXPECT_EQ(std::string(*context.StyleRecordName("a")), "A");
    EXPECT_EQ(context.StyleRecordName("b"), nullptr) << "a spelling never added names no style";
}

TEST(FontList, NumbersSixToTwentyTwoNameTheirFiles)
{
    const std::vector<std::pair<long, const char*>> fonts = {
        {6, "AU1.SHX"},       {7, "AVANT.SHX"},    {8, "BLOCK.SHX"},     {9, "COMPLEX.SHX"}, {10, "DIM.SHX"},
        {11, "EQSPACE.SHP"},  {12, "EQUAL.SHX"},   {13, "FONT68.SHX"},   {14, "LEROY.SHX"},  {15, "MSIMPLEX.SHX"},
        {16, "N5-greek.SHX"}, {17, "N7-rah!.SHX"}, {18, "Names.SHX"},    {19, "Outline.SHX"}, {20, "Symath.SHX"},
        {21, "txt.SHX"},      {22, "polsim.SHX"},
        {0, ""}, {5, ""}, {23, ""}, {-1, ""}, {LONG_MIN, ""}, {LONG_MAX, ""},
    };
    for (const auto& f : fonts)
        EXPECT_EQ(std::string(DXFFontFile(f.first)), f.second) << f.first;
}

}  // namespace
