// Linear dimensions: the anonymous block with its drawn parts, the DIMENSION that refers to it, the fit
// states and placements, the local frame in every direction, and the handles a dimension takes.
#include "TestSupport.h"

#include "writer/CDXFMessages.h"
#include "writer/CDXFWriter.h"
#include "entities/CDXFRotatedDimension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {
using Lines = std::vector<std::string>;
using Record = std::vector<std::string>;
using Draw = std::function<void(CDXFDrawing&)>;

// Each call draws a new file. In these tests version 1 gives the release 2000 groups, while 0 and
// 2 both give the release 14 ones, so a test that leaves out the version checks the release 2000
// form.
Lines DrawFile(const Draw& draw, int version = 1) { return dxftest::DrawnLines("dimension.dxf", draw, version); }
std::string Value(const Record& r, const std::string& code) { return dxftest::GroupValue(r, code); }

// Adds in decimal, so handle 103 and 7 give "110". The sum goes through std::stol, which throws on
// text without a number, so an empty handle ends the test with an exception rather than a wrong
// expectation.
std::string Plus(const std::string& handle, long n) { return std::to_string(std::stol(handle) + n); }

// Returns the records of the first block definition whose name starts with "*DMBLK", BLOCK to ENDBLK.
std::vector<Record> DimensionBlock(const Lines& file)
{
    std::vector<Record> all = dxftest::AllRecords(dxftest::SectionBody(file, "BLOCKS"));
    // A record is a flat list of code and value lines starting with "  0" and the type, so the
    // type is always at index 1. The rfind at position 0 is a prefix test: "*DMBLK103" matches
    // whatever number follows, while "*MODEL_SPACE" and a user's "B" are passed over.
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i][1] != "BLOCK" || Value(all[i], "  2").rfind("*DMBLK", 0) != 0)
            continue;
        size_t end = i;
        while (end < all.size() && all[end][1] != "ENDBLK")
            ++end;
        return std::vector<Record>(all.begin() + static_cast<long>(i), all.begin() + static_cast<long>(end + 1));
    }
    // Without a dimension block the result is empty, so callers that index into it check its size
    // first.
    return {};
}

// A written real without its padding and trailing zeros: " -1.200000" gives "-1.2", "  0.000000" gives "0".
std::string Short(const std::string& written)
{
    size_t first = written.find_first_not_of(' ');
    std::string v = first == std::string::npos ? "" : written.substr(first);
    // Zeros are cut only behind a decimal point, so "    64" stays "64" and " 10.000000" becomes
    // "10". The sign is kept: a written "-0.000000" gives "-0", which is why some expected points
    // below read "1.2,-0".
    if (v.find('.') != std::string::npos) {
        v.erase(v.find_last_not_of('0') + 1);
        if (!v.empty() && v.back() == '.')
            v.pop_back();
    }
    return v;
}

// Reads a point as x,y from two groups whose codes lie ten apart: code 10 reads " 10" and " 20",
// so "  9.700000" and " -1.000000" give "9.7,-1". The codes are padded to three places because
// they stand that way in the record. The z value is not looked at.
std::string At(const Record& r, int code)
{
    char x[16], y[16];
    std::snprintf(x, sizeof x, "%3d", code);
    std::snprintf(y, sizeof y, "%3d", code + 10);
    return Short(Value(r, x)) + "," + Short(Value(r, y));
}

// One line per drawn part, with the points as written: "LINE 0,0 0,-1.2".
std::string Summary(const Record& r)
{
    const std::string& type = r[1];
    if (type == "POINT")
        return "POINT " + At(r, 10);
    if (type == "LINE")
        return "LINE " + At(r, 10) + " " + At(r, 11);
    if (type == "SOLID")
        return "SOLID " + At(r, 10) + " " + At(r, 11) + " " + At(r, 12) + " " + At(r, 13);
    if (type == "MTEXT")
        return "MTEXT " + At(r, 10) + " dir " + At(r, 11);
    if (type == "DIMENSION")
        return "DIMENSION def " + At(r, 10) + " text " + At(r, 11) + " p1 " + At(r, 13) + " p2 " + At(r, 14) +
               " angle " + Short(Value(r, " 50"));
    // A part of any other type still yields a line, so an unexpected record in the block breaks
    // the comparison instead of going unseen.
    return type;
}

