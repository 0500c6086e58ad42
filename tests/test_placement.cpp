// The placement path: what each operation feeds to a block's lowest corner, which layer and stamp an
// entity keeps, and the extents, view and handle seed the write pass derives from what was placed.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

// Each call draws under the same file name, so the tests work on the returned lines and keep no
// path.
Lines DrawFile(const Draw& draw, int version = 1) { return dxftest::DrawnLines("placement.dxf", draw, version); }
std::string Value(const Record& r, const std::string& code) { return dxftest::GroupValue(r, code); }

// Returns the BLOCK records of the BLOCKS section named so, in file order.
std::vector<Record> BlockRecords(const Lines& file, const std::string& name)
{
    // The result is a list rather than one record, so a caller can tell a dropped block (empty)
    // from one written twice (size 2).
    std::vector<Record> out;
    for (const Record& r : dxftest::Records(dxftest::SectionBody(file, "BLOCKS"), "BLOCK"))
        if (Value(r, "  2") == name)
            out.push_back(r);
    return out;
}

std::string Fixed(double v)
{
    // The largest value passed is 1.7e308, which %10f writes as 309 digits, a point and six
    // decimals: 316 characters. Small values are padded to ten, so 5 becomes "  5.000000", the
    // form the file holds.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%10f", v);
    return buf;
}

CArray<double, double> Array(std::initializer_list<double> values)
{
    // The values are a flat list of x, y, x, y and so on; an odd count is allowed, and some cases
    // below depend on it.
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}

// One row draws the content of block "B" and gives the x and y its BLOCK record must carry in
// groups 10 and 20.
struct BaseCase
{
    const char* name;
    Draw draw;  // drawn between BeginBlock("B") and EndBlock
    double x, y;
};

TEST(BlockMinimum, EachOperationFeedsItsListedValues)
{
    // Arc rows follow from the box: (0, 10)-(10, 0) has its centre at (5, 5) and radius 5. From 10
    // to 80 degrees the lowest x is at the end, 5 + 5 cos 80 = 5.868241, and the lowest y at the
    // start, 5 + 5 sin 10, the same number. From 200 to 300 the arc passes 270, and the box edges
    // 0, 0 are expected. The last row shows the starting value, 1.7e308, which stays when nothing
    // is fed.
    const BaseCase cases[] = {
        {"line (2, 3)-(5, 1)", [](CDXFDrawing& d) { d.Line(2, 3, 5, 1); }, 2, 1},
        {"point", [](CDXFDrawing& d) { d.Point(3, 7); }, 3, 7},
        {"solid, lowest corner fourth", [](CDXFDrawing& d) { d.Solid(0, 0, 1, 0, 1, 1, 0.5, -4); }, 0, -4},
        {"circle (10, 10) r 5", [](CDXFDrawing& d) { d.Circle(10, 10, 5); }, 5, 5},
        {"ellipse (1, 6)-(9, 2): left and bottom edge", [](CDXFDrawing& d) { d.Ellipse(1, 6, 9, 2); }, 1, 2},
        {"ellipse corners swapped: still x1 and y2", [](CDXFDrawing& d) { d.Ellipse(9, 2, 1, 6); }, 9, 6},
        {"polygon (0, 0), (4, 0), (4, 3)",
         [](CDXFDrawing& d) {
             CArray<double, double> a = Array({0, 0, 4, 0, 4, 3});
             d.Polygon(a);
         },
         0, 0},
        {"polyline: an odd last element lowers x",
         [](CDXFDrawing& d) {
             // The pairs (5, 5) and (6, 6) give 5, 5; the lone 1 at the end is still read as an x
             // and lowers only that, giving 1, 5.
             CArray<double, double> a = Array({5, 5, 6, 6, 1});
             d.Polyline(a, 0);
         },
         1, 5},
        {"rectangle, corners in any order", [](CDXFDrawing& d) { d.Rectangle(4, 1, 2, 8); }, 2, 1},
        {"text: the given point, not the justified one",
         [](CDXFDrawing& d) { d.Text(6, 2, 1.0, "a long text", 2, 3, 0); }, 6, 2},
        {"text of the default height", [](CDXFDrawing& d) { d.Text(-6, -2, "a", 1, 1, 45); }, -6, -2},
        {"arc 0 to 90 in a square box", [](CDXFDrawing& d) { d.Arc(0, 10, 10, 0, 0, 90); }, 5, 5},
        {"arc 90 to 180 in an oblong box", [](CDXFDrawing& d) { d.Arc(0, 4, 10, 0, 90, 180); }, 0, 2},
        {"arc past 180 and 270 takes the box edges", [](CDXFDrawing& d) { d.Arc(0, 10, 10, 0, 200, 300); }, 0, 0},
        // Only the end points count, and x1 / y2 are taken as given even when the corners are swapped.
        {"arc 190 to 10, corners swapped", [](CDXFDrawing& d) { d.Arc(10, 0, 0, 10, 190, 10); }, 9.924039, 4.131759},
        {"arc 10 to 80 ignores the box", [](CDXFDrawing& d) { d.Arc(0, 10, 10, 0, 10, 80); }, 5.868241, 5.868241},
        {"arc 0 to 360 ends past 270", [](CDXFDrawing& d) { d.Arc(0, 10, 10, 0, 0, 360); }, 0, 0},
        {"insert feeds nothing", [](CDXFDrawing& d) { d.InsertBlock("X", -100, -100); d.Point(1, 1); }, 1, 1},
        {"hatch feeds nothing",
         [](CDXFDrawing& d) {
             // With a hatch set, the circle brings an automatic hatch too. Neither that one nor
             // the explicit hatch at -100 may move the corner from 10 - 5 = 5.
             d.SetCurrentHatch(98, 1.0);
             d.Circle(10, 10, 5);
             CArray<double, double> a = Array({-100, -100, -90, -100, -90, -90});
             d.HatchPolyline(a);
         },
         5, 5},
        {"dimension feeds nothing",
         [](CDXFDrawing& d) {
             d.Point(1, 1);
             // All the dimension's points lie near -50, so any of them reaching the minimum would
             // replace the 1, 1 of the point.
             d.DimensionLine("10", -50, -50, -40, -50, 0, 1, 0.25, 0.2, 0.3, 7, 0);
         },
         1, 1},
        {"polyline of one element feeds nothing",
         [](CDXFDrawing& d) {
             // A single element is not even taken as an x, unlike the odd last element of a longer
             // list. The point drawn afterwards gives the block a minimum of its own; without it
             // the starting value would be written.
             CArray<double, double> a = Array({-9});
             d.Polyline(a, 0);
             d.Point(1, 1);
         },
         1, 1},
        {"ellipse without width feeds nothing", [](CDXFDrawing& d) { d.Ellipse(-9, 4, -9, -9); d.Point(1, 1); }, 1, 1},
        {"empty", [](CDXFDrawing&) {}, 1.7e308, 1.7e308},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = DrawFile([&](CDXFDrawing& d) {
            d.Line(-100, -100, -90, -90);  // drawn before the definition: no part of it
            d.BeginBlock("B");
            c.draw(d);
            d.EndBlock();
        });
        std::vector<Record> b = BlockRecords(file, "B");
        // An ASSERT, because the lines below index b[0]; the checks after it are EXPECTs, so one
        // wrong coordinate doesn't hide the other.
        ASSERT_EQ(b.size(), 1u);
        // The comparison is between texts of six decimals, so an expected value such as 9.924039
        // needs no tolerance.
        EXPECT_EQ(Value(b[0], " 10"), Fixed(c.x));
        EXPECT_EQ(Value(b[0], " 20"), Fixed(c.y));
        EXPECT_EQ(Value(b[0], " 30"), "  0.000000");
    }
}

