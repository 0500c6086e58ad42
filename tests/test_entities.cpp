// Entity records read back from written files: each kind against its listing, the text justification,
// the choice between ARC and ELLIPSE, and the calls that draw nothing.
#include "TestSupport.h"

#include "writer/CDXFContext.h"
#include "writer/CDXFWriter.h"
#include "entities/CDXFLine.h"
#include "entities/CDXFMText.h"
#include "tables/CDXFLineTypeLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

// Draws into a fresh drawing (first layer "L1") and returns the records of its ENTITIES section.
std::vector<Record> DrawEntities(int version, const Draw& draw, Lines* file = nullptr)
{
    // DrawEntities, the ellipse test and the others that draw through it all depend on the order
    // here: draw, let the drawing go out of scope, then read the file back.
    std::string path = dxftest::TempPath("entities.dxf");
    {
        // The inner scope ends the drawing's life before FileLines runs. There is no explicit
        // close call, so the file is read only after the destructor has run.
        CDXFDrawing d(path.c_str(), "L1", 7, version);
        draw(d);
    }
    Lines lines = dxftest::FileLines(path);
    // Callers that check more than ENTITIES, such as the non-finite test, get every line of the
    // file through this optional pointer.
    if (file)
        *file = lines;
    return dxftest::AllRecords(dxftest::SectionBody(lines, "ENTITIES"));
}

// Compares a record with its listing; "#" in the listing stands for any handle of decimal digits.
void ExpectRecord(const Record& actual, Record expected)
{
    // A record alternates group code and value, so values sit at odd indexes. Stopping at the
    // shorter of the two keeps the loop in range, and a difference in length still fails in the
    // comparison below.
    for (size_t i = 1; i < expected.size() && i < actual.size(); i += 2) {
        // The wildcard counts only as the value of group 5 and only against a non-empty run of
        // digits, so a missing or malformed handle still fails. The matched handle replaces "#" in
        // the by-value copy, which leaves the caller's listing intact.
        if (expected[i] == "#" && expected[i - 1] == "  5" && !actual[i].empty() &&
            actual[i].find_first_not_of("0123456789") == std::string::npos)
            expected[i] = actual[i];
    }
    EXPECT_EQ(actual, expected) << "written:\n" << dxftest::Show(actual) << "expected:\n" << dxftest::Show(expected);
}

// Returns the value of the first group of a code in a record ("" when absent).
std::string Value(const Record& r, const std::string& code)
{
    // Codes are compared with their padding, so callers pass " 10" or "  7", three characters
    // wide. For a polyline, " 10" gives the x of the first vertex only.
    for (size_t i = 0; i + 1 < r.size(); i += 2)
        if (r[i] == code)
            return r[i + 1];
    return "";
}

// The two versions for which every listed kind must give the same record. MTEXT differs between
// them and has its own test below.
const int kVersions[] = {1, 0};

// One row of the table: a drawing call and the full record it must leave in ENTITIES.
struct KindCase
{
    const char* name;
    Draw draw;
    // Alternating codes and values in file order, with "#" in place of the handle, since
    // ExpectRecord accepts any decimal one.
    Record expected;
};

// Current colour 3 and a line type other than CONTINUOUS, so that the stamp rules of each kind show.
void Prepare(CDXFDrawing& d)
{
    // The type is added to the drawing before it is made current. With it set, LINE shows its
    // name, POINT has no group 6 and SOLID shows ByBlock.
    d.AddLineType(5, 1.0);
    d.SetCurrentLineType(5);
    d.SetCurrentColor(3);
}