// The parts of the dimension block (without BLOCK and ENDBLK) and then the DIMENSION, summarised.
Lines Summaries(const Lines& file)
{
    Lines out;
    std::vector<Record> block = DimensionBlock(file);
    // Starts after BLOCK and stops before ENDBLK. Writing the bound as i + 1 < size also keeps an
    // empty block from wrapping the unsigned size around.
    for (size_t i = 1; i + 1 < block.size(); ++i)
        out.push_back(Summary(block[i]));
    for (const Record& r : dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES")))
        out.push_back(Summary(r));
    return out;
}

// The worked example: (0, 0) to (10, 0), text "100", side 0, offset 1, height 0.25, extension 0.2, arrow 0.3.
void WorkedExample(CDXFDrawing& d, int placement = 0, double x2 = 10)
{
    // With these sizes x2 alone picks the fit state under placement 0: 10 gives state 1, 1 gives
    // state 2 and 0.5 gives state 3. The 5 before the placement comes back as the MTEXT's colour
    // in group 62, whatever the current colour is.
    d.DimensionLine("100", 0, 0, x2, 0, 0, 1, 0.25, 0.2, 0.3, 5, placement);
}

// Colour 3 and line type 1 are set first to show where the current attributes go: the LINE records
// carry that line type, the SOLIDs say ByBlock, the DIMENSION says CONTINUOUS, and the POINT and
// MTEXT records have no line type group at all.
TEST(Dimension, WorkedExampleWritesItsBlockAndDimensionExactly)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.SetCurrentColor(3);
        d.SetCurrentLineType(1);
        WorkedExample(d);
    });
    std::vector<Record> block = DimensionBlock(file);
    // Ten records: BLOCK, two POINTs, two extension LINEs, two SOLIDs, the dimension LINE, the
    // MTEXT and ENDBLK. The check must stop the test here, because the lines below index into the
    // block.
    ASSERT_EQ(block.size(), 10u) << dxftest::Show(dxftest::SectionBody(file, "BLOCKS"));
    // The other handles are expected relative to the BLOCK's, up to H(9) for ENDBLK and H(10) for
    // the DIMENSION, so they don't depend on how many the tables took before. The 103 in the
    // block's name is absolute, since that handle is taken during the call and not while writing.
    const std::string h = dxftest::HandleOf(block[0]);
    auto H = [&](long n) { return Plus(h, n); };
    // The name is taken from the first extension line and then expected in all three LINE records.
    // Compared with itself it would pass with any value, so the two checks below make sure it is
    // neither missing nor the default.
    const std::string lineType = Value(block[3], "  6");
    EXPECT_FALSE(lineType.empty());
    EXPECT_NE(lineType, "CONTINUOUS");

    // The extension lines end at -1.2, the offset 1 plus the extension 0.2. Each arrow has its tip
    // on the dimension line at y -1 and its base 0.3 further in, 0.05 to either side; the third
    // and fourth corners are equal, which makes the SOLID a triangle. The dimension line joins the
    // two bases, from 0.3 to 9.7.
    const std::vector<Record> expected = {
        {"  0", "BLOCK", "  5", h, "100", "AcDbEntity", "  8", "L1", "100", "AcDbBlockBegin", "  2", "*DMBLK103",
         " 70", "    64", " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000", "  3", "*DMBLK103", "  1", ""},
        {"  0", "POINT", "  5", H(1), "100", "AcDbEntity", "  8", "L1", " 62", "     3", "100", "AcDbPoint",
         " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000"},
        {"  0", "POINT", "  5", H(2), "100", "AcDbEntity", "  8", "L1", " 62", "     3", "100", "AcDbPoint",
         " 10", " 10.000000", " 20", "  0.000000", " 30", "  0.000000"},
        {"  0", "LINE", "  5", H(3), "100", "AcDbEntity", "  8", "L1", "  6", lineType, " 62", "     3",
         "100", "AcDbLine", " 10", "  0.000000", " 20", "  0.000000", " 30", "  0.000000",
         " 11", "  0.000000", " 21", " -1.200000", " 31", "  0.000000"},
        {"  0", "LINE", "  5", H(4), "100", "AcDbEntity", "  8", "L1", "  6", lineType, " 62", "     3",
         "100", "AcDbLine", " 10", " 10.000000", " 20", "  0.000000", " 30", "  0.000000",
         " 11", " 10.000000", " 21", " -1.200000", " 31", "  0.000000"},
        {"  0", "SOLID", "  5", H(5), "100", "AcDbEntity", "  8", "L1", "  6", "ByBlock", " 62", "     3",
         "100", "AcDbTrace", " 10", "  0.000000", " 20", " -1.000000", " 30", "  0.000000",
         " 11", "  0.300000", " 21", " -0.950000", " 31", "  0.000000", " 12", "  0.300000", " 22", " -1.050000",
         " 32", "  0.000000", " 13", "  0.300000", " 23", " -1.050000", " 33", "  0.000000"},
        {"  0", "SOLID", "  5", H(6), "100", "AcDbEntity", "  8", "L1", "  6", "ByBlock", " 62", "     3",
         "100", "AcDbTrace", " 10", " 10.000000", " 20", " -1.000000", " 30", "  0.000000",
         " 11", "  9.700000", " 21", " -0.950000", " 31", "  0.000000", " 12", "  9.700000", " 22", " -1.050000",
         " 32", "  0.000000", " 13", "  9.700000", " 23", " -1.050000", " 33", "  0.000000"},
        {"  0", "LINE", "  5", H(7), "100", "AcDbEntity", "  8", "L1", "  6", lineType, " 62", "     3",
         "100", "AcDbLine", " 10", "  0.300000", " 20", " -1.000000", " 30", "  0.000000",
         " 11", "  9.700000", " 21", " -1.000000", " 31", "  0.000000"},
        {"  0", "MTEXT", "  5", H(8), "100", "AcDbEntity", "  8", "L1", " 62", "     5", "100", "AcDbMText",
         " 10", "  5.000000", " 20", " -0.770000", " 30", "  0.000000", " 40", "  0.250000", " 41", "  0.000000",
         " 71", "     5", " 72", "     1", "  1", "100", "  7", "STANDARD",
         " 11", "  1.000000", " 21", "  0.000000", " 31", "  0.000000", " 73", "     1", " 44", "  0.000000"},
        {"  0", "ENDBLK", "  5", H(9), "100", "AcDbEntity", "  8", "L1", "100", "AcDbBlockEnd"},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(block[i], expected[i]) << "record " << i << dxftest::Show(block[i]);
    EXPECT_EQ(dxftest::Records(dxftest::Section(file, "BLOCKS"), "BLOCK").size(), 3u) << "the two fixed ones and this";

    std::vector<Record> entities = dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES"));
    ASSERT_EQ(entities.size(), 1u);
    // The definition point 10,-1 is the second arrow's tip, and the text point is the MTEXT's
    // insertion point. In the DSTYLE list each 1070 naming a variable is followed by a pair with
    // its value; the call's height 0.25, extension 0.2 and arrow 0.3 return behind 140, 44 and 41.
    const Record expectedDimension = {
        "  0", "DIMENSION", "  5", H(10), "100", "AcDbEntity", "  8", "L1", "  6", "CONTINUOUS", " 62", "     3",
        "100", "AcDbDimension", "  2", "*DMBLK103",
        " 10", " 10.000000", " 20", " -1.000000", " 30", "  0.000000",
        " 11", "  5.000000", " 21", " -0.770000", " 31", "  0.000000",
        " 70", "    32", " 71", "     5", " 72", "     1", " 41", "  1.000000", " 42", "  0.000000",
        "  1", "100", "  3", "STANDARD",
        "100", "AcDbAlignedDimension",
        " 13", "  0.000000", " 23", "  0.000000", " 33", "  0.000000",
        " 14", " 10.000000", " 24", "  0.000000", " 34", "  0.000000",
        " 50", "  0.000000", "100", "AcDbRotatedDimension",
        "1001", "ACAD", "1000", "DSTYLE", "1002", "{",
        "1070", "    78", "1070", "     8",
        "1070", "   270", "1070", "     2",
        "1070", "   140", "1040", "  0.250000",
        "1070", "    74", "1070", "     0",
        "1070", "   172", "1070", "     1",
        "1070", "    73", "1070", "     0",
        "1070", "    77", "1070", "     1",
        "1070", "   147", "1040", "  0.000000",
        "1070", "    42", "1040", "  0.000000",
        "1070", "    44", "1040", "  0.200000",
        "1070", "    43", "1040", "  0.380000",
        "1070", "   141", "1040", "  0.090000",
        "1070", "    41", "1040", "  0.300000",
        "1070", "   273", "1070", "     2",
        "1070", "   274", "1070", "     2",
        "1070", "   143", "1040", "  1.000000",
        "1070", "   171", "1070", "     2",
        "1070", "   340", "1000", "101",
        "1002", "}",
    };
    EXPECT_EQ(entities[0], expectedDimension) << dxftest::Show(entities[0]);
}

