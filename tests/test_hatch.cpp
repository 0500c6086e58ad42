// HATCH records read back from written files: each boundary kind, solid fill, unknown patterns, the
// pattern data at a scale, the hatch colour, hatches in a block, and the calls that hatch nothing.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

// Both values of the drawing's version argument. A test that loops over them holds the two to one
// expected record, so a difference between the versions fails it.
const int kVersions[] = {1, 0};

// Runs the calls on a new drawing and returns the lines of the finished file. The current layer L1
// and colour 7 given here are the ones Head and the expected records count on.
Lines DrawFile(const Draw& draw, int version = 1)
{
    std::string path = dxftest::TempPath("hatch.dxf");
    {
        // The inner braces end the drawing's life before FileLines opens the path, so whatever its
        // destructor still has to write or close is done by then.
        CDXFDrawing d(path.c_str(), "L1", 7, version);
        draw(d);
    }
    return dxftest::FileLines(path);
}

// Keeps the order of the file, which the tests need when they check that a hatch follows its
// outline.
std::vector<Record> Entities(const Lines& file) { return dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES")); }

// Looks in ENTITIES alone, so a hatch drawn inside a block is not found here; the block test
// searches BLOCKS for it.
std::vector<Record> Hatches(const Lines& file) { return dxftest::Records(dxftest::SectionBody(file, "ENTITIES"), "HATCH"); }

// The values are a flat list x0, y0, x1, y1 and so on. An odd count is allowed, and two tests use
// it to pass a last x without its y.
CArray<double, double> Array(std::initializer_list<double> values)
{
    CArray<double, double> a;
    for (double v : values)
        a.Add(v);
    return a;
}

// Compares a record with its listing; "#" in the listing stands for any handle of decimal digits.
void ExpectRecord(const Record& actual, Record expected)
{
    // Codes stand at even indexes and values at odd ones, so the loop visits values only. Both
    // bounds are checked because the records may differ in length; that difference is left for the
    // comparison below to report.
    for (size_t i = 1; i < expected.size() && i < actual.size(); i += 2) {
        // A "#" gives way only to a value of group 5 that is all decimal digits. The empty check
        // is needed because find_first_not_of also returns npos for an empty string. Otherwise the
        // "#" stays and the comparison fails.
        if (expected[i] == "#" && expected[i - 1] == "  5" && !actual[i].empty() &&
            actual[i].find_first_not_of("0123456789") == std::string::npos)
            expected[i] = actual[i];
    }
    EXPECT_EQ(actual, expected) << "written:\n" << dxftest::Show(actual) << "expected:\n" << dxftest::Show(expected);
}

Lines Join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The groups every HATCH starts with, up to the pattern name, on layer L1.
Lines Head(const std::string& color)
{
    // The colour must come padded to six characters, as in "     7", because values are compared
    // as text. The zero point in groups 10, 20 and 30 precedes the boundary, so the first group 10
    // of a hatch is this one and not a vertex.
    return {"  0", "HATCH", "  5", "#", "100", "AcDbEntity", "  8", "L1", " 62", color, "100", "AcDbHatch",
            " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000",
            "210", "  0.000000", "220", "  0.000000", "230", "  1.000000"};
}

// Follows the last group of the boundary. Its leading group 97 is also the mark at which the
// boundary test stops reading.
const Lines kPathTail = {" 97", "     0", " 75", "     0", " 76", "     1"};
// One seed point at the origin, the end of each expected hatch. It comes after the pattern data,
// or straight after kPathTail when the fill is solid.
const Lines kSeed = {" 47", "  0.001000", " 98", "     1", " 10", "  0.000000", " 20", "  0.000000"};

// Returns the groups from the first one of a code to the first one of another, both included.
Lines Between(const Record& r, const std::string& from, const std::string& to)
{
    // Steps of two compare codes with codes, so a value that happens to read like a code cannot
    // match.
    size_t i = 0;
    while (i + 1 < r.size() && r[i] != from)
        i += 2;
    // The second search starts on the group just found, so giving the same code twice returns that
    // single group: Between(r, " 62", " 62") is the colour code and its value.
    size_t j = i;
    while (j + 1 < r.size() && r[j] != to)
        j += 2;
    // If either code is missing, j has run to the end and the result is empty. The + 2 takes in
    // the value of the closing group.
    return j + 1 < r.size() ? Lines(r.begin() + static_cast<long>(i), r.begin() + static_cast<long>(j + 2)) : Lines();
}

// A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle, and two such arcs
// between (5, 0) and (-5, 0) close the circle. The pattern step of ANSI31 is 0.125 across the
// line; at scale 2 it is 0.25, which turned by 45 degrees gives -0.176777 and 0.176777.
TEST(HatchRecord, CircleIsTwoBulgedVerticesWithScaledPatternInBothVersions)
{
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        Lines file = DrawFile([](CDXFDrawing& d) {
            d.SetCurrentHatch(1, 2.0);
            d.Circle(0, 0, 5);
        }, version);
        // All entities are read, not just hatches, because the order matters: the circle first,
        // then its hatch.
        std::vector<Record> records = Entities(file);
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0][1], "CIRCLE");
        ExpectRecord(records[1], Join({Head("     7"), {
            "  2", "ANSI31", " 70", "     0", " 71", "     0", " 91", "     1", " 92", "     7",
            " 72", "     1", " 73", "     1", " 93", "     2",
            " 10", "  5.000000", " 20", "  0.000000", " 42", "  1.000000",
            " 10", " -5.000000", " 20", "  0.000000", " 42", "  1.000000"}, kPathTail, {
            " 52", "  0.000000", " 41", "  2.000000", " 77", "     0", " 78", "     1",
            " 53", " 45.000000", " 43", "  0.000000", " 44", "  0.000000",
            " 45", " -0.176777", " 46", "  0.176777", " 79", "     0"}, kSeed}));
        // The hatch takes the handle after its circle's.
        EXPECT_EQ(std::stol(dxftest::HandleOf(records[1])), std::stol(dxftest::HandleOf(records[0])) + 1);
    }
}