TEST(EntityRecords, EachKindIsWrittenAsListedInBothVersions)
{
    // The name is taken from the library by index, so the listings follow the library if the name
    // changes.
    const std::string lt = DXFLineTypeName(5).GetString();
    // An entity with no line type writes an empty group 6, so an empty name here would let the
    // listings match entities that were never stamped.
    ASSERT_FALSE(lt.empty());
    // Reals are written ten wide with six decimals and integers six wide, and the padding is part
    // of the comparison. For the box 10 wide and 4 high the centre is (5, 2), the major half axis
    // (5, 0) and the ratio 4 / 10 = 0.4. An arc from 0 to 90 degrees ends at parameter 1.570796,
    // half of pi.
    const KindCase cases[] = {
        {"line", [](CDXFDrawing& d) { d.Line(0, 0, 10, 5); },
         {"  0", "LINE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3", "100", "AcDbLine",
          " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000",
          " 11", " 10.000000", " 21", "  5.000000", " 31", "  0.000000"}},
        {"point without line type", [](CDXFDrawing& d) { d.Point(-1.5, 2.25); },
         {"  0", "POINT", "  5", "#", "100", "AcDbEntity", "  8", "L1", " 62", "     3", "100", "AcDbPoint",
          " 10", " -1.500000", " 20", "  2.250000", " 30", "  0.000000"}},
        {"solid always ByBlock, corners as given", [](CDXFDrawing& d) { d.Solid(0, 0, 4, 0, 0, 3, 4, 3); },
         {"  0", "SOLID", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", "ByBlock", " 62", "     3",
          "100", "AcDbTrace",
          " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000",
          " 11", "  4.000000", " 21", "  0.000000", " 31", "  0.000000",
          " 12", "  0.000000", " 22", "  3.000000", " 32", "  0.000000",
          " 13", "  4.000000", " 23", "  3.000000", " 33", "  0.000000"}},
        {"circle", [](CDXFDrawing& d) { d.Circle(10, 20, 5); },
         {"  0", "CIRCLE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3",
          "100", "AcDbCircle", " 10", " 10.000000", " 20", " 20.000000", " 30", "  0.000000", " 40", "  5.000000"}},
        {"arc in a square box", [](CDXFDrawing& d) { d.Arc(0, 10, 10, 0, 0, 90); },
         {"  0", "ARC", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3", "100", "AcDbCircle",
          " 10", "  5.000000", " 20", "  5.000000", " 30", "  0.000000", " 40", "  5.000000",
          "100", "AcDbArc", " 50", "  0.000000", " 51", " 90.000000"}},
        {"full ellipse", [](CDXFDrawing& d) { d.Ellipse(0, 4, 10, 0); },
         {"  0", "ELLIPSE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3",
          "100", "AcDbEllipse", " 10", "  5.000000", " 20", "  2.000000", " 30", "  0.000000",
          " 11", "  5.000000", " 21", "  0.000000", " 31", "  0.000000",
          " 40", "  0.400000", " 41", "  0.000000", " 42", "  6.283185"}},
        {"arc in an oblong box", [](CDXFDrawing& d) { d.Arc(0, 4, 10, 0, 0, 90); },
         {"  0", "ELLIPSE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3",
          "100", "AcDbEllipse", " 10", "  5.000000", " 20", "  2.000000", " 30", "  0.000000",
          " 11", "  5.000000", " 21", "  0.000000", " 31", "  0.000000",
          " 40", "  0.400000", " 41", "  0.000000", " 42", "  1.570796"}},
        {"rectangle", [](CDXFDrawing& d) { d.Rectangle(0, 10, 20, 0); },
         {"  0", "LWPOLYLINE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3",
          "100", "AcDbPolyline", " 90", "     4", " 70", "     1",
          " 10", "  0.000000", " 20", " 10.000000", " 10", " 20.000000", " 20", " 10.000000",
          " 10", " 20.000000", " 20", "  0.000000", " 10", "  0.000000", " 20", "  0.000000"}},
        {"open polyline",
         [](CDXFDrawing& d) {
             CArray<double, double> a;
             // The array is flat, x and y in turn: six numbers give the vertices (0,0), (5,5) and
             // (10,0), hence 3 in group 90.
             for (double v : {0.0, 0.0, 5.0, 5.0, 10.0, 0.0})
                 a.Add(v);
             // The second argument goes into group 70 as it is; 0 leaves the polyline open, while
             // the rectangle above carries 1 for closed.
             d.Polyline(a, 0);
         },
         {"  0", "LWPOLYLINE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", lt, " 62", "     3",
          "100", "AcDbPolyline", " 90", "     3", " 70", "     0",
          " 10", "  0.000000", " 20", "  0.000000", " 10", "  5.000000", " 20", "  5.000000",
          " 10", " 10.000000", " 20", "  0.000000"}},
        {"centred text, four characters", [](CDXFDrawing& d) { d.Text(10, 5, 0.5, "abcd", 1, 1, 0); },
         {"  0", "TEXT", "  5", "#", "100", "AcDbEntity", "  8", "L1", " 62", "     3", "100", "AcDbText",
          " 10", "  9.000000", " 20", "  4.750000", " 30", "  0.000000", " 40", "  0.500000", "  1", "abcd",
          " 50", "  0.000000", "  7", "STANDARD", " 72", "     1",
          " 11", " 10.000000", " 21", "  5.000000", " 31", "  0.000000", "100", "AcDbText", " 73", "     2"}},
        {"insert, before its block is defined", [](CDXFDrawing& d) { d.InsertBlock("B", 4, 6); d.BeginBlock("B"); d.EndBlock(); },
         {"  0", "INSERT", "  5", "#", "100", "AcDbEntity", "  8", "L1", " 62", "     3",
          "100", "AcDbBlockReference", "  2", "B", " 10", "  4.000000", " 20", "  6.000000", " 30", "  0.000000"}},
    };
    for (int version : kVersions) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", version " + std::to_string(version));
            std::vector<Record> records = DrawEntities(version, [&](CDXFDrawing& d) {
                // Colour and line type are stamped on an entity when it is drawn, so they have to
                // be set before the case's own call.
                Prepare(d);
                c.draw(d);
            });
            // Stops the test before records[0] is touched when nothing was drawn. It also shows
            // that the block defined in the insert case adds no record of its own to ENTITIES.
            ASSERT_EQ(records.size(), 1u);
            ExpectRecord(records[0], c.expected);
        }
    }
}