// A minimum carried over from one definition to the next would show here, as each stray point lies
// lower than the points of the block that follows it.
TEST(BlockMinimum, StartsAgainAtEachBeginBlock)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("A");
        d.Point(-5, -5);
        d.BeginBlock("B");  // drops A, and its minimum with it
        d.Point(2, 3);
        d.EndBlock();
        d.Point(-7, -7);  // after EndBlock: no definition is open
        d.BeginBlock("C");
        d.Point(4, 4);
        d.EndBlock();
    });
    // A had no EndBlock before B began, so no BLOCK record of it may reach the file.
    EXPECT_TRUE(BlockRecords(file, "A").empty());
    ASSERT_EQ(BlockRecords(file, "B").size(), 1u);
    EXPECT_EQ(Value(BlockRecords(file, "B")[0], " 10"), "  2.000000");
    // A 2 here would mean that B's minimum was kept, and a -7 that the point drawn between the two
    // definitions was counted.
    EXPECT_EQ(Value(BlockRecords(file, "C")[0], " 10"), "  4.000000");
}

TEST(Placement, LayerAndStampAreTakenWhenTheEntityIsPlaced)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.AddLayer("X", 1);
        // The 5 given here is the same number SetCurrentLineType takes below; the type is added so
        // that the circle can be told from the line, which is CONTINUOUS.
        d.AddLineType(5, 1.0);
        d.SetCurrentColor(3);
        d.Line(0, 0, 1, 1);  // L1, colour 3, CONTINUOUS
        d.SetCurrentLayer("X");
        d.SetCurrentColor(4);
        d.SetCurrentLineType(5);
        d.BeginBlock("B");    // members take X, whatever is current later
        d.SetCurrentLayer("L1");
        d.Circle(0, 0, 1);
        d.SetCurrentLayer("Y");
        d.EndBlock();
        d.Point(2, 2);  // Y, back outside
    });
    std::vector<Record> body = dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES"));
    // Only the line and the point stand in ENTITIES; the circle is a member of B and is looked for
    // in BLOCKS.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(Value(body[0], "  8"), "L1");
    EXPECT_EQ(Value(body[0], " 62"), "     3");
    EXPECT_EQ(Value(body[0], "  6"), "CONTINUOUS");
    EXPECT_EQ(Value(body[1], "  8"), "Y");
    // Only the layer was changed after colour 4 was set, and opening and closing the block leaves
    // the colour as it was.
    EXPECT_EQ(Value(body[1], " 62"), "     4");

    std::vector<Record> blocks = dxftest::AllRecords(dxftest::SectionBody(file, "BLOCKS"));
    // B is the last block, so its three records are counted from the end: BLOCK, CIRCLE, ENDBLK.
    // That way the test doesn't depend on how many records come before them.
    ASSERT_GE(blocks.size(), 3u);
    const Record& circle = blocks[blocks.size() - 2];
    // A record starts with the line of its group code, so the entity's type is element 1.
    EXPECT_EQ(circle[1], "CIRCLE");
    EXPECT_EQ(Value(circle, "  8"), "X");
    EXPECT_EQ(Value(circle, " 62"), "     4");
    EXPECT_NE(Value(circle, "  6"), "CONTINUOUS");
    EXPECT_EQ(Value(blocks[blocks.size() - 3], "  8"), "X");  // BLOCK
    EXPECT_EQ(Value(blocks.back(), "  8"), "X");              // ENDBLK
}

