// The built-in hatch pattern library: names, sizes, the entries given line by line, and the rules every
// pattern line keeps so that it tiles.
#include "entities/CDXFHatchPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A pattern line in pattern-file notation: angle; base x, y; delta along, delta across; dashes.
struct Notation
{
    // The base is in drawing axes, while along and across are measured in the line's own
    // direction. In the dashes a positive length is drawn, a negative one is a gap and 0 is a dot;
    // an empty list means an unbroken line.
    double angle, x, y, along, across;
    std::vector<double> dashes;
};

struct Listed
{
    // The number passed to the pattern's constructor, counted from 1.
    long index;
    const char* name;
    std::vector<Notation> lines;
};

// The entries whose lines are fixed, typed from their definitions rather than taken from the library.
const Listed kListed[] = {
    {1, "ANSI31", {{45, 0, 0, 0, 0.125, {}}}},
    {2, "ANSI32", {{45, 0, 0, 0, 0.375, {}}, {45, 0.176776695, 0, 0, 0.375, {}}}},
    {3, "ANSI33", {{45, 0, 0, 0, 0.25, {}}, {45, 0.176776695, 0, 0, 0.25, {0.125, -0.0625}}}},
    {4, "ANSI34", {{45, 0, 0, 0, 0.75, {}}, {45, 0.176776695, 0, 0, 0.75, {}}, {45, 0.353553391, 0, 0, 0.75, {}},
                   {45, 0.530330086, 0, 0, 0.75, {}}}},
    {5, "ANSI35", {{45, 0, 0, 0, 0.25, {}}, {45, 0.176776695, 0, 0, 0.25, {0.3125, -0.0625, 0, -0.0625}}}},
    {6, "ANSI36", {{45, 0, 0, 0.21875, 0.125, {0.3125, -0.0625, 0, -0.0625}}}},
    {7, "ANSI37", {{45, 0, 0, 0, 0.125, {}}, {135, 0, 0, 0, 0.125, {}}}},
    {8, "ANSI38", {{45, 0, 0, 0, 0.125, {}}, {135, 0, 0, 0.25, 0.125, {0.3125, -0.1875}}}},
    {9, "2X2BRIKC", {{0, 0, 0, 8, 8, {7.625, -0.375, 3.625, -0.375, 3.625, -0.375}},
                     {0, 0, 3.625, 8, 8, {7.625, -8.375}},
                     {0, 0, 4, 8, 8, {7.625, -8.375}},
                     {0, 0, 7.625, 8, 8, {7.625, -0.375, 3.625, -0.375, 3.625, -0.375}},
                     {90, 0, 0, 8, 8, {3.625, -0.375, 3.625, -0.375, 7.625, -0.375}},
                     {90, 3.625, 8, 8, 8, {7.625, -8.375}},
                     {90, 4, 8, 8, 8, {7.625, -8.375}},
                     {90, 7.625, 0, 8, 8, {3.625, -0.375, 3.625, -0.375, 7.625, -0.375}}}},
    {21, "CROSS", {{45, -0.3535, 0, 0, 1, {0.5, -0.5}}, {135, 0, 0, 0, 1, {0.5, -0.5}}}},
    {64, "SQDOTS", {{0, 0, 0, 0, 1, {0, -1}}}},
    {83, "ICAD_ISO02W100", {{0, 0, 0, 0, 5, {12, -3}}}},
    {84, "ICAD_ISO03W100", {{0, 0, 0, 0, 5, {12, -18}}}},
    {85, "ICAD_ISO04W100", {{0, 0, 0, 0, 5, {24, -3, 0.5, -3}}}},
    {86, "ICAD_ISO05W100", {{0, 0, 0, 0, 5, {24, -3, 0.5, -3, 0.5, -3}}}},
    {87, "ICAD_ISO06W100", {{0, 0, 0, 0, 5, {24, -3, 0.5, -3, 0.5, -6.5}}, {0, 0, 0, 0, 5, {-34, 0.5, -3}}}},
    {88, "ICAD_ISO07W100", {{0, 0, 0, 0, 5, {0.5, -3}}}},
    {89, "ICAD_ISO08W100", {{0, 0, 0, 0, 5, {24, -3, 6, -3}}}},
    {90, "ICAD_ISO09W100", {{0, 0, 0, 0, 5, {24, -3, 6, -3, 6, -3}}}},
    {91, "ICAD_ISO10W100", {{0, 0, 0, 0, 5, {12, -3, 0.5, -3}}}},
    {92, "ICAD_ISO11W100", {{0, 0, 0, 0, 5, {12, -3, 12, -3, 0.5, -3}}}},
    {93, "ICAD_ISO12W100", {{0, 0, 0, 0, 5, {12, -3, 0.5, -3, 0.5, -3}}}},
    {94, "ICAD_ISO13W100", {{0, 0, 0, 0, 5, {12, -3, 12, -3, 0.5, -6.5}}, {0, 0, 0, 0, 5, {-33.5, 0.5, -3}}}},
    {95, "ICAD_ISO14W100", {{0, 0, 0, 0, 5, {12, -3, 0.5, -3, 0.5, -6.5}}, {0, 0, 0, 0, 5, {-22, 0.5, -3}}}},
    {96, "ICAD_ISO15W100", {{0, 0, 0, 0, 5, {12, -3, 12, -3, 0.5, -10}}, {0, 0, 0, 0, 5, {-33.5, 0.5, -3, 0.5, -3}}}},
    {97, "ICAD_ISO02W100", {{45, 0, 0, 0, 5, {12, -3}}}},
};