// Lines of an entity written alone, its handle the first of a fresh counter.
Lines WriteAlone(CDXFEntity& entity, int version)
{
    std::string path = dxftest::TempPath("alone.dxf");
    // Declared outside the inner scope so that the context outlives the writer that was
    // constructed from it.
    CDXFContext context(version);
    // Restarts handle numbering, which makes the first handle 101 on each call. The tests below
    // can therefore list the handle literally instead of using "#".
    context.ResetHandleCounter();
    {
        CDXFWriter w(context);
        EXPECT_EQ(w.Open(path.c_str()), 1);
        entity.Write(w);
        // Closed before FileLines opens the same path, so that the whole entity is on disk when it
        // is read.
        w.Close();
    }
    return dxftest::FileLines(path);
}

TEST(EntityRecords, MTextEndsAfterDirectionInRelease14)
{
    // The rotation of 30 degrees is written as a direction vector in groups 11 and 21: cos 30 =
    // 0.866025 and sin 30 = 0.5.
    CDXFMText text("12.5", 5, -0.77, 0.25, 30, "STANDARD");
    // The head carries layer, line type name and colour, which a drawing would otherwise stamp.
    // MTEXT writes no group 6 here, whereas a LINE with an empty name writes the group with an
    // empty value.
    const CDXFEntityHead head{"L1", "", 232};
    text.SetHead(head);
    const Lines common = {"  0", "MTEXT", "  5", "101", "100", "AcDbEntity", "  8", "L1", " 62", "   232",
                          "100", "AcDbMText", " 10", "  5.000000", " 20", " -0.770000", " 30", "  0.000000",
                          " 40", "  0.250000", " 41", "  0.000000", " 71", "     5", " 72", "     1",
                          "  1", "12.5", "  7", "STANDARD",
                          " 11", "  0.866025", " 21", "  0.500000", " 31", "  0.000000"};
    // Version 1 appends groups 73 and 44 after the direction; the rest of the record is identical.
    Lines r2000 = common;
    for (const char* l : {" 73", "     1", " 44", "  0.000000"})
        r2000.push_back(l);
    EXPECT_EQ(WriteAlone(text, 1), r2000);
    EXPECT_EQ(WriteAlone(text, 0), common);
    // Version 2 gets the short form too, so the two extra groups are tied to version 1 and not to
    // every version above 0.
    EXPECT_EQ(WriteAlone(text, 2), common);
}