TEST(Dimension, Release14LeavesOutTextLayoutGroupsAndTheTextStyleOverride)
{
    Lines r2000 = DrawFile([](CDXFDrawing& d) { WorkedExample(d); }, 1);
    for (int version : {0, 2}) {
        Lines r14 = DrawFile([](CDXFDrawing& d) { WorkedExample(d); }, version);
        Record dim2000 = dxftest::AllRecords(dxftest::SectionBody(r2000, "ENTITIES")).at(0);
        Record dim14 = dxftest::AllRecords(dxftest::SectionBody(r14, "ENTITIES")).at(0);
        // The same record with the release 2000 groups taken out (handles aside).
        Record expected;
        // Steps by pairs and compares only the code half, so group " 41" is dropped while the
        // override whose value reads "    41" stays. For the 340 override the extra step plus the
        // loop's own passes over two pairs, the 1070 naming it and the 1000 holding the handle.
        for (size_t i = 0; i + 1 < dim2000.size(); i += 2) {
            const std::string& code = dim2000[i];
            if (code == " 71" || code == " 72" || code == " 41" || code == " 42")
                continue;
            if (code == "1070" && dim2000[i + 1] == "   340") {
                i += 2;  // its value pair too
                continue;
            }
            expected.push_back(code);
            expected.push_back(code == "  5" ? dxftest::HandleOf(dim14) : dim2000[i + 1]);
        }
        EXPECT_EQ(dim14, expected) << "version " << version << dxftest::Show(dim14);

        std::vector<Record> block = DimensionBlock(r14);
        ASSERT_EQ(block.size(), 10u);
        // Index 8 is the MTEXT, the last part before ENDBLK. In release 2000 groups 73 and 44
        // would follow group 31.
        const Record& mtext = block[8];
        ASSERT_EQ(mtext[1], "MTEXT");
        EXPECT_EQ(Record(mtext.end() - 6, mtext.end()), (Record{" 11", "  1.000000", " 21", "  0.000000", " 31", "  0.000000"}))
            << "the release 14 MTEXT ends after group 31" << dxftest::Show(mtext);
    }
}