// With a solid fill, group 70 is 1 and groups 52, 41, 77 and 78 are absent, so the scale of 3
// leaves no trace in the record. The triangle is listed without repeating its first corner; group
// 73 marks it closed.
TEST(HatchRecord, SolidFillWritesNoPatternData)
{
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        Lines file = DrawFile([](CDXFDrawing& d) {
            d.SetCurrentHatch(98, 3.0);
            CArray<double, double> a = Array({0, 0, 4, 0, 4, 3});
            d.HatchPolyline(a);
        }, version);
        std::vector<Record> hatches = Hatches(file);
        ASSERT_EQ(hatches.size(), 1u);
        ExpectRecord(hatches[0], Join({Head("     7"), {
            "  2", "SOLID", " 70", "     1", " 71", "     0", " 91", "     1", " 92", "     7",
            " 72", "     0", " 73", "     1", " 93", "     3",
            " 10", "  0.000000", " 20", "  0.000000", " 10", "  4.000000", " 20", "  0.000000",
            " 10", "  4.000000", " 20", "  3.000000"}, kPathTail, kSeed}));
    }
}

// An index outside the library still writes a HATCH with its boundary and scale; only the name is
// empty and the line count in group 78 is 0. Index 0 is not among the cases because it switches
// hatching off.
TEST(HatchRecord, UnknownPatternHasNoNameAndNoLines)
{
    // 99 is the first index past the library, -1 lies below it and 1000 well beyond it.
    for (long index : {99L, -1L, 1000L}) {
        SCOPED_TRACE(index);
        Lines file = DrawFile([index](CDXFDrawing& d) {
            d.SetCurrentHatch(index, 1.5);
            d.Rectangle(0, 0, 2, 1);
        });
        std::vector<Record> hatches = Hatches(file);
        ASSERT_EQ(hatches.size(), 1u);
        ExpectRecord(hatches[0], Join({Head("     7"), {
            "  2", "", " 70", "     0", " 71", "     0", " 91", "     1", " 92", "     7",
            " 72", "     0", " 73", "     1", " 93", "     4",
            " 10", "  0.000000", " 20", "  0.000000", " 10", "  2.000000", " 20", "  0.000000",
            " 10", "  2.000000", " 20", "  1.000000", " 10", "  0.000000", " 20", "  1.000000"}, kPathTail, {
            " 52", "  0.000000", " 41", "  1.500000", " 77", "     0", " 78", "     0"}, kSeed}));
    }
}