TEST(EntityRecords, UnstampedEntityWritesEmptyLayerAndLineType)
{
    // No SetHead call is made, so the constructor's defaults are written: empty layer, empty line
    // type and colour 7.
    CDXFLine line(0, 0, 1, 1);
    Lines lines = WriteAlone(line, 1);
    ASSERT_GE(lines.size(), 14u);
    // Compares only the seven pairs up to the subclass marker; the coordinates of a LINE are
    // covered by the table above.
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 14),
              (Lines{"  0", "LINE", "  5", "101", "100", "AcDbEntity", "  8", "", "  6", "", " 62", "     7",
                     "100", "AcDbLine"}));
    const CDXFEntityHead head{"", DXFLineTypeName(99), -3};  // a line type outside the library
    line.SetHead(head);
    lines = WriteAlone(line, 1);
    // Index 9 is the value of group 6 and index 11 that of group 62. A line type index outside the
    // library yields an empty name, and a negative colour is written unchanged, padded to six
    // characters.
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[11], "    -3");
}

// One text call and the point it must be moved to. The point is kept as text so that padding and
// the sign of zero are compared as well.
struct JustifyCase
{
    const char* name;
    double x, y, height;
    const char* text;
    // Horizontal 0, 1 and 2 mean left, centre and right; vertical 4, 1 and 3 mean baseline, middle
    // and top. Other values shift nothing.
    long horizontal, vertical;
    double rotation;
    const char *x1, *y1;  // first alignment point as written
    // Vertical is translated for group 73: 1 becomes 2, 3 stays 3, and 4, 2 and 0 become 0.
    // Horizontal goes to group 72 untranslated.
    const char* group73;
};

TEST(EntityRecords, TextJustificationMovesTheFirstPoint)
{
    // Each character counts as wide as the text is high. "abcd" at height 0.5 is 2 wide, so
    // centring moves x from 10 to 9 and right alignment to 8, while middle lowers y by 0.25 and
    // top by 0.5. The shift turns with the text: "abc" at height 1, right-aligned and rotated 90,
    // moves by (0, -3). The minus on some zeros is the tiny remainder of cos 90, and part of the
    // expected text.
    const JustifyCase cases[] = {
        {"left baseline: no shift", 10, 5, 0.5, "abcd", 0, 4, 0, " 10.000000", "  5.000000", "     0"},
        {"left middle", 10, 5, 0.5, "abcd", 0, 1, 0, " 10.000000", "  4.750000", "     2"},
        {"left top", 10, 5, 0.5, "abcd", 0, 3, 0, " 10.000000", "  4.500000", "     3"},
        {"centre baseline", 10, 5, 0.5, "abcd", 1, 4, 0, "  9.000000", "  5.000000", "     0"},
        {"centre middle (worked example)", 10, 5, 0.5, "abcd", 1, 1, 0, "  9.000000", "  4.750000", "     2"},
        {"centre top", 10, 5, 0.5, "abcd", 1, 3, 0, "  9.000000", "  4.500000", "     3"},
        {"right baseline", 10, 5, 0.5, "abcd", 2, 4, 0, "  8.000000", "  5.000000", "     0"},
        {"right middle", 10, 5, 0.5, "abcd", 2, 1, 0, "  8.000000", "  4.750000", "     2"},
        {"right top", 10, 5, 0.5, "abcd", 2, 3, 0, "  8.000000", "  4.500000", "     3"},
        {"empty text: only the vertical part", 10, 5, 0.5, "", 2, 3, 0, " 10.000000", "  4.500000", "     3"},
        {"Polish letters count one each", 10, 5, 0.5, "\xB3\xF3\xBF\xB9", 2, 4, 0, "  8.000000", "  5.000000",
         "     0"},
        {"rotated 90, right baseline", 0, 0, 1, "abc", 2, 4, 90, " -0.000000", " -3.000000", "     0"},
        {"rotated 90, left top", 0, 0, 1, "abc", 0, 3, 90, "  1.000000", " -0.000000", "     3"},
        {"horizontal 3 moves nothing", 10, 5, 0.5, "abcd", 3, 1, 0, " 10.000000", "  5.000000", "     2"},
        {"horizontal 5 moves nothing", 10, 5, 0.5, "abcd", 5, 3, 0, " 10.000000", "  5.000000", "     3"},
        {"vertical 2 moves nothing, on the baseline", 10, 5, 0.5, "abcd", 1, 2, 0, " 10.000000", "  5.000000",
         "     0"},
        {"vertical 0 moves nothing, on the baseline", 10, 5, 0.5, "abcd", 2, 0, 0, " 10.000000", "  5.000000",
         "     0"},
    };
    // An unsupported value in either direction cancels the whole shift, not just its own half:
    // horizontal 3 with vertical 1 leaves y at 5.000000, yet group 73 still says 2.
    for (const JustifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Record> r =
            DrawEntities(1, [&](CDXFDrawing& d) { d.Text(c.x, c.y, c.height, c.text, c.horizontal, c.vertical, c.rotation); });
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(Value(r[0], " 10"), c.x1);
        EXPECT_EQ(Value(r[0], " 20"), c.y1);
        EXPECT_EQ(Value(r[0], " 73"), c.group73);
        // Five spaces and one digit make the six-character integer field, so this holds only for
        // horizontal values from 0 to 9.
        EXPECT_EQ(Value(r[0], " 72"), "     " + std::to_string(c.horizontal));
        EXPECT_EQ(Value(r[0], "  1"), c.text);
        char given[2][32];
        // Groups 11 and 21 must hold the point exactly as the caller gave it, whatever shift was
        // applied to groups 10 and 20.
        std::snprintf(given[0], sizeof given[0], "%10f", c.x);
        std::snprintf(given[1], sizeof given[1], "%10f", c.y);
        EXPECT_EQ(Value(r[0], " 11"), given[0]);
        EXPECT_EQ(Value(r[0], " 21"), given[1]);
    }
}