// A row lists only what the fit changes; the points and extension lines before the first SOLID
// depend on x2 alone and are built in the loop. The last part must be the MTEXT, because the test
// takes the DIMENSION's text point from it.
struct FitCase
{
    const char* name;
    double x2;      // P1 is (0, 0), P2 is (x2, 0)
    int placement;
    Lines parts;    // the drawn parts from the first SOLID on
};

TEST(Dimension, FitStatesAndPlacementsPutArrowsLinesAndTextWhereTheyBelong)
{
    // Arrows that point inwards from outside add a tail of two arrow lengths, so the line starts
    // at -0.6. State 2 draws it through to the other side; state 3 leaves the gap between the tips
    // undrawn. Text placed outside lengthens its stub by 0.75, to -1.35, and sits at -0.925; past
    // P2 this is mirrored, 0.5 + 0.925 = 1.425. Forcing state 1 on a length of 0.5 makes the
    // arrows overlap, so the line runs backwards from 0.3 to 0.2.
    const FitCase cases[] = {
        {"state 1, all inside", 10, 0,
         {"SOLID 0,-1 0.3,-0.95 0.3,-1.05 0.3,-1.05", "SOLID 10,-1 9.7,-0.95 9.7,-1.05 9.7,-1.05",
          "LINE 0.3,-1 9.7,-1", "MTEXT 5,-0.77 dir 1,0"}},
        {"state 2, arrows outside, one line through", 1, 0,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 1,-1 1.3,-0.95 1.3,-1.05 1.3,-1.05",
          "LINE -0.6,-1 1.6,-1", "MTEXT 0.5,-0.77 dir 1,0"}},
        {"state 3, two stubs, text in the middle", 0.5, 0,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 0.5,-1 0.8,-0.95 0.8,-1.05 0.8,-1.05",
          "LINE -0.6,-1 0,-1", "LINE 1.1,-1 0.5,-1", "MTEXT 0.25,-0.77 dir 1,0"}},
        {"placement 1 forces state 1 on a short dimension", 0.5, 1,
         {"SOLID 0,-1 0.3,-0.95 0.3,-1.05 0.3,-1.05", "SOLID 0.5,-1 0.2,-0.95 0.2,-1.05 0.2,-1.05",
          "LINE 0.3,-1 0.2,-1", "MTEXT 0.25,-0.77 dir 1,0"}},
        {"placement 2 in state 3 puts the text before P1", 0.5, 2,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 0.5,-1 0.8,-0.95 0.8,-1.05 0.8,-1.05",
          "LINE -1.35,-1 0,-1", "LINE 1.1,-1 0.5,-1", "MTEXT -0.925,-0.77 dir 1,0"}},
        {"placement 3 in state 3 puts the text past P2", 0.5, 3,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 0.5,-1 0.8,-0.95 0.8,-1.05 0.8,-1.05",
          "LINE -0.6,-1 0,-1", "LINE 1.85,-1 0.5,-1", "MTEXT 1.425,-0.77 dir 1,0"}},
        {"placement 4 in state 3 is placement 2", 0.5, 4,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 0.5,-1 0.8,-0.95 0.8,-1.05 0.8,-1.05",
          "LINE -1.35,-1 0,-1", "LINE 1.1,-1 0.5,-1", "MTEXT -0.925,-0.77 dir 1,0"}},
        {"placement 2 in state 2 keeps the text in the middle", 1, 2,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 1,-1 1.3,-0.95 1.3,-1.05 1.3,-1.05",
          "LINE -0.6,-1 1.6,-1", "MTEXT 0.5,-0.77 dir 1,0"}},
        {"placement 3 changes nothing when all fits", 10, 3,
         {"SOLID 0,-1 0.3,-0.95 0.3,-1.05 0.3,-1.05", "SOLID 10,-1 9.7,-0.95 9.7,-1.05 9.7,-1.05",
          "LINE 0.3,-1 9.7,-1", "MTEXT 5,-0.77 dir 1,0"}},
        {"placement 5 forces state 3 with the text before P1", 10, 5,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 10,-1 10.3,-0.95 10.3,-1.05 10.3,-1.05",
          "LINE -1.35,-1 0,-1", "LINE 10.6,-1 10,-1", "MTEXT -0.925,-0.77 dir 1,0"}},
        {"placement 6 forces state 3 with the text past P2", 10, 6,
         {"SOLID 0,-1 -0.3,-0.95 -0.3,-1.05 -0.3,-1.05", "SOLID 10,-1 10.3,-0.95 10.3,-1.05 10.3,-1.05",
          "LINE -0.6,-1 0,-1", "LINE 11.35,-1 10,-1", "MTEXT 10.925,-0.77 dir 1,0"}},
    };
    for (const FitCase& c : cases) {
        Lines file = DrawFile([&](CDXFDrawing& d) { WorkedExample(d, c.placement, c.x2); });
        Lines all = Summaries(file);
        const std::string p2 = Short(std::to_string(c.x2)) + ",0";
        Lines expected = {"POINT 0,0", "POINT " + p2, "LINE 0,0 0,-1.2", "LINE " + p2 + " " + Short(std::to_string(c.x2)) + ",-1.2"};
        expected.insert(expected.end(), c.parts.begin(), c.parts.end());
        // The DIMENSION takes its definition point from the second tip and its text point from the text.
        const std::string& mtext = c.parts.back();
        // Cuts the ",0" off P2 and puts it on the dimension line: "10,0" gives "10,-1". From
        // "MTEXT 5,-0.77 dir 1,0" it keeps what stands between the six characters of "MTEXT " and
        // " dir", that is "5,-0.77".
        expected.push_back("DIMENSION def " + p2.substr(0, p2.size() - 2) + ",-1 text " +
                           mtext.substr(6, mtext.find(" dir") - 6) + " p1 0,0 p2 " + p2 + " angle 0");
        EXPECT_EQ(all, expected) << c.name << dxftest::Show(all);
    }
}

