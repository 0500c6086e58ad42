// Every pattern of the library on every boundary kind, in a block and outside, in both versions, read by
// other programs.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void HatchEverything(CDXFDrawing& d)
{
    d.AddLayer("Hatches", 3);
    d.SetCurrentHatchColor(5);
    for (long index = 1; index <= 98; ++index) {
        double x = static_cast<double>((index - 1) % 10) * 60.0, y = static_cast<double>((index - 1) / 10) * -60.0;
        // Scales near 1 for the small patterns, finer for the brick-sized ones, so that every file stays light.
        d.SetCurrentHatch(index, index >= 9 && index <= 82 ? 0.25 : 1.0);
        d.Rectangle(x, y, x + 10, y + 10);
        d.Circle(x + 17, y + 5, 5);
        d.Ellipse(x + 24, y + 10, x + 40, y);
        CArray<double, double> triangle;
        for (double v : {x + 42, y, x + 52, y, x + 47, y + 10})
            triangle.Add(v);
        d.Polygon(triangle);
        CArray<double, double> strip;
        for (double v : {x, y + 12, x + 52, y + 12, x + 52, y + 16, x, y + 16})
            strip.Add(v);
        d.HatchPolyline(strip);
    }
    d.SetCurrentLayer("Hatches");
    d.BeginBlock("Hatched");
    d.SetCurrentHatch(81, 0.25);
    d.Circle(0, 0, 4);
    d.SetCurrentHatch(98, 1.0);
    d.Ellipse(5, 2, 9, -2);
    d.EndBlock();
    d.InsertBlock("Hatched", -100, 0);
}

class HatchReaders : public ::testing::TestWithParam<int>
{
};

TEST_P(HatchReaders, EveryPatternOnEveryBoundaryLoadsAndRenders)
{
    std::string path = dxftest::TempPath("every_hatch_" + std::to_string(GetParam()) + ".dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, GetParam());
        HatchEverything(d);
    }
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult render = dxftest::LibreCadRender(path);
    EXPECT_TRUE(render.ok) << render.output;
}

INSTANTIATE_TEST_SUITE_P(BothVersions, HatchReaders, ::testing::Values(1, 0));
}  // namespace

namespace {
// A hatched ellipse is filled over its whole box in ezdxf, whichever corner order and proportions it has.
TEST(HatchReaders, EllipseBoundaryCoversItsBox)
{
    DXF_SKIP_WITHOUT_READERS();
    const double boxes[][4] = {{0, 4, 10, 0}, {20, 10, 24, 0}, {40, 0, 50, 4}};
    std::string path = dxftest::TempPath("hatched_ellipses.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        d.SetCurrentHatch(98, 1.0);
        for (const auto& b : boxes)
            d.Ellipse(b[0], b[1], b[2], b[3]);
    }
    dxftest::ReaderResult read = dxftest::EzdxfHatchExtents(path);
    ASSERT_TRUE(read.ok) << read.output;
    EXPECT_EQ(read.output, "0.000000 0.000000 10.000000 4.000000\n"
                           "20.000000 0.000000 24.000000 10.000000\n"
                           "40.000000 0.000000 50.000000 4.000000\n");
}
}  // namespace