TEST(EntityRecords, TextHeightDefaultsAndStyleAndColourAreStamped)
{
    std::string path = dxftest::TempPath("height.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        EXPECT_DOUBLE_EQ(d.GetTextHeight(), 0.18);
        // This overload takes no height and uses the drawing's current one. It is called before
        // SetTextHeight, so its record must keep 0.18 although the height changes afterwards.
        d.Text(0, 0, "a", 0, 4, 0);
        d.SetTextHeight(2.5);
        EXPECT_DOUBLE_EQ(d.GetTextHeight(), 2.5);
        d.SetCurrentStyle("Symbol");
        // Style and colour are changed between the two texts. The first record must still show
        // STANDARD and 7, which proves that they are fixed at the call and not when the file is
        // written.
        d.SetCurrentColor(256);
        d.Text(0, 0, "b", 0, 4, 0);
    }
    std::vector<Record> r = dxftest::EntityRecords(path, "TEXT");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(Value(r[0], " 40"), "  0.180000");
    EXPECT_EQ(Value(r[0], "  7"), "STANDARD");
    EXPECT_EQ(Value(r[0], " 62"), "     7");
    EXPECT_EQ(Value(r[1], " 40"), "  2.500000");
    EXPECT_EQ(Value(r[1], "  7"), "Symbol");
    EXPECT_EQ(Value(r[1], " 62"), "   256");
}

TEST(EntityRecords, ArcIsAnArcOnlyWhenTheBoxIsExactlySquare)
{
    // Width and height are compared for exact equality, without tolerance and regardless of which
    // corners are given. The last case is wider than 10 by a single floating-point step, which six
    // decimals would not show, and still becomes an ELLIPSE.
    struct Case
    {
        const char* name;
        double x1, y1, x2, y2;
        const char* type;
    } cases[] = {
        {"square", 0, 10, 10, 0, "ARC"},
        {"square, corners swapped", 10, 0, 0, 10, "ARC"},
        {"oblong", 0, 4, 10, 0, "ELLIPSE"},
        {"taller than wide", 0, 10, 4, 0, "ELLIPSE"},
        {"differs in the last bit", 0, 10, std::nextafter(10.0, 20.0), 0, "ELLIPSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Record> r = DrawEntities(1, [&](CDXFDrawing& d) {
            d.SetCurrentHatch(1, 1.0);  // an arc is never hatched
            d.Arc(c.x1, c.y1, c.x2, c.y2, 30, 120);
        });
        // With a hatch current, exactly one record means that the arc brought no hatch along.
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0][1], c.type);
    }
}