struct DirectionCase
{
    const char* name;
    double x2, y2;  // P1 is (0, 0)
    long side;
    Lines parts;    // every drawn part and the DIMENSION
};

// Side 0 puts the dimension line to the right of the direction from P1 to P2, side 1 to the left.
// The text does not change sides with it: it stays 0.23 to the left of the dimension line, so
// going straight up it is at x 0.77 for side 0, between line and points, but at -1.23 for side 1,
// beyond the line.
TEST(Dimension, TheLocalFrameTurnsWithTheDirectionAndTheSide)
{
    // Every case is 10 long, so all are in state 1 and differ from the worked example only by the
    // turn and the side. At 30 degrees the right-hand normal is (0.5, -0.866025), which is the
    // first arrow's tip at offset 1.
    const double c30 = 10 * std::cos(30 * 3.141592653589793 / 180), s30 = 10 * std::sin(30 * 3.141592653589793 / 180);
    const double d135 = 10 * std::sqrt(0.5);
    const DirectionCase cases[] = {
        {"straight up, side 0: the dimension line lies to the right", 0, 10, 0,
         {"POINT 0,0", "POINT 0,10", "LINE 0,0 1.2,-0", "LINE 0,10 1.2,10",
          "SOLID 1,-0 0.95,0.3 1.05,0.3 1.05,0.3", "SOLID 1,10 0.95,9.7 1.05,9.7 1.05,9.7", "LINE 1,0.3 1,9.7",
          "MTEXT 0.77,5 dir 0,1", "DIMENSION def 1,10 text 0.77,5 p1 0,0 p2 0,10 angle 90"}},
        {"straight up, side 1: the dimension line lies to the left", 0, 10, 1,
         {"POINT 0,0", "POINT 0,10", "LINE 0,0 -1.2,0", "LINE 0,10 -1.2,10",
          "SOLID -1,0 -1.05,0.3 -0.95,0.3 -0.95,0.3", "SOLID -1,10 -1.05,9.7 -0.95,9.7 -0.95,9.7", "LINE -1,0.3 -1,9.7",
          "MTEXT -1.23,5 dir 0,1", "DIMENSION def -1,10 text -1.23,5 p1 0,0 p2 0,10 angle 90"}},
        {"rotated by 30 degrees", c30, s30, 0,
         {"POINT 0,0", "POINT 8.660254,5", "LINE 0,0 0.6,-1.03923", "LINE 8.660254,5 9.260254,3.96077",
          "SOLID 0.5,-0.866025 0.734808,-0.672724 0.784808,-0.759327 0.784808,-0.759327",
          "SOLID 9.160254,4.133975 8.875446,4.027276 8.925446,3.940673 8.925446,3.940673",
          "LINE 0.759808,-0.716025 8.900446,3.983975", "MTEXT 4.715127,1.83316 dir 0.866025,0.5",
          "DIMENSION def 9.160254,4.133975 text 4.715127,1.83316 p1 0,0 p2 8.660254,5 angle 30"}},
        {"rotated by 135 degrees", -d135, d135, 0,
         {"POINT 0,0", "POINT -7.071068,7.071068", "LINE 0,0 0.848528,0.848528",
          "LINE -7.071068,7.071068 -6.22254,7.919596",
          "SOLID 0.707107,0.707107 0.459619,0.883883 0.53033,0.954594 0.53033,0.954594",
          "SOLID -6.363961,7.778175 -6.187184,7.530687 -6.116474,7.601398 -6.116474,7.601398",
          "LINE 0.494975,0.919239 -6.151829,7.566043", "MTEXT -2.991062,4.080006 dir -0.707107,0.707107",
          "DIMENSION def -6.363961,7.778175 text -2.991062,4.080006 p1 0,0 p2 -7.071068,7.071068 angle 135"}},
    };
    for (const DirectionCase& c : cases) {
        Lines file = DrawFile([&](CDXFDrawing& d) { d.DimensionLine("100", 0, 0, c.x2, c.y2, c.side, 1, 0.25, 0.2, 0.3, 5, 0); });
        Lines all = Summaries(file);
        EXPECT_EQ(all, c.parts) << c.name << dxftest::Show(all);
    }
}