// Returns the value lines of a header variable.
Lines HeaderValues(const Lines& file, const std::string& name)
{
    Lines header = dxftest::Section(file, "HEADER");
    Lines out;
    // Lines come in pairs of code and value, hence the step of two. Writing i + 1 < size() also
    // holds for an empty header, where size() - 1 would wrap around.
    for (size_t i = 0; i + 1 < header.size(); i += 2) {
        if (header[i] == "  9" && header[i + 1] == name) {
            // The values end at the next variable (code 9) or at the end of the section (code 0),
            // so $EXTMIN gives three lines and $HANDSEED one. An unknown name gives an empty list.
            for (size_t j = i + 2; j + 1 < header.size() && header[j] != "  9" && header[j] != "  0"; j += 2)
                out.push_back(header[j + 1]);
        }
    }
    return out;
}

TEST(Placement, ExtentsViewAndSeedCountOnlyWhatIsOutsideBlocks)
{
    // The view is centred on the extents and as high as their longer side, or 1 when both sides
    // are zero: (10, 10)-(30, 14) gives centre (20, 12) and height 20. The seeds of these rows are
    // 240 plus one for each entity outside blocks and two for each block member, so two lines and
    // a block of two give 240 + 2 + 4 = 246.
    struct Case
    {
        const char* name;
        Draw draw;
        Lines extMin, extMax, viewCenter;
        std::string viewHeight, seed;
    } cases[] = {
        {"nothing drawn", [](CDXFDrawing&) {},
         {"  0.000000", "  0.000000", "  0.000000"}, {"  0.000000", "  0.000000", "  0.000000"},
         {"  0.000000", "  0.000000"}, "  1.000000", "   240"},
        {"one line", [](CDXFDrawing& d) { d.Line(1, 2, 3, 5); },
         {"  1.000000", "  2.000000", "  0.000000"}, {"  3.000000", "  5.000000", "  0.000000"},
         {"  2.000000", "  3.500000"}, "  3.000000", "   241"},
        {"two lines and a block of two",
         [](CDXFDrawing& d) {
             d.Line(10, 10, 20, 12);
             d.BeginBlock("B");
             // These members reach far beyond the two lines outside, so the extents would change
             // at once if a block's content were counted.
             d.Line(-500, -500, 500, 500);
             d.Circle(0, 0, 900);
             d.EndBlock();
             d.Line(15, 11, 30, 14);
         },
         {" 10.000000", " 10.000000", "  0.000000"}, {" 30.000000", " 14.000000", "  0.000000"},
         {" 20.000000", " 12.000000"}, " 20.000000", "   246"},
        {"a point has no size", [](CDXFDrawing& d) { d.Point(4, -3); },
         {"  4.000000", " -3.000000", "  0.000000"}, {"  4.000000", " -3.000000", "  0.000000"},
         {"  4.000000", " -3.000000"}, "  1.000000", "   241"},
        {"an insert counts its point",
         [](CDXFDrawing& d) {
             d.BeginBlock("B");
             d.EndBlock();
             d.Point(0, 0);
             // The point at (0, 0) and the insertion point (7, 9) already span a box with area, so
             // the insertion point alone is used and the empty block doesn't matter.
             d.InsertBlock("B", 7, 9);
         },
         {"  0.000000", "  0.000000", "  0.000000"}, {"  7.000000", "  9.000000", "  0.000000"},
         {"  3.500000", "  4.500000"}, "  9.000000", "   242"},
        // Boxes without area give way to what is drawn: a hatch by its boundary, an insert by its block.
        {"a hatch alone counts by its boundary",
         [](CDXFDrawing& d) {
             CArray<double, double> a;
             for (double v : {10, 10, 40, 10, 40, 25, 10, 25})
                 a.Add(v);
             d.SetCurrentHatch(98, 1.0);
             d.HatchPolyline(a);
         },
         {" 10.000000", " 10.000000", "  0.000000"}, {" 40.000000", " 25.000000", "  0.000000"},
         {" 25.000000", " 17.500000"}, " 30.000000", "   241"},
        {"an insert alone counts by its block",
         [](CDXFDrawing& d) {
             d.BeginBlock("B");
             d.Line(1, 1, 3, 2);
             d.EndBlock();
             // The block's line runs from (1, 1) to (3, 2), and its lowest corner (1, 1) lands on
             // (7, 9). The far end is then 7 + 2 = 9 and 9 + 1 = 10.
             d.InsertBlock("B", 7, 9);
         },
         {"  7.000000", "  9.000000", "  0.000000"}, {"  9.000000", " 10.000000", "  0.000000"},
         {"  8.000000", "  9.500000"}, "  2.000000", "   243"},
        {"a level line draws no more than its box",
         [](CDXFDrawing& d) { d.Line(0, 5, 10, 5); },
         {"  0.000000", "  5.000000", "  0.000000"}, {" 10.000000", "  5.000000", "  0.000000"},
         {"  5.000000", "  5.000000"}, " 10.000000", "   241"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = DrawFile(c.draw);
        EXPECT_EQ(HeaderValues(file, "$EXTMIN"), c.extMin);
        EXPECT_EQ(HeaderValues(file, "$EXTMAX"), c.extMax);
        EXPECT_EQ(HeaderValues(file, "$HANDSEED"), Lines{c.seed});
        std::vector<Record> vport = dxftest::Records(dxftest::Section(file, "TABLES"), "VPORT");
        ASSERT_EQ(vport.size(), 1u);
        // Both coordinates are compared as one list, so a failure prints the whole centre.
        EXPECT_EQ((Lines{Value(vport[0], " 12"), Value(vport[0], " 22")}), c.viewCenter);
        EXPECT_EQ(Value(vport[0], " 40"), c.viewHeight);
    }
}
}  // namespace