// Index 1 stands at position 0. ICAD_ISO02W100 occurs twice, at 83 and at 97, so a name does not
// identify an entry; the two differ in their angle.
const char* const kNames[] = {
    "ANSI31", "ANSI32", "ANSI33", "ANSI34", "ANSI35", "ANSI36", "ANSI37", "ANSI38", "2X2BRIKC", "2X2BRIKS",
    "ANCHORLK", "APPIAN2", "APPIANRN", "ASPHALT", "BOARD", "BOARDW", "BOARDWN", "CHECKERED", "CONC", "CONCRE",
    "CROSS", "CTYSQ6RN", "CTYSQ6ST", "CTYSQMK1", "CTYSQMK2", "CTYSQRN", "CTYSQST", "DBLHLNRN", "DBLHLNST",
    "DELTA", "DIAMONDS", "EARTH2", "EGYPT", "FBBRICKC", "FBBRICKS", "FINETTA", "GLASS", "GLB", "GRAVL1",
    "GROUT", "HLNBSK", "HLNHER", "HLNIST", "HLNPARQ", "HLNRN", "HLNST", "MBLOCKC", "MBLOCKS", "MRBLOCKC",
    "MRBLOCKS", "MSBLOCKC", "MSBLOCKS", "OCTAGON", "PLUS", "RBBRICKC", "RBBRICKS", "SBBRICKC", "SBBRICKS",
    "SCREEN", "SHAKES1", "SHAKES2", "SHINGLE1", "SPANTILE", "SQDOTS", "STIPPLE", "SUPERDCR", "TES36",
    "THREAD", "TRIDOTS", "TURFSTNE", "UNIDECOR", "UNIHER", "UNIPARQ", "UNIRN", "WAFFLE", "WATER", "WOOD1",
    "WOOD2", "WOOD3", "WOOD4", "WOOD8", "ZIGZAG", "ICAD_ISO02W100", "ICAD_ISO03W100", "ICAD_ISO04W100",
    "ICAD_ISO05W100", "ICAD_ISO06W100", "ICAD_ISO07W100", "ICAD_ISO08W100", "ICAD_ISO09W100",
    "ICAD_ISO10W100", "ICAD_ISO11W100", "ICAD_ISO12W100", "ICAD_ISO13W100", "ICAD_ISO14W100",
    "ICAD_ISO15W100", "ICAD_ISO02W100", "SOLID",
};

TEST(HatchLibrary, EveryIndexHasItsName)
{
    // Stops the build when the library and this list differ in length, which also keeps
    // kNames[index - 1] within the array.
    static_assert(sizeof kNames / sizeof kNames[0] == CDXFHatchPattern::kCount, "one name per index");
    for (long index = 1; index <= CDXFHatchPattern::kCount; ++index) {
        CDXFHatchPattern pattern(index);
        EXPECT_STREQ(pattern.GetName(), kNames[index - 1]) << index;
        EXPECT_EQ(pattern.GetIndex(), index);
    }
}

// 0 and 99 are the nearest indexes outside the library. GetIndex returns 0 for each of them and
// not the number passed in, so callers cannot tell one unknown index from another.
TEST(HatchLibrary, UnknownIndexGivesNoNameAndNoLines)
{
    for (long index : {0L, -1L, 99L, 100000L}) {
        CDXFHatchPattern pattern(index);
        EXPECT_STREQ(pattern.GetName(), "") << index;
        EXPECT_EQ(pattern.GetLineCount(), 0) << index;
        EXPECT_EQ(pattern.GetIndex(), 0) << index;
    }
}

TEST(HatchLibrary, SizesOfTheLibrary)
{
    int total = 0, largest = 0;
    for (long index = 1; index <= CDXFHatchPattern::kCount; ++index) {
        int count = CDXFHatchPattern(index).GetLineCount();
        total += count;
        // Index 81 is WOOD8. It is left out so that largest holds the runner-up, which must be
        // strictly smaller than 92.
        if (index != 81)
            largest = std::max(largest, count);
        // Compares two truth values, so it fails both when the solid fill has lines and when
        // another entry has none.
        EXPECT_EQ(count == 0, index == CDXFHatchPattern::kSolid) << index;
    }
    // The sum over the library catches a line lost or doubled in entries that kListed does not
    // spell out. Adding a pattern changes this number.
    EXPECT_EQ(total, 859);
    EXPECT_EQ(CDXFHatchPattern(81).GetLineCount(), 92);
    EXPECT_LT(largest, 92);  // WOOD8 is the largest pattern
}