TEST(Dimension, TextThatConvertsToZeroCreatesNothingAndTakesNoHandle)
{
    // The inner braces destroy the drawing before its path is returned and read; nothing else here
    // finishes the file.
    const std::string empty = dxftest::ReadFile([] {
        std::string path = dxftest::TempPath("dimension_none.dxf");
        { CDXFDrawing d(path.c_str(), "L1", 7, 1); }
        return path;
    }());
    // The number at the start of the text decides, and no number counts as zero. A bare
    // std::strtod would not meet this list: it reads "0x1A" as 26 and accepts "inf" and "nan" as
    // values other than zero.
    const char* zeroTexts[] = {"", "abc", "0", "0.000", "-0", "  0", "+0e5", ".", "-.e1", "0x1A", "inf", "nan",
                               "1e-400" /* too small to hold */};
    for (const char* text : zeroTexts) {
        dxftest::MessageCapture messages;
        std::string path = dxftest::TempPath("dimension_zero.dxf");
        {
            CDXFDrawing d(path.c_str(), "L1", 7, 1);
            d.DimensionLine(text, 0, 0, 10, 0, 0, 1, 0.25, 0.2, 0.3, 5, 0);
            d.DimensionLine(text, 0, 0, std::nan(""), 0, 0, 1, 0.25, 0.2, 0.3, 5, 0);  // not even a message
        }
        // Equal contents also prove that no handle was taken, since one would shift the handles
        // written later. The NaN call leaves no message either, so the text has to be tested
        // before the coordinates.
        EXPECT_TRUE(dxftest::ReadFile(path) == empty) << "text \"" << text << "\"";
        EXPECT_TRUE(messages.Messages().empty()) << "text \"" << text << "\"";
    }
    // A text that starts with a number other than 0 is drawn and written as given.
    for (const char* text : {" 12 cm", "-3", ".5", "1e-3", "0.001", "1e999"}) {
        Lines file = DrawFile([&](CDXFDrawing& d) { d.DimensionLine(text, 0, 0, 10, 0, 0, 1, 0.25, 0.2, 0.3, 5, 0); });
        std::vector<Record> dims = dxftest::Records(dxftest::Section(file, "ENTITIES"), "DIMENSION");
        ASSERT_EQ(dims.size(), 1u) << "text \"" << text << "\"";
        // The text is written as it was given, with its leading space and unit, not as the number
        // read from it. "1e999" overflows a double but is still not zero, so it is drawn.
        EXPECT_EQ(Value(dims[0], "  1"), text);
    }
}