// A tall box turns the major axis upright and the parameters back by a quarter turn; the wide box of the
// same size in the usual corner order keeps the record it always had.
TEST(EntityRecords, EllipseOfATallBoxHasAnUprightMajorAxis)
{
    // The tall box is 4 wide and 10 high: the major half axis becomes (0, 5) and the ratio stays 4
    // / 10 = 0.4. The arc from 0 to 90 degrees is then written from -1.570796 to 0, because
    // parameters count from the upright axis. A full ellipse keeps 0 to 6.283185.
    std::vector<Record> r = DrawEntities(1, [](CDXFDrawing& d) {
        d.Ellipse(0, 10, 4, 0);
        d.Arc(0, 10, 4, 0, 0, 90);
        d.Arc(0, 4, 10, 0, 0, 90);
    });
    ASSERT_EQ(r.size(), 3u);
    const Lines tail[] = {
        {" 11", "  0.000000", " 21", "  5.000000", " 31", "  0.000000", " 40", "  0.400000", " 41", "  0.000000",
         " 42", "  6.283185"},
        {" 11", "  0.000000", " 21", "  5.000000", " 31", "  0.000000", " 40", "  0.400000", " 41", " -1.570796",
         " 42", "  0.000000"},
        {" 11", "  5.000000", " 21", "  0.000000", " 31", "  0.000000", " 40", "  0.400000", " 41", "  0.000000",
         " 42", "  1.570796"},
    };
    // The last twelve strings are six pairs, groups 11 to 42, which hold the axis, the ratio and
    // the parameters. Layer, colour and centre are left to the table test.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Lines(r[i].end() - 12, r[i].end()), tail[i]) << i;
}

TEST(EntityRecords, PolylineCopiesWholeVerticesAndKeepsItsFlag)
{
    CArray<double, double> a;
    // Five numbers make two vertices and a lone x; the 99 is dropped and group 90 says 2.
    for (double v : {1.0, 2.0, 3.0, 4.0, 99.0})
        a.Add(v);
    std::vector<Record> r = DrawEntities(1, [&](CDXFDrawing& d) {
        d.Polyline(a, 7);
        // The array is changed after the first call. The first record must still start at
        // 1.000000, and only the second, drawn from the changed array, starts at -50.000000.
        a.SetAt(0, -50.0);  // the entity holds its own copy
        d.Polyline(a, 1);
    });
    ASSERT_EQ(r.size(), 2u);
    ExpectRecord(r[0], {"  0", "LWPOLYLINE", "  5", "#", "100", "AcDbEntity", "  8", "L1", "  6", "CONTINUOUS",
                        " 62", "     7", "100", "AcDbPolyline", " 90", "     2", " 70", "     7",
                        " 10", "  1.000000", " 20", "  2.000000", " 10", "  3.000000", " 20", "  4.000000"});
    EXPECT_EQ(Value(r[1], " 10"), "-50.000000");
    EXPECT_EQ(Value(r[1], " 70"), "     1");
}

// Calls whose arguments give no entity a reader would take: nothing is drawn.
TEST(EntityRecords, CallsWithoutDrawableGeometryDrawNothing)
{
    struct Case
    {
        const char* name;
        Draw draw;
    } cases[] = {
        {"polyline of no element", [](CDXFDrawing& d) { CArray<double, double> a; d.Polyline(a, 0); }},
        {"polyline of one element", [](CDXFDrawing& d) { CArray<double, double> a; a.Add(3); d.Polyline(a, 1); }},
        {"polygon of one element, hatched",
         [](CDXFDrawing& d) {
             // With a hatch current, a polygon could leave a hatch as well as an outline; neither
             // may appear.
             d.SetCurrentHatch(1, 1.0);
             CArray<double, double> a;
             a.Add(3);
             d.Polygon(a);
         }},
        {"ellipse without width", [](CDXFDrawing& d) { d.Ellipse(2, 4, 2, 0); }},
        {"ellipse without width, hatched",
         [](CDXFDrawing& d) {
             d.SetCurrentHatch(1, 1.0);
             d.Ellipse(2, 4, 2, 0);
         }},
        {"elliptic arc without width", [](CDXFDrawing& d) { d.Arc(2, 4, 2, 0, 0, 90); }},
        {"ellipse without height", [](CDXFDrawing& d) { d.Ellipse(0, 4, 10, 4); }},
        {"ellipse without height, hatched",
         [](CDXFDrawing& d) {
             d.SetCurrentHatch(1, 1.0);
             d.Ellipse(10, 4, 0, 4);
         }},
        {"elliptic arc without height", [](CDXFDrawing& d) { d.Arc(0, 4, 10, 4, 0, 90); }},
        {"ellipse whose ratio is written as 0", [](CDXFDrawing& d) { d.Ellipse(0, 4e-6, 10, 0); }},
        {"ellipse whose axis is written as 0", [](CDXFDrawing& d) { d.Ellipse(0, 4e-7, 1e-6, 0); }},
    };
    // The last two cases are not zero as numbers but become zero at six decimals. A height of 4e-6
    // over a width of 10 gives the ratio 4e-7, written 0.000000. The box of 1e-6 by 4e-7 has an
    // acceptable ratio of 0.4, but its half axis of 5e-7 is written as zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every entity kind counts here, so a hatch left behind without its outline fails the case
        // too.
        EXPECT_TRUE(DrawEntities(1, c.draw).empty());
    }
}

