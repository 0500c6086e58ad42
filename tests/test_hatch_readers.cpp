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
    dxftest::ReaderResult render = dxftest::LibreCadRender(path);
    EXPECT_TRUE(render.ok) << render.output;
}

INSTANTIATE_TEST_SUITE_P(BothVersions, HatchReaders, ::testing::Values(1, 0));
}  // namespace