// Returns the first handle written in the TABLES section (the first one taken while writing).
std::string FirstTableHandle(const Lines& file)
{
    // Handles taken by drawing calls come before those taken while writing, so the distance of
    // this one from an empty drawing's tells how many the calls used.
    for (const Record& r : dxftest::AllRecords(dxftest::SectionBody(file, "TABLES")))
        if (!dxftest::HandleOf(r).empty())
            return dxftest::HandleOf(r);
    return "";
}

Lines BlockRecordNames(const Lines& file)
{
    Lines names;
    for (const Record& r : dxftest::Records(dxftest::Section(file, "TABLES"), "BLOCK_RECORD"))
        if (Value(r, "  2").rfind("*DMBLK", 0) == 0)
            names.push_back(Value(r, "  2"));
    return names;
}

TEST(Dimension, EachCallTakesOneHandleForItsBlockNameInCallOrder)
{
    Lines none = DrawFile([](CDXFDrawing&) {});
    Lines one = DrawFile([](CDXFDrawing& d) { WorkedExample(d); });
    EXPECT_EQ(FirstTableHandle(one), Plus(FirstTableHandle(none), 1));
    EXPECT_EQ(BlockRecordNames(one), (Lines{"*DMBLK103"}));

    // Style A takes 103, the first dimension 104, the zero text none, style B 105 and the second
    // dimension 106. That makes four handles, by which the first table handle moves.
    Lines mixed = DrawFile([](CDXFDrawing& d) {
        d.AddStyle("A", 6);
        WorkedExample(d);
        d.DimensionLine("0", 0, 0, 10, 0, 0, 1, 0.25, 0.2, 0.3, 5, 0);  // takes nothing
        d.AddStyle("B", 7);
        WorkedExample(d);
    });
    EXPECT_EQ(BlockRecordNames(mixed), (Lines{"*DMBLK104", "*DMBLK106"}));
    EXPECT_EQ(FirstTableHandle(mixed), Plus(FirstTableHandle(none), 4));
    std::vector<Record> dims = dxftest::Records(dxftest::Section(mixed, "ENTITIES"), "DIMENSION");
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(Value(dims[0], "  2"), "*DMBLK104");
    EXPECT_EQ(Value(dims[1], "  2"), "*DMBLK106");
}