namespace {
TEST(Placement, AutomaticHatchFollowsEachClosedShapeInItsContainer)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.SetCurrentHatch(98, 1.0);
        d.SetCurrentHatchColor(2);
        d.SetCurrentColor(5);
        CArray<double, double> triangle = Array({0, 0, 4, 0, 4, 3});
        // The same shapes are drawn first outside and then inside a block, so that one expected
        // list serves both containers.
        for (int inBlock = 0; inBlock < 2; ++inBlock) {
            if (inBlock)
                d.BeginBlock("B");
            d.Circle(10, 10, 5);
            d.Arc(0, 10, 10, 0, 0, 90);  // open shapes are not hatched
            // This is written as an LWPOLYLINE with no HATCH after it, while Polygon with the same
            // points gets one.
            d.Polyline(triangle, 1);
            d.Ellipse(0, 4, 10, 0);
            d.Polygon(triangle);
            d.Rectangle(0, 10, 20, 0);
            if (inBlock)
                d.EndBlock();
        }
    });
    const Lines expected = {"CIRCLE", "HATCH", "ARC", "LWPOLYLINE", "ELLIPSE", "HATCH", "LWPOLYLINE", "HATCH",
                            "LWPOLYLINE", "HATCH"};
    std::vector<Record> blocks = dxftest::AllRecords(dxftest::SectionBody(file, "BLOCKS"));
    // Four records come before B, then its BLOCK, ten members and ENDBLK: 4 + 2 + 10 = 16.
    ASSERT_EQ(blocks.size(), 4u + 2u + expected.size());
    // Skips the four leading records and B's own BLOCK at the front, and ENDBLK at the back: 16 -
    // 5 - 1 = 10 members.
    std::vector<Record> members(blocks.begin() + 5, blocks.end() - 1);
    for (const std::vector<Record>& container : {dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES")), members}) {
        ASSERT_EQ(container.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(container[i][1], expected[i]);
            EXPECT_EQ(Value(container[i], "  8"), "L1");
            // A hatch takes the hatch colour 2 and its shape the entity colour 5, though both are
            // placed by one call.
            EXPECT_EQ(Value(container[i], " 62"), expected[i] == "HATCH" ? "     2" : "     5");
        }
    }
}
}  // namespace
