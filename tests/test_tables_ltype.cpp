// The LTYPE table and the line type library: the 32 entries as listed, scaling, and the rules of
// AddLineType and SetCurrentLineType.
#include "test_tables_support.h"

#include "tables/CDXFLineTypeLibrary.h"

#include <climits>

using namespace tablestest;

namespace {

// Holds the line type library as the text expected in a file and checks the LTYPE table, the name
// lookup and the pattern class against it. Most tests write a drawing through a callback, split
// its LTYPE table into records and compare them with what LineTypeRecord builds from a library
// entry. The others cover scaling, repeated additions and the choice of the current line type.
// Numbers outside the library run through several tests: they share one empty name, so the drawing
// treats them as a single line type.
struct LibraryEntry
{
    // Equal to the entry's index in Library(), which the tests rely on when they look an entry up
    // by number.
    long number;
    const char* name;
    const char* description;  // trailing blanks belong to it
    // A positive element is a dash, a negative one a gap and zero a dot. DASHDOT is thus a dash of
    // 0.5, a gap of 0.25, a dot and another gap of 0.25.
    Lines elements;           // as written at scale 1.0
    // The sum of the elements without their signs: for DASHDOT 0.5 + 0.25 + 0 + 0.25 = 1.0.
    const char* length;
};

const std::vector<LibraryEntry>& Library()
{
    // Entries must stay in number order without holes, since they are found by index. Elements
    // alone do not identify an entry: DASHED2 and HIDDEN have the same two, and PHANTOM and
    // PHANTOM2 share a description.
    static const std::vector<LibraryEntry> entries = {
        {0, "CONTINUOUS", "Solid line", {}, "  0.000000"},
        {1, "BYLAYER", "", {}, "  0.000000"},
        {2, "BYBLOCK", "", {}, "  0.000000"},
        {3, "BORDER", "__ __ . __ __ . __ __ . __ __ . __ __ . __ __ . __ __ . __ __ .", {"  0.500000", " -0.250000", "  0.500000", " -0.250000", "  0.000000", " -0.250000"}, "  1.750000"},
        {4, "BORDER2", "__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__.__", {"  0.250000", " -0.125000", "  0.250000", " -0.125000", "  0.000000", " -0.125000"}, "  0.875000"},
        {5, "BORDERX2", "____  ____  .  ____  ____  .  ____  ____  .  ____  ____  .", {"  1.000000", " -0.500000", "  1.000000", " -0.500000", "  0.000000", " -0.500000"}, "  3.500000"},
        {6, "CENTER", "____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _ ____ _", {"  1.250000", " -0.250000", "  0.250000", " -0.250000"}, "  2.000000"},
        {7, "CENTER2", "___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ ___ _ _", {"  0.750000", " -0.125000", "  0.125000", " -0.125000"}, "  1.125000"},
        {8, "CENTERX2", "________  __  ________  __  ________  __  ________  __  ____", {"  2.500000", " -0.500000", "  0.500000", " -0.500000"}, "  4.000000"},
        {9, "DASHDOT", "__ . __ . __ . __ . __ . __ . __ . __ . __ . __ . __ . __ . _", {"  0.500000", " -0.250000", "  0.000000", " -0.250000"}, "  1.000000"},
        {10, "DASHDOT2", "_._._._._._._._._._._._._._._._._._._._._._._._._._._._._._.", {"  0.250000", " -0.125000", "  0.000000", " -0.125000"}, "  0.500000"},
        {11, "DASHDOTX2", "____  .  ____  .  ____  .  ____  .  ____  .  ____  .  ____", {"  1.000000", " -0.500000", "  0.000000", " -0.500000"}, "  2.000000"},
        {12, "DASHED", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", {"  0.500000", " -0.250000"}, "  0.750000"},
        {13, "DASHED2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", {"  0.250000", " -0.125000"}, "  0.375000"},
        {14, "DASHEDX2", "____  ____  ____  ____  ____  ____  ____  ____  ____  ____", {"  1.000000", " -0.500000"}, "  1.500000"},
        {15, "DIVIDE", "____ . . ____ . . ____ . . ____ . . ____ . . ____ . . ____ . .", {"  0.500000", " -0.250000", "  0.000000", " -0.250000", "  0.000000", " -0.250000"}, "  1.250000"},
        {16, "DIVIDE2", "__..__..__..__..__..__..__..__..__..__..__..__..__..__..__..__..", {"  0.250000", " -0.125000", "  0.000000", " -0.125000", "  0.000000", " -0.125000"}, "  0.625000"},
        {17, "DIVIDEX2", "________  .  .  ________  .  .  ________  .  .  ________  .  .", {"  1.000000", " -0.500000", "  0.000000", " -0.500000", "  0.000000", " -0.500000"}, "  2.500000"},
        {18, "DOT", ". . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ", {"  0.000000", " -0.250000"}, "  0.250000"},
        {19, "DOT2", "................................................................", {"  0.000000", " -0.125000"}, "  0.125000"},
        {20, "DOTX2", ".  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  ", {"  0.000000", " -0.500000"}, "  0.500000"},
        {21, "HIDDEN", "__ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __ __", {"  0.250000", " -0.125000"}, "  0.375000"},
        {22, "HIDDEN2", "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _", {"  0.125000", " -0.062500"}, "  0.187500"},
        {23, "HIDDENX2", "____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ", {"  0.500000", " -0.250000"}, "  0.750000"},
        {24, "PHANTOM", "______  __  __  ______  __  __  ______  __  __  ______  __  __", {"  1.250000", " -0.250000", "  0.250000", " -0.250000", "  0.250000", " -0.250000"}, "  2.500000"},
        {25, "PHANTOM2", "______  __  __  ______  __  __  ______  __  __  ______  __  __", {"  0.625000", " -0.125000", "  0.125000", " -0.125000", "  0.125000", " -0.125000"}, "  1.250000"},
        {26, "PHANTOMX2", "____________    ____    ____    ____________    ____    ____   ", {"  2.500000", " -0.500000", "  0.500000", " -0.500000", "  0.500000", " -0.500000"}, "  5.000000"},
        {27, "BORDER4", "__.__.__.__.__.__._ (1/2 of Border2) _.__.__.__.__.__.__.__.__  ", {"  0.125000", " -0.062500", "  0.125000", " -0.062500", "  0.000000", " -0.062500"}, "  0.437500"},
        {28, "CONTOUR", "______  ______  ______  ______  ______  ______  ______  ______", {"  0.375000", " -0.093750"}, "  0.468750"},
        {29, "CONTOUR2", "____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ____ ", {"  0.250000", " -0.062500"}, "  0.312500"},
        {30, "BOUNDARY", "___________  __  __  ___________  __  __  ______ ", {"  1.750000", " -0.125000", "  0.125000", " -0.125000", "  0.125000", " -0.125000"}, "  2.375000"},
        {31, "BOUNDARY2", "______ _ _ ______ _ _ ______ _ _ ______ _ _ ______", {"  1.000000", " -0.062500", "  0.062500", " -0.062500", "  0.062500", " -0.062500"}, "  1.312500"},
    };
    return entries;
}

// An LTYPE record as listed.
Lines LineTypeRecord(const std::string& handle, const std::string& name, const std::string& description,
                     const Lines& elements, const std::string& length)
{
    // Taken from the elements themselves, so group 73 always agrees with the number of 49 groups
    // that follow.
    std::string count = Int6(static_cast<long>(elements.size()));
    Lines r = Listing("  0|LTYPE\n  5|" + handle + "\n100|AcDbSymbolTableRecord\n100|AcDbLinetypeTableRecord\n  2|" + name +
                      "\n 70|    64\n  3|" + description + "\n 72|    65\n 73|" + count + "\n 40|" + length + "\n");
    // Each element gives two groups, 49 with its length and 74 with zero, so DASHED ends in four
    // groups and CONTINUOUS in none.
    for (const std::string& e : elements) {
        Lines pair = Listing(" 49|" + e + "\n 74|     0\n");
        r.insert(r.end(), pair.begin(), pair.end());
    }
    return r;
}

// Adds the whole library to one drawing at scale 1.0, so that a single file shows every record,
// its place and its handle.
TEST(LineTypeLibrary, EveryEntryIsWrittenAsListed)
{
    // The loop below indexes the list with numbers up to 31, so a shorter list has to stop the
    // test here.
    ASSERT_EQ(Library().size(), 32u);
    Lines file = WriteDrawing(1, [](CDXFDrawing& d) {
        // Starts at 3 because 0, 1 and 2 are in every new drawing: 29 additions and those three
        // make 32 records.
        for (long n = 3; n < 32; ++n)
            d.AddLineType(n, 1.0);
    });
    std::vector<Lines> records = TableRecords(file, "LTYPE");
    ASSERT_EQ(records.size(), 32u);
    // The drawing starts with 2, 1, 0; the rest follow in number order.
    const long order[32] = {2, 1, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                            16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    int first = std::stoi(Table(file, "LTYPE")[5]) + 1;
    for (int i = 0; i < 32; ++i) {
        // Goes from the place in the file to the library number: record 0 is entry 2, record 2 is
        // entry 0, and from 3 on both agree.
        const LibraryEntry& e = Library()[static_cast<size_t>(order[i])];
        EXPECT_EQ(records[static_cast<size_t>(i)],
                  LineTypeRecord(std::to_string(first + i), e.name, e.description, e.elements, e.length))
            << e.name << "\n" << dxftest::Show(records[static_cast<size_t>(i)]);
        // The name lookup must give the same name as the file, so the two cannot drift apart.
        EXPECT_EQ(std::string(DXFLineTypeName(e.number)), e.name);
    }
}

TEST(LineTypeLibrary, NumbersOutsideTheLibraryHaveNoName)
{
    // -1 and 32 lie just outside the valid range of 0 to 31. The extremes catch a number cut to a
    // narrower type: where long has 64 bits, the low 32 bits of LONG_MIN are 0, which would pass
    // for CONTINUOUS.
    for (long n : {-1L, 32L, 40L, LONG_MIN, LONG_MAX}) {
        EXPECT_TRUE(DXFLineTypeName(n).IsEmpty()) << n;
        // A pattern can be made from any number; one outside the library is simply empty, whatever
        // the scale.
        CDXFLineTypePattern p(n, 2.0);
        EXPECT_TRUE(p.GetName().IsEmpty()) << n;
        EXPECT_TRUE(p.GetDescription().IsEmpty()) << n;
        EXPECT_EQ(p.GetCount(), 0) << n;
    }
}

// The scale applies to each element with its sign, while the length is summed from sizes and so
// never turns negative.
TEST(LineTypeTable, ScaleMultipliesTheElementsAndTheLengthStaysPositive)
{
    struct Case
    {
        long number;
        double scale;
        Lines elements;
        const char* length;
    };
    // With 12 at -2.0 the elements 0.5 and -0.25 become -1.0 and 0.5, so dash and gap change
    // places, and the length is 1.0 + 0.5 = 1.5. In 9 at 4.0 the dot stays zero.
    const std::vector<Case> cases = {
        {12, 0.5, {"  0.250000", " -0.125000"}, "  0.375000"},
        {12, 2.0, {"  1.000000", " -0.500000"}, "  1.500000"},
        {12, -2.0, {" -1.000000", "  0.500000"}, "  1.500000"},
        {9, 4.0, {"  2.000000", " -1.000000", "  0.000000", " -1.000000"}, "  4.000000"},
    };
    for (const Case& c : cases) {
        Lines file = WriteDrawing(1, [&](CDXFDrawing& d) { d.AddLineType(c.number, c.scale); });
        std::vector<Lines> records = TableRecords(file, "LTYPE");
        // The three line types of every drawing plus the one added, which comes last.
        ASSERT_EQ(records.size(), 4u) << c.number << " at " << c.scale;
        const LibraryEntry& e = Library()[static_cast<size_t>(c.number)];
        const Lines& got = records.back();
        EXPECT_EQ(got, LineTypeRecord(got[3], e.name, e.description, c.elements, c.length))
                << c.number << " at " << c.scale << "\n" << dxftest::Show(got);
    }
}

// A line type counts as present when its name is, so neither another scale nor another number with
// the same name adds a record.
TEST(LineTypeTable, AddLineTypeSkipsNamesAlreadyThere)
{
    struct Case
    {
        const char* what;
        std::function<void(CDXFDrawing&)> calls;
        Lines names;  // group 2 of the records, in order
    };
    const std::vector<Case> cases = {
        {"new drawing", {}, {"BYBLOCK", "BYLAYER", "CONTINUOUS"}},
        {"0, 1 and 2 are never added twice",
         [](CDXFDrawing& d) {
             // All three names are there from the start, so these calls leave no trace, not even
             // the scale of 3.0.
             d.AddLineType(0, 1.0);
             d.AddLineType(1, 1.0);
             d.AddLineType(2, 3.0);
         },
         {"BYBLOCK", "BYLAYER", "CONTINUOUS"}},
        {"the first scale stays",
         [](CDXFDrawing& d) {
             d.AddLineType(12, 0.5);
             d.AddLineType(12, 2.0);
         },
         {"BYBLOCK", "BYLAYER", "CONTINUOUS", "DASHED"}},
        {"out of the library: one empty record, then every such number is present",
         [](CDXFDrawing& d) {
             // 40 adds a record with an empty name. 41 and -1 have that same name and are skipped,
             // while 5 has a name of its own and still goes in.
             d.AddLineType(40, 1.0);
             d.AddLineType(41, 1.0);
             d.AddLineType(-1, 1.0);
             d.AddLineType(5, 1.0);
         },
         {"BYBLOCK", "BYLAYER", "CONTINUOUS", "", "BORDERX2"}},
    };
    for (const Case& c : cases) {
        Lines file = WriteDrawing(0, c.calls);
        Lines table = Table(file, "LTYPE");
        ASSERT_GE(table.size(), 10u) << c.what;
        // Group 70 of the table head must match the number of records, counting the one without a
        // name.
        EXPECT_EQ(table[9], Int6(static_cast<long>(c.names.size()))) << c.what;
        Lines names;
        for (const Lines& r : TableRecords(file, "LTYPE"))
            names.push_back(r[9]);
        EXPECT_EQ(names, c.names) << c.what;
    }
    // The DASHED record keeps scale 0.5.
    Lines file = WriteDrawing(1, [](CDXFDrawing& d) {
        // The list of names above cannot tell which scale won, so the same calls are made again
        // and the record is compared in full.
        d.AddLineType(12, 0.5);
        d.AddLineType(12, 2.0);
    });
    Lines dashed = TableRecords(file, "LTYPE").back();
    EXPECT_EQ(dashed, LineTypeRecord(dashed[3], "DASHED", Library()[12].description, {"  0.250000", " -0.125000"}, "  0.375000"));
    // The empty record of a number outside the library.
    file = WriteDrawing(1, [](CDXFDrawing& d) { d.AddLineType(40, 1.0); });
    // Such a record is still complete: it has every fixed group, with an element count of 0 and a
    // length of zero, and only the 49 and 74 pairs are absent.
    Lines empty = TableRecords(file, "LTYPE").back();
    EXPECT_EQ(empty, LineTypeRecord(empty[3], "", "", {}, "  0.000000"));
}

// A number that is not in the drawing is ignored and the previous one stays, so AddLineType has to
// come before SetCurrentLineType.
TEST(LineTypeTable, CurrentLineTypeChangesOnlyToAnAddedNumber)
{
    // The file written is not looked at; the callback is used to reach a live drawing. An ASSERT
    // in it would leave only the callback, not the test.
    WriteDrawing(1, [](CDXFDrawing& d) {
        EXPECT_EQ(d.GetCurrentLineType(), 0);
        d.SetCurrentLineType(5);
        EXPECT_EQ(d.GetCurrentLineType(), 0) << "5 was not added yet";
        d.AddLineType(5, 1.0);
        d.SetCurrentLineType(5);
        EXPECT_EQ(d.GetCurrentLineType(), 5);
        d.SetCurrentLineType(2);
        EXPECT_EQ(d.GetCurrentLineType(), 2) << "BYBLOCK is in every drawing";
        // 33 has the empty name, which no record carries yet, so the call changes nothing and 2
        // remains.
        d.SetCurrentLineType(33);
        EXPECT_EQ(d.GetCurrentLineType(), 2) << "nothing outside the library was added";
        d.AddLineType(40, 1.0);
        // The same call now succeeds, because the record of 40 carries the empty name. The drawing
        // keeps the number it was given, 33, and not the 40 that made it acceptable.
        d.SetCurrentLineType(33);
        EXPECT_EQ(d.GetCurrentLineType(), 33) << "the empty name of 40 stands for every number outside";
    });
}

}  // namespace