TEST(Dimension, InsideAnOpenBlockDefinitionNothingGoesIntoTheDefinition)
{
    Lines file = DrawFile([](CDXFDrawing& d) {
        d.BeginBlock("B");
        d.Line(2, 3, 5, 1);
        d.SetCurrentLayer("Other");
        d.DimensionLine("100", -20, -20, -10, -20, 0, 1, 0.25, 0.2, 0.3, 5, 0);
        d.EndBlock();
    });
    std::vector<Record> blocks = dxftest::AllRecords(dxftest::SectionBody(file, "BLOCKS"));
    // The dimension's block is added at once, "B" only at EndBlock.
    Lines names;
    for (const Record& r : blocks)
        if (r[1] == "BLOCK")
            names.push_back(Value(r, "  2"));
    EXPECT_EQ(names, (Lines{"*MODEL_SPACE", "*PAPER_SPACE", "*DMBLK103", "B"}));
    std::vector<Record> dimBlock = DimensionBlock(file);
    ASSERT_EQ(dimBlock.size(), 10u);
    // The bound leaves out ENDBLK, so the layer is checked from the BLOCK record to the MTEXT.
    for (size_t i = 0; i + 1 < dimBlock.size(); ++i)
        EXPECT_EQ(Value(dimBlock[i], "  8"), "Other") << "record " << i << " takes the current layer";
    std::vector<Record> b;
    // Takes the three records from B's BLOCK on, with the bound keeping the copy inside the list.
    // They must be BLOCK, LINE and ENDBLK; anything the dimension had added to the definition
    // would push ENDBLK out of third place.
    for (size_t i = 0; i + 3 <= blocks.size(); ++i)
        if (blocks[i][1] == "BLOCK" && Value(blocks[i], "  2") == "B")
            b.assign(blocks.begin() + static_cast<long>(i), blocks.begin() + static_cast<long>(i + 3));
    ASSERT_EQ(b.size(), 3u);
    // The base point is the lowest x and y of the line from (2, 3) to (5, 1). The dimension lies
    // near (-20, -20), so it would have pulled this point down had it counted towards the
    // definition's extent.
    EXPECT_EQ(Value(b[0], " 10"), "  2.000000");
    EXPECT_EQ(Value(b[0], " 20"), "  1.000000");
    EXPECT_EQ(b[1][1], "LINE");
    EXPECT_EQ(b[2][1], "ENDBLK");

    std::vector<Record> entities = dxftest::AllRecords(dxftest::SectionBody(file, "ENTITIES"));
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0][1], "DIMENSION");
    EXPECT_EQ(Value(entities[0], "  8"), "Other");
}

TEST(Dimension, NonFiniteNumbersDrawNothingAndAreReportedOnce)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* name;
        double x1, x2, offset, height, extension, arrow;
    };
    // The last row passes only finite numbers, but its length of 2e308 is beyond a double's range
    // and becomes infinite. Checking the arguments alone is therefore not enough; the computed
    // distance has to be checked too.
    const Case cases[] = {
        {"NaN coordinate", 0, nan, 1, 0.25, 0.2, 0.3},
        {"infinite offset", 0, 10, inf, 0.25, 0.2, 0.3},
        {"NaN text height", 0, 10, 1, nan, 0.2, 0.3},
        {"infinite extension", 0, 10, 1, 0.25, -inf, 0.3},
        {"NaN arrow size", 0, 10, 1, 0.25, 0.2, nan},
        {"finite ends whose distance overflows", -1e308, 1e308, 1, 0.25, 0.2, 0.3},
    };
    Lines none = DrawFile([](CDXFDrawing&) {});
    for (const Case& c : cases) {
        dxftest::MessageCapture messages;
        Lines file = DrawFile([&](CDXFDrawing& d) {
            // The second, identical call shows that the message is not repeated within a drawing.
            for (int i = 0; i < 2; ++i)
                d.DimensionLine("100", c.x1, 0, c.x2, 0, 0, c.offset, c.height, c.extension, c.arrow, 5, 0);
        });
        // The whole file must match that of an empty drawing, handles included, so a call has to
        // be rejected before it takes the handle for its block name.
        EXPECT_EQ(file, none) << c.name;
        EXPECT_EQ(messages.Messages(), (Lines{DXFMessageText(DXFMessageId::NonFinite)})) << c.name;
    }
}

TEST(Dimension, TextStyleOverrideIsLeftOutOnlyForMinusOneOrRelease14)
{
    struct Case
    {
        int version;
        const char* handle;
        Lines pair;  // what stands between DIMALTD and the closing brace
    };
    const Case cases[] = {
        {1, "101", {"1070", "   340", "1000", "101"}},
        {1, "", {"1070", "   340", "1000", ""}},
        {1, "-1", {}},
        {0, "101", {}},
    };
    for (const Case& c : cases) {
        Lines lines = dxftest::WriterLines(c.version, [&](CDXFWriter& w) {
            CDXFRotatedDimension dim("7", "*B", 1, 2, 3, 4, 5, 6, 7, 8, "STANDARD", 12.5, 0.18, 0.18, 0.18, c.handle);
            dim.Write(w);
        });
        auto altd = std::find(lines.begin(), lines.end(), "   171");
        ASSERT_NE(altd, lines.end());
        // The iterator stands on the value "   171"; three lines on, past the 1070 and the value
        // that belongs to it, the text style pair would begin. The last two lines are the closing
        // 1002 and brace, so an omitted override leaves this range empty.
        Lines between(altd + 3, lines.end() - 2);
        EXPECT_EQ(between, c.pair) << "version " << c.version << " handle \"" << c.handle << "\"";
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{"1002", "}"}));
        // The sizes are written unchanged.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "  0.180000"), 3);
        EXPECT_EQ(Value(lines, " 50"), " 12.500000");
    }
}

}  // namespace