TEST(EntityRecords, NonFiniteNumbersNeverReachTheFile)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    // Created before the drawing, so that it is already capturing when the first rejected call
    // reports.
    dxftest::MessageCapture messages;
    Lines file;
    std::vector<Record> r = DrawEntities(
        1,
        [&](CDXFDrawing& d) {
            d.Line(nan, 0, 1, 1);
            d.Point(0, inf);
            d.Solid(0, 0, 1, 0, 0, 1, -inf, 1);
            d.Circle(0, 0, nan);
            // Both arguments are finite, but 1e308 + 1e308 exceeds the largest double. Checking
            // the arguments alone would let this one through.
            d.Circle(1e308, 0, 1e308);  // the box overflows
            d.Arc(0, 10, 10, 0, 0, inf);
            d.Arc(-1e308, 1e308, 1e308, -1e308, 0, 90);  // the centre overflows
            d.Arc(0, 4, 10, 0, 0, 1e308);                 // the end parameter overflows
            d.Ellipse(0, 1e308, 1e-300, 0);               // the ratio overflows
            CArray<double, double> a;
            // Only the second vertex is bad, yet the whole polyline must be dropped rather than
            // shortened.
            for (double v : {0.0, 0.0, nan, 1.0})
                a.Add(v);
            d.Polyline(a, 0);
            d.Polygon(a);
            d.Rectangle(0, 0, inf, 1);
            d.Text(0, 0, 1.0, "a", 0, 4, nan);
            // Four characters at height 1e308 give a width of 4e308, which overflows although each
            // argument is finite.
            d.Text(0, 0, 1e308, "abcd", 2, 4, 0);  // the justified point overflows
            d.InsertBlock("B", nan, 0);
            // A valid line after the fifteen rejected calls shows that a rejection does not stop
            // later drawing. It is the single record expected below.
            d.Line(0, 0, 1, 1);
        },
        &file);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][1], "LINE");
    // Fifteen calls are refused but only one message is shown, so the drawing has to remember that
    // it has already reported.
    ASSERT_EQ(messages.Messages().size(), 1u) << "shown once per drawing";
    // Searches the whole file and not just ENTITIES, so a bad number that reached another section
    // would be found too.
    for (const std::string& l : file) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
}

TEST(EntityRecords, EmptyObjectAcceptsNoDrawing)
{
    // Constructed without a path. The calls below must simply return, and the test passes if none
    // of them crashes.
    CDXFDrawing d;
    d.Line(0, 0, 1, 1);
    d.Circle(0, 0, 1);
    d.Text(0, 0, "a", 0, 4, 0);
    d.BeginBlock("B");
    d.Point(1, 1);
    d.EndBlock();
    d.InsertBlock("B", 0, 0);
    // The height is 0 here, unlike the 0.18 of a drawing constructed with a path.
    EXPECT_EQ(d.GetTextHeight(), 0.0);
}

TEST(EntityRecords, NothingDrawnWritesSixLines)
{
    Lines file;
    DrawEntities(1, [](CDXFDrawing&) {}, &file);
    // Section keeps the framing lines, so an empty section is three pairs: its start, its name and
    // its end.
    EXPECT_EQ(dxftest::Section(file, "ENTITIES"), (Lines{"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC"}));
}
}  // namespace