// The step to the next line of a family is stored turned into drawing axes: along·cos − across·sin,
// along·sin + across·cos.
TEST(HatchLibrary, ListedEntriesHoldExactlyTheirLines)
{
    // For example, ANSI36 steps 0.21875 along and 0.125 across at 45 degrees, which is stored as
    // (0.21875 - 0.125) x 0.707107 = 0.066291 and (0.21875 + 0.125) x 0.707107 = 0.243068.
    for (const Listed& entry : kListed) {
        SCOPED_TRACE(entry.index);
        CDXFHatchPattern pattern(entry.index);
        EXPECT_STREQ(pattern.GetName(), entry.name);
        // Has to stop the test on a mismatch, because the loop below uses the library's line count
        // to index entry.lines.
        ASSERT_EQ(pattern.GetLineCount(), static_cast<int>(entry.lines.size()));
        for (int i = 0; i < pattern.GetLineCount(); ++i) {
            SCOPED_TRACE(i);
            const CDXFHatchPatternLine& line = pattern.GetLine(i);
            const Notation& n = entry.lines[static_cast<size_t>(i)];
            double a = n.angle * 3.141592653589793 / 180.0;
            EXPECT_EQ(line.angle, n.angle);
            // The base is compared as typed, since it is not turned with the angle.
            EXPECT_EQ(line.baseX, n.x);
            EXPECT_EQ(line.baseY, n.y);
            // Offsets come from sines and cosines, so they are allowed a few units in the last
            // place; angle, base and dashes must match exactly.
            EXPECT_DOUBLE_EQ(line.offsetX, n.along * std::cos(a) - n.across * std::sin(a));
            EXPECT_DOUBLE_EQ(line.offsetY, n.along * std::sin(a) + n.across * std::cos(a));
            // Takes just the first dashCount values, so whatever lies beyond them in the line does
            // not matter.
            EXPECT_EQ(std::vector<double>(line.dashes, line.dashes + line.dashCount), n.dashes);
        }
    }
}

TEST(HatchLibrary, StoredOffsetsOfTheWorkedExamples)
{
    // The pattern is a temporary that ends with this statement, while the reference is used
    // afterwards. GetLine must therefore return a line that does not live inside the pattern
    // object.
    const CDXFHatchPatternLine& ansi31 = CDXFHatchPattern(1).GetLine(0);
    EXPECT_DOUBLE_EQ(ansi31.offsetX, -0.0883883476483184);
    EXPECT_DOUBLE_EQ(ansi31.offsetY, 0.0883883476483184);
    EXPECT_DOUBLE_EQ(ansi31.offsetX, -0.125 * std::sin(3.141592653589793 / 4));
    const CDXFHatchPatternLine& iso45 = CDXFHatchPattern(97).GetLine(0);
    // The step of 5 across at 45 degrees is 5 x 0.70710678 on each axis. The expected value is
    // typed to seven decimals, hence the tolerance.
    EXPECT_NEAR(iso45.offsetX, -3.5355339, 1e-7);
    EXPECT_NEAR(iso45.offsetY, 3.5355339, 1e-7);
    // Entries 83 and 97 share name and dashes; the angle is what tells them apart.
    EXPECT_EQ(CDXFHatchPattern(83).GetLine(0).angle, 0.0);
    EXPECT_EQ(iso45.angle, 45.0);
}

// A family whose lines do not step across itself draws them all on one line, and a dash pattern that
// sums to nothing or has no dash draws nothing: readers loop forever or show nothing.
TEST(HatchLibrary, EveryLineTilesTheArea)
{
    for (long index = 1; index <= CDXFHatchPattern::kCount; ++index) {
        CDXFHatchPattern pattern(index);
        for (int i = 0; i < pattern.GetLineCount(); ++i) {
            SCOPED_TRACE(std::string(pattern.GetName()) + " line " + std::to_string(i));
            const CDXFHatchPatternLine& line = pattern.GetLine(i);
            double a = line.angle * 3.141592653589793 / 180.0;
            // Turns the stored offset back into the line's own axes and keeps the part across it.
            // For ANSI31 this is 0.707107 x 0.088388 + 0.707107 x 0.088388 = 0.125. Its sign only
            // tells the side, so the size alone is checked.
            double across = std::cos(a) * line.offsetY - std::sin(a) * line.offsetX;
            EXPECT_GT(std::fabs(across), 1e-6);
            ASSERT_GE(line.dashCount, 0);
            // Stops the test before the loop below could read past the end of the dashes.
            ASSERT_LE(line.dashCount, CDXFHatchPatternLine::kMaxDashes);
            // A line without dashes is unbroken, so it has no period to check.
            if (line.dashCount == 0)
                continue;
            double period = 0;
            bool draws = false;
            for (int k = 0; k < line.dashCount; ++k) {
                // Gaps are negative, so a plain sum would cancel: the dashes 0.5 and -0.5 of CROSS
                // add up to 0, although the period is 1.
                period += std::fabs(line.dashes[k]);
                // A zero counts as drawing because it is a dot. SQDOTS, with 0 and -1, has nothing
                // else to show.
                draws = draws || line.dashes[k] >= 0;
            }
            EXPECT_GT(period, 1e-6);
            EXPECT_TRUE(draws);
        }
    }
}
}  // namespace