// The corners (0, 2) and (4, 0) give the centre (2, 1) and half axes 2 and 1, hence the major axis
// (2, 0) and the ratio 0.5. Group 92 is 5 and not 7 because this path is made of edges and lacks
// the polyline bit, 2. The edge count in group 93 then comes before the edge type in group 72.
TEST(HatchRecord, EllipseIsOneEllipticEdge)
{
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        Lines file = DrawFile([](CDXFDrawing& d) {
            d.SetCurrentHatch(98, 1.0);
            d.Ellipse(0, 2, 4, 0);
        }, version);
        std::vector<Record> hatches = Hatches(file);
        ASSERT_EQ(hatches.size(), 1u);
        ExpectRecord(hatches[0], Join({Head("     7"), {
            "  2", "SOLID", " 70", "     1", " 71", "     0", " 91", "     1", " 92", "     5",
            " 93", "     1", " 72", "     3", " 10", "  2.000000", " 20", "  1.000000", " 11", "  2.000000",
            " 21", "  0.000000", " 40", "  0.500000", " 50", "  0.000000", " 51", "360.000000", " 73", "     1"},
            kPathTail, kSeed}));
    }
}

// Compares the boundary groups alone. The circle's vertices lie at 10 + 2.5 and 10 - 2.5. The
// ellipse from (40, 10) to (44, 0) has half axes 2 and 5, so its major axis is (0, 5) and its
// ratio 2 / 5 = 0.4. The last case gives the lower corner first, and its ratio must not turn
// negative for that.
TEST(HatchRecord, EachOperationPassesItsBoundary)
{
    struct Case
    {
        const char* name;
        Draw draw;
        Lines path;  // groups 92 to 97, excluded
    } cases[] = {
        {"rectangle: the corners in turn from (x1, y1)", [](CDXFDrawing& d) { d.Rectangle(1, 2, 3, 5); },
         {" 92", "     7", " 72", "     0", " 73", "     1", " 93", "     4",
          " 10", "  1.000000", " 20", "  2.000000", " 10", "  3.000000", " 20", "  2.000000",
          " 10", "  3.000000", " 20", "  5.000000", " 10", "  1.000000", " 20", "  5.000000"}},
        {"polygon: the array as given", [](CDXFDrawing& d) {
             // The first point is neither the lowest nor the leftmost, so sorting or shifting the
             // vertices would show in the record.
             CArray<double, double> a = Array({5, 5, 1, 1, 9, 1});
             d.Polygon(a);
         },
         {" 92", "     7", " 72", "     0", " 73", "     1", " 93", "     3",
          " 10", "  5.000000", " 20", "  5.000000", " 10", "  1.000000", " 20", "  1.000000",
          " 10", "  9.000000", " 20", "  1.000000"}},
        {"odd array: the last value is left out", [](CDXFDrawing& d) {
             // Seven values make three whole pairs, so group 93 is 3 and the 7 appears nowhere.
             CArray<double, double> a = Array({0, 0, 6, 0, 6, 6, 7});
             d.HatchPolyline(a);
         },
         {" 92", "     7", " 72", "     0", " 73", "     1", " 93", "     3",
          " 10", "  0.000000", " 20", "  0.000000", " 10", "  6.000000", " 20", "  0.000000",
          " 10", "  6.000000", " 20", "  6.000000"}},
        {"circle off the origin", [](CDXFDrawing& d) { d.Circle(10, -4, 2.5); },
         {" 92", "     7", " 72", "     1", " 73", "     1", " 93", "     2",
          " 10", " 12.500000", " 20", " -4.000000", " 42", "  1.000000",
          " 10", "  7.500000", " 20", " -4.000000", " 42", "  1.000000"}},
        {"ellipse taller than wide: the major axis upright", [](CDXFDrawing& d) { d.Ellipse(40, 10, 44, 0); },
         {" 92", "     5", " 93", "     1", " 72", "     3", " 10", " 42.000000", " 20", "  5.000000",
          " 11", "  0.000000", " 21", "  5.000000", " 40", "  0.400000", " 50", "  0.000000",
          " 51", "360.000000", " 73", "     1"}},
        {"ellipse with its corners bottom-left, top-right: a positive ratio", [](CDXFDrawing& d) { d.Ellipse(40, 0, 50, 4); },
         {" 92", "     5", " 93", "     1", " 72", "     3", " 10", " 45.000000", " 20", "  2.000000",
          " 11", "  5.000000", " 21", "  0.000000", " 40", "  0.400000", " 50", "  0.000000",
          " 51", "360.000000", " 73", "     1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = DrawFile([&c](CDXFDrawing& d) {
            // Set before the case draws, since a hatch is written only while a pattern is current.
            d.SetCurrentHatch(98, 1.0);
            c.draw(d);
        });
        std::vector<Record> hatches = Hatches(file);
        ASSERT_EQ(hatches.size(), 1u);
        Lines path = Between(hatches[0], " 92", " 97");
        // Between returns nothing when a code is missing, and stepping back two from the end of an
        // empty list would leave its bounds.
        ASSERT_GE(path.size(), 2u);
        // The closing group 97 belongs to kPathTail, so its code and value are cut off before
        // comparing.
        EXPECT_EQ(Lines(path.begin(), path.end() - 2), c.path) << dxftest::Show(path);
    }
}

