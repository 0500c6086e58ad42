// A drawing with every entity kind, in a block and outside, in both versions, read by other programs.
#include "TestSupport.h"

#include "entities/CDXFMText.h"
#include "interface/CDXFDrawingInternals.h"

#include <gtest/gtest.h>

namespace {

void DrawEveryKind(CDXFDrawing& d)
{
    d.AddLayer("Parts", 3);
    d.AddLineType(5, 1.0);
    CArray<double, double> zigzag;
    for (double v : {0.0, 0.0, 5.0, 5.0, 10.0, 0.0, 15.0, 5.0})
        zigzag.Add(v);
    CArray<double, double> triangle;
    for (double v : {20.0, 0.0, 30.0, 0.0, 25.0, 8.0})
        triangle.Add(v);
    for (int inBlock = 0; inBlock < 2; ++inBlock) {
        if (inBlock) {
            d.SetCurrentLayer("Parts");
            d.BeginBlock("Every kind");
        }
        d.SetCurrentLineType(inBlock ? 5 : 0);
        d.SetCurrentColor(inBlock ? 1 : 7);
        d.Line(0, 0, 10, 5);
        d.Point(12, 3);
        d.Solid(0, 10, 4, 10, 0, 14, 4, 14);
        d.Circle(10, 20, 5);
        d.Arc(0, 40, 10, 30, 0, 90);
        d.Arc(20, 40, 30, 36, 45, 300);
        d.Ellipse(0, 4, 10, 0);
        d.Ellipse(40, 10, 44, 0);  // taller than wide
        d.Polyline(zigzag, 0);
        d.Polygon(triangle);
        d.Rectangle(0, 60, 20, 50);
        d.Text(10, 5, 0.5, "abcd", 1, 1, 0);
        d.Text(0, 0, 1, "abc", 2, 4, 90);
        d.Text(30, 30, "\xA3\xF3\xBF\xBA", 0, 3, 30);
        d.Text(30, 40, 1, "odd codes", 5, 2, 0);
        CDXFMText* mtext = new CDXFMText("12.5", 50, 20, 0.25, 30, "STANDARD");
        mtext->SetColor(2);
        CDXFDrawingInternals::Place(d, mtext);
        if (inBlock)
            d.EndBlock();
    }
    d.InsertBlock("Every kind", 100, 0);
}

class Readers : public ::testing::TestWithParam<int>
{
};

TEST_P(Readers, DrawingWithEveryKindLoadsAndRenders)
{
    std::string path = dxftest::TempPath("every_kind_" + std::to_string(GetParam()) + ".dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, GetParam());
        DrawEveryKind(d);
    }
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
    dxftest::ReaderResult render = dxftest::LibreCadRender(path);
    EXPECT_TRUE(render.ok) << render.output;
}

INSTANTIATE_TEST_SUITE_P(BothVersions, Readers, ::testing::Values(1, 0));
}  // namespace
