// HEADER section: the whole template for both releases, and the values that come from the drawing.
#include "TestSupport.h"

#include "document/CDXFBlocksSection.h"
#include "writer/CDXFContext.h"
#include "document/CDXFDocument.h"
#include "document/CDXFHeaderSection.h"
#include "writer/CDXFWriter.h"
#include "entities/CDXFBlock.h"

#include <algorithm>
#include <cstdio>
#include <memory>

using dxftest::DataLines;
using dxftest::SameLines;

namespace {

// Returns the value groups of one header variable: the lines after its "  9"/name pair up to the next "  9" or "  0".
std::vector<std::string> Variable(const std::vector<std::string>& header, const std::string& name)
{
    // The section alternates group code and value, so a step of two keeps i on codes and a value
    // is never mistaken for one. The bound i + 1 makes sure the name after a code exists.
    for (size_t i = 0; i + 1 < header.size(); i += 2) {
        if (header[i] == "  9" && header[i + 1] == name) {
            // i + 2 skips the "  9" line and the name. From there j also moves in whole pairs and
            // becomes the end of the returned range, so the list must hold an even number of
            // lines.
            size_t j = i + 2;
            while (j < header.size() && header[j] != "  9" && header[j] != "  0")
                j += 2;
            return std::vector<std::string>(header.begin() + static_cast<long>(i + 2), header.begin() + static_cast<long>(j));
        }
    }
    // An absent variable gives an empty list rather than a failure, which the unit test below uses
    // to show that release 14 has no $INSUNITS.
    return {};
}

struct VersionCase
{
    int version;
    // Name of the data file that holds the expected HEADER lines.
    const char* data;
    // Number of "  9" lines expected in that data file.
    long variables;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the text for the
// parameter instead of its raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "version " << c.version; }

class HeaderOfEmptyDrawing : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(HeaderOfEmptyDrawing, IsTheWholeTemplateByteForByte)
{
    const VersionCase& c = GetParam();
    std::vector<std::string> expected = DataLines(c.data);
    // This checks the data file and not the output: a template that lost or gained variables is
    // reported by its count before the comparison.
    EXPECT_EQ(c.variables, std::count(expected.begin(), expected.end(), std::string("  9")));
    EXPECT_TRUE(SameLines(dxftest::Section(dxftest::EmptyDrawingLines(c.version), "HEADER"), expected));
}

// Only flag 1 selects release 2000; every other value writes release 14.
INSTANTIATE_TEST_SUITE_P(Versions, HeaderOfEmptyDrawing,
                         ::testing::Values(VersionCase{1, "header_r2000.txt", 197}, VersionCase{0, "header_r14.txt", 152},
                                           VersionCase{2, "header_r14.txt", 152}, VersionCase{-1, "header_r14.txt", 152}));

TEST(Header, WritesTheExtentsAndTheHandleSeedItIsGiven)
{
    // The section is written on its own, without a document, so the extents and seed can only come
    // from the two setters.
    CDXFHeaderSection header;
    header.SetExtents(-12.5, 3.0, 1.7e300, 0.25);
    header.SetHandleSeed(1234567);
    std::vector<std::string> lines = dxftest::WriterLines(1, [&](CDXFWriter& w) { header.Write(w); });

    // Coordinates are padded to ten characters with six decimals: -12.5 fills the width exactly,
    // 3.0 gets two leading spaces. The third pair, Z, is zero.
    std::vector<std::string> min = {" 10", "-12.500000", " 20", "  3.000000", " 30", "  0.000000"};
    // 1.7e300 takes 301 digits, a point, six decimals and the terminating null, 309 characters in
    // all, so 400 is enough.
    char huge[400];
    std::snprintf(huge, sizeof huge, "%10lf", 1.7e300);  // all 301 digits, as printf writes them
    std::vector<std::string> max = {" 10", huge, " 20", "  0.250000", " 30", "  0.000000"};
    EXPECT_EQ(min, Variable(lines, "$EXTMIN"));
    EXPECT_EQ(max, Variable(lines, "$EXTMAX"));
    EXPECT_EQ(min, Variable(lines, "$PEXTMIN"));
    EXPECT_EQ(max, Variable(lines, "$PEXTMAX"));
    // The seed is padded to six characters, as "   240" is below; seven digits show that a longer
    // one is written whole.
    EXPECT_EQ((std::vector<std::string>{"  5", "1234567"}), Variable(lines, "$HANDSEED"));
}

// An entity that stands only for its box; it writes nothing.
class BoxOnly : public CDXFEntity
{
public:
    BoxOnly(double x1, double y1, double x2, double y2) : m_box{x1, y1, x2, y2} {}
    CDXFBox GetBox() const override { return m_box; }

private:
    CDXFBox m_box;
};

struct ExtentsCase
{
    const char* name;
    std::vector<CDXFBox> entities;
    std::vector<int> blockMembers;  // entities held by each block definition
    int extraLayers;
    // Full value groups, codes and padding included, in the form Variable returns them.
    std::vector<std::string> extMin, extMax, handSeed;
};

void PrintTo(const ExtentsCase& c, std::ostream* os) { *os << c.name; }

class HeaderOfDocument : public ::testing::TestWithParam<ExtentsCase>
{
};

TEST_P(HeaderOfDocument, TakesExtentsFromTheEntitiesAndCountsTheSeed)
{
    const ExtentsCase& c = GetParam();
    // The document is built inside the callback because it needs the writer's context.
    std::vector<std::string> lines = dxftest::WriterLines(0, [&](CDXFWriter& w) {
        CDXFDocument doc(w.Context(), "RYSUNEK", 7);
        for (const CDXFBox& b : c.entities)
            doc.EntityStore().Add<BoxOnly>(b.minX, b.minY, b.maxX, b.maxY);
        int n = 0;
        for (int members : c.blockMembers) {
            // Blocks are named B0, B1 and so on. A single character is added to '0', so a case can
            // hold at most ten blocks; the layer names below have the same limit.
            auto block = std::make_unique<CDXFBlock>(CString("B") + CString(static_cast<char>('0' + n++)), 0, 0);
            // These boxes are far larger than those of the drawn entities, so a member that leaked
            // into the extents would change both corners.
            for (int i = 0; i < members; ++i)
                block->Members().Add<BoxOnly>(-1000, -1000, 1000, 1000);
            // The members are added before this line because the move leaves the local pointer
            // null.
            doc.AddBlock(std::move(block));
        }
        for (int i = 0; i < c.extraLayers; ++i)
            doc.AddLayer(CString("L") + CString(static_cast<char>('0' + i)), 1);
        doc.Write(w);
    });
    std::vector<std::string> header = dxftest::Section(lines, "HEADER");
    EXPECT_EQ(c.extMin, Variable(header, "$EXTMIN"));
    EXPECT_EQ(c.extMax, Variable(header, "$EXTMAX"));
    EXPECT_EQ(c.extMin, Variable(header, "$PEXTMIN"));
    EXPECT_EQ(c.extMax, Variable(header, "$PEXTMAX"));
    // For the case with blocks of 3, 0 and 2 members: 238 + 1 entity + 2 x 5 members + 2 layers =
    // 251.
    EXPECT_EQ(c.handSeed, Variable(header, "$HANDSEED"));
}

std::vector<std::string> Point(const char* x, const char* y) { return {" 10", x, " 20", y, " 30", "  0.000000"}; }
// The value must carry its padding to six characters, since the lines are compared as text.
std::vector<std::string> Seed(const char* value) { return {"  5", value}; }

// Seed: 238 + entities + 2 x block members + layers (the constructor's layer and "0" make two).
INSTANTIATE_TEST_SUITE_P(
    Rules, HeaderOfDocument,
    ::testing::Values(
        ExtentsCase{"nothing_drawn", {}, {}, 0, Point("  0.000000", "  0.000000"), Point("  0.000000", "  0.000000"), Seed("   240")},
        ExtentsCase{"one_box", {{1, 2, 3, 5}}, {}, 0, Point("  1.000000", "  2.000000"), Point("  3.000000", "  5.000000"), Seed("   241")},
        ExtentsCase{"two_boxes", {{10, 10, 20, 12}, {15, 11, 30, 14}}, {}, 0, Point(" 10.000000", " 10.000000"),
                    Point(" 30.000000", " 14.000000"), Seed("   242")},
        ExtentsCase{"all_negative", {{-5, -7, -1, -2}}, {}, 0, Point(" -5.000000", " -7.000000"), Point(" -1.000000", " -2.000000"),
                    Seed("   241")},
        ExtentsCase{"blocks_count_twice_but_not_in_extents", {{1, 2, 3, 5}}, {3, 0, 2}, 0, Point("  1.000000", "  2.000000"),
                    Point("  3.000000", "  5.000000"), Seed("   251")},
        ExtentsCase{"layers_count_once", {}, {}, 3, Point("  0.000000", "  0.000000"), Point("  0.000000", "  0.000000"),
                    Seed("   243")}),
    [](const ::testing::TestParamInfo<ExtentsCase>& info) { return std::string(info.param.name); });

TEST(Header, CountsOnlyTheLayersTheDrawingAdds)
{
    std::string path = dxftest::TempPath("layers.dxf");
    {
        // The inner scope destroys the drawing before its file is read; no other call here
        // finishes the file.
        CDXFDrawing drawing(path.c_str(), "RYSUNEK", 7, 1);
        drawing.AddLayer("WALLS", 1);
        drawing.AddLayer("WALLS", 3);  // already there: not added
        drawing.AddLayer("Walls", 3);  // the same by case: not added either
        drawing.AddLayer("Osie", 3);
        drawing.AddLayer("RYSUNEK", 2);
        // Selecting an unknown layer does not add it; otherwise the seed would be one higher.
        drawing.SetCurrentLayer("ELSEWHERE");
        drawing.SetCurrentColor(1);
        drawing.SetTextHeight(5);
    }
    std::vector<std::string> header = dxftest::Section(dxftest::FileLines(path), "HEADER");
    // 238 + 4 layers: "0", RYSUNEK, WALLS and Osie.
    EXPECT_EQ(Seed("   242"), Variable(header, "$HANDSEED"));
    // The current settings of the drawing never reach the header.
    EXPECT_EQ((std::vector<std::string>{"  8", "0"}), Variable(header, "$CLAYER"));
    EXPECT_EQ((std::vector<std::string>{" 62", "   256"}), Variable(header, "$CECOLOR"));
    EXPECT_EQ((std::vector<std::string>{" 40", "  0.200000"}), Variable(header, "$TEXTSIZE"));
}

}  // namespace

namespace {

// The drawing's unit is the one variable a host sets; release 14 has no $INSUNITS, and a code the format
// does not know keeps the one before.
TEST(Header, TheDrawingsUnitIsInsunitsOfRelease2000Alone)
{
    struct Case
    {
        int version;
        // Codes passed to SetUnits in this order. In {6, -1, 21} the last two are refused, so 6
        // stays.
        std::vector<long> set;
        long got;
        // Empty where the variable must be missing from the header.
        std::vector<std::string> written;
    } cases[] = {
        {1, {}, 0, {" 70", "     0"}},
        {1, {5}, 5, {" 70", "     5"}},
        {1, {6, -1, 21}, 6, {" 70", "     6"}},
        {0, {5}, 5, {}},
    };
    for (const Case& c : cases) {
        std::string path = dxftest::TempPath("header_units.dxf");
        {
            CDXFDrawing d(path.c_str(), "0", 7, c.version);
            for (long u : c.set)
                d.SetUnits(u);
            // The drawing reports the unit in release 14 too, although the file leaves it out.
            EXPECT_EQ(d.GetUnits(), c.got);
        }
        std::vector<std::string> header = dxftest::Section(dxftest::FileLines(path), "HEADER");
        EXPECT_EQ(Variable(header, "$INSUNITS"), c.written) << "version " << c.version;
    }
}

}  // namespace