// Every length of a pattern line is multiplied by the scale; the angle is not.
TEST(HatchRecord, PatternLinesAreScaled)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        // The first rectangle must keep ANSI33 at scale 2 although the pattern is changed before
        // the file is finished. Its step is 0.25 x 2 = 0.5 across, or 0.353553 on each axis at 45
        // degrees, and its dashes become 0.25 and -0.125.
        d.SetCurrentHatch(3, 2.0);
        d.Rectangle(0, 0, 1, 1);
        d.SetCurrentHatch(9, 0.5);
        d.Rectangle(0, 0, 1, 1);
    });
    std::vector<Record> hatches = Hatches(file);
    ASSERT_EQ(hatches.size(), 2u);
    // ANSI33: a second line from base 0.176776695 along x, dashed 0.125, -0.0625.
    EXPECT_EQ(Between(hatches[0], " 52", " 47"), (Lines{
        " 52", "  0.000000", " 41", "  2.000000", " 77", "     0", " 78", "     2",
        " 53", " 45.000000", " 43", "  0.000000", " 44", "  0.000000",
        " 45", " -0.353553", " 46", "  0.353553", " 79", "     0",
        " 53", " 45.000000", " 43", "  0.353553", " 44", "  0.000000",
        " 45", " -0.353553", " 46", "  0.353553", " 79", "     2", " 49", "  0.250000", " 49", " -0.125000",
        " 47", "  0.001000"}));
    // 2X2BRIKC: its sixth line, a vertical from (3.625, 8) stepping (8, 8), dashed 7.625, -8.375.
    Lines brick = Between(hatches[1], " 41", " 47");
    // The first three groups: the scale, the double flag and the number of lines.
    EXPECT_EQ(Lines(brick.begin(), brick.begin() + 6), (Lines{" 41", "  0.500000", " 77", "     0", " 78", "     8"}));
    Lines sixth;
    // Each pattern line opens with group 53, so counting these finds the sixth line without
    // knowing how many dashes the earlier ones have.
    int seen = 0;
    for (size_t i = 0; i + 1 < brick.size(); i += 2) {
        if (brick[i] == " 53")
            ++seen;
        // The count is raised before this test, so the 53 that opens the sixth line is taken while
        // the one of the seventh ends the copying.
        if (seen == 6 && (sixth.empty() || brick[i] != " 53"))
            sixth.insert(sixth.end(), {brick[i], brick[i + 1]});
    }
    // At half scale the base (3.625, 8) becomes (1.8125, 4). Turned by 90 degrees, the step of 8
    // along and 8 across is (-8, 8), written as -4 and 4.
    EXPECT_EQ(sixth, (Lines{" 53", " 90.000000", " 43", "  1.812500", " 44", "  4.000000", " 45", " -4.000000",
                            " 46", "  4.000000", " 79", "     2", " 49", "  3.812500", " 49", " -4.187500"}));
}

// An outline takes the entity colour and its hatch the hatch colour, each as it stood at the time
// of the call. Hence 4 and 1 for the rectangle, then 6 and 5 for the circle.
TEST(HatchRecord, HatchColourReachesOnlyLaterHatches)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.SetCurrentHatch(1, 1.0);
        d.SetCurrentColor(4);
        d.SetCurrentHatchColor(1);
        d.Rectangle(0, 0, 1, 1);
        d.SetCurrentHatchColor(5);
        // Changing the entity colour after the hatch colour must not reach the next hatch, which
        // stays 5.
        d.SetCurrentColor(6);
        d.Circle(0, 0, 1);
        CArray<double, double> a = Array({0, 0, 1, 0, 1, 1});
        // Draws no outline, so the three calls leave five records.
        d.HatchPolyline(a);
    });
    std::vector<Record> records = Entities(file);
    Lines types, colors;
    for (const Record& r : records) {
        types.push_back(r[1]);
        colors.push_back(Between(r, " 62", " 62").back());
    }
    EXPECT_EQ(types, (Lines{"LWPOLYLINE", "HATCH", "CIRCLE", "HATCH", "HATCH"}));
    EXPECT_EQ(colors, (Lines{"     4", "     1", "     6", "     5", "     5"}));
}

TEST(HatchRecord, HatchesInABlockTakeTheMemberLayerAndLeaveTheBaseAlone)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.AddLayer("Members", 2);
        d.SetCurrentLayer("Members");
        d.SetCurrentHatch(1, 1.0);
        d.BeginBlock("B");
        // Switching layers inside the block has no effect on its members: the hatch is still
        // expected on the layer that was current at BeginBlock.
        d.SetCurrentLayer("Elsewhere");
        d.Line(0, 0, 1, 1);
        // Lies far below and left of the line, which starts at (0, 0). If the hatch counted
        // towards the base point, groups 10 and 20 of the BLOCK would read -50.
        CArray<double, double> far = Array({-50, -50, -40, -50, -40, -40});
        d.HatchPolyline(far);
        d.EndBlock();
    });
    EXPECT_TRUE(Hatches(file).empty());
    std::vector<Record> blocks = dxftest::AllRecords(dxftest::SectionBody(file, "BLOCKS"));
    std::vector<Record> hatches = dxftest::Records(dxftest::SectionBody(file, "BLOCKS"), "HATCH");
    ASSERT_EQ(hatches.size(), 1u);
    EXPECT_EQ(Between(hatches[0], "  8", "  8"), (Lines{"  8", "Members"}));
    // Points into blocks, which must stay unchanged while the pointer is in use. The name is
    // compared because the section may hold other blocks too.
    const Record* block = nullptr;
    for (const Record& r : blocks)
        if (r[1] == "BLOCK" && Between(r, "  2", "  2") == Lines{"  2", "B"})
            block = &r;
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Between(*block, " 10", " 20"), (Lines{" 10", "  0.000000", " 20", "  0.000000"}));
}

TEST(HatchRecord, NothingIsHatchedWithoutAPatternOrWithValuesThatAreNotNumbers)
{
    // Captured by value in the cases below, as the lambdas take no other variable from here.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        Draw draw;
        size_t hatches;
        // Separates a call that is silently ignored, with 0 messages, from one that is refused
        // with a message.
        size_t messages;
    } cases[] = {
        {"hatching off", [](CDXFDrawing& d) {
             CArray<double, double> a = Array({0, 0, 1, 0, 1, 1});
             d.HatchPolyline(a);
             d.Circle(0, 0, 1);
             d.Rectangle(0, 0, 1, 1);
         }, 0, 0},
        {"hatching switched off again", [](CDXFDrawing& d) {
             d.SetCurrentHatch(1, 1.0);
             // Index 0 turns hatching off, whereas an unknown index such as 99 still writes a
             // record.
             d.SetCurrentHatch(0, 1.0);
             CArray<double, double> a = Array({0, 0, 1, 0, 1, 1});
             d.HatchPolyline(a);
         }, 0, 0},
        {"a vertex that is not a number", [nan](CDXFDrawing& d) {
             d.SetCurrentHatch(1, 1.0);
             // One bad coordinate drops the whole hatch: no record is written with the remaining
             // vertices.
             CArray<double, double> a = Array({0, 0, nan, 0, 1, 1});
             d.HatchPolyline(a);
         }, 0, 1},
        {"an odd last value is not written, so it may be anything", [nan](CDXFDrawing& d) {
             d.SetCurrentHatch(1, 1.0);
             CArray<double, double> a = Array({0, 0, 1, 0, 1, 1, nan});
             d.HatchPolyline(a);
         }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the drawing, so that it is in place for each call, and anew for each
        // case, so that the counts do not add up.
        dxftest::MessageCapture messages;
        Lines file = DrawFile(c.draw);
        EXPECT_EQ(Hatches(file).size(), c.hatches);
        EXPECT_EQ(messages.Messages().size(), c.messages);
    }
}

// A HATCH has no box of its own: like every kind without one it counts as the origin in the extents.
TEST(HatchRecord, ExtentsCountTheHatchAsTheOrigin)
{
    // The shapes lie wholly at positive coordinates, so the origin shows only in the minimum. The
    // circle alone would start at (45, 55); with its hatch the minimum is (0, 0), while the
    // maximum stays 50 + 5 and 60 + 5.
    struct Case
    {
        const char* name;
        Draw draw;
        const char* min[2];
        const char* max[2];
    } cases[] = {
        {"polygon", [](CDXFDrawing& d) {
             CArray<double, double> a = Array({100, 200, 110, 200, 105, 230});
             d.Polygon(a);
         }, {"  0.000000", "  0.000000"}, {"110.000000", "230.000000"}},
        {"circle", [](CDXFDrawing& d) { d.Circle(50, 60, 5); }, {"  0.000000", "  0.000000"}, {" 55.000000", " 65.000000"}},
        {"ellipse", [](CDXFDrawing& d) { d.Ellipse(20, 40, 30, 36); }, {"  0.000000", "  0.000000"}, {" 30.000000", " 40.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = DrawFile([&c](CDXFDrawing& d) {
            d.SetCurrentHatch(1, 1.0);
            c.draw(d);
        });
        Lines header = dxftest::Section(file, "HEADER");
        auto variable = [&header](const std::string& name) {
            Lines out;
            // A variable is group 9 with its name, then one group for x and one for y, so the
            // values stand 3 and 5 places after the code. A name that is not found gives an empty
            // list, which fails the comparison.
            for (size_t i = 0; i + 5 < header.size(); i += 2)
                if (header[i] == "  9" && header[i + 1] == name)
                    out = {header[i + 3], header[i + 5]};
            return out;
        };
        EXPECT_EQ(variable("$EXTMIN"), (Lines{c.min[0], c.min[1]}));
        EXPECT_EQ(variable("$EXTMAX"), (Lines{c.max[0], c.max[1]}));
    }
}
}  // namespace
