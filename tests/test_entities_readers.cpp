// A drawing with every entity kind, in a block and outside, in both versions, read by other programs.
#include "TestSupport.h"

#include "entities/CDXFMText.h"
#include "interface/CDXFDrawingInternals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// Draws the same set twice, first straight into the drawing and then inside a block, and ends with
// an insertion, so that a reader also has to resolve the block. The layer and line type come first
// because the second pass makes both of them current.
void DrawEveryKind(CDXFDrawing& d)
{
    d.AddLayer("Parts", 3);
    d.AddLineType(5, 1.0);
    CArray<double, double> zigzag;
    // Polyline and Polygon take one flat list of alternating x and y, so these eight numbers are
    // the points (0, 0), (5, 5), (10, 0) and (15, 5).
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
        CDXFDrawingInternals::Place<CDXFMText>(d, 2, "12.5", 50, 20, 0.25, 30, "STANDARD");
        if (inBlock)
            d.EndBlock();
    }
    // Placed 100 to the right, so that the inserted copy does not cover the entities drawn
    // directly.
    d.InsertBlock("Every kind", 100, 0);
}

// The parameter is the version given to the drawing's constructor.
class Readers : public ::testing::TestWithParam<int>
{
};

TEST_P(Readers, DrawingWithEveryKindLoadsAndRenders)
{
    // The version is part of the name so that the two instances never write the same file, even
    // when they run at once.
    std::string path = dxftest::TempPath("every_kind_" + std::to_string(GetParam()) + ".dxf");
    {
        // The inner scope destroys the drawing, which completes the file, before a reader opens
        // it.
        CDXFDrawing d(path.c_str(), "L1", 7, GetParam());
        DrawEveryKind(d);
    }
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult render = dxftest::LibreCadRender(path);
    EXPECT_TRUE(render.ok) << render.output;
}

INSTANTIATE_TEST_SUITE_P(BothVersions, Readers, ::testing::Values(1, 0));

// The curve a box and two angles describe is c + ((x2 - x1) / 2 cos t, (y1 - y2) / 2 sin t) from the start to
// the end angle. Every written ELLIPSE must have 0 < ratio <= 1 and, read back by ezdxf, pass through the same
// points counter-clockwise: in the described order, or backwards where one side of the box runs backwards.
TEST(EllipseReaders, EveryCornerOrderWritesAValidEllipseThroughTheSamePoints)
{
    struct Box
    {
        double left, top, right, bottom;
    };
    // The half-axes are 5 and 2 for the first box, 2 and 5 for the second. The second would give a
    // ratio of 2.5 if its horizontal axis were taken as the major one; swapping the axes gives
    // 0.4.
    const Box boxes[] = {{2, 8, 12, 4}, {2, 14, 6, 4}};  // wide, tall
    struct Angles
    {
        double start, end;  // both 0 and 360: a full Ellipse call
    };
    const Angles angles[] = {{0, 360}, {0, 90}, {30, 300}, {200, 350}, {-45, 45}, {100, 170}};
    constexpr int kPoints = 9;
    constexpr double kPi = 3.141592653589793;

    struct Expected
    {
        double x1, y1, x2, y2, start, end;
    };
    std::vector<Expected> drawn;
    std::string path = dxftest::TempPath("ellipse_points.dxf");
    {
        CDXFDrawing d(path.c_str(), "L1", 7, 1);
        for (const Box& b : boxes) {
            // The four orders give the half-widths and half-heights the signs ++, --, +- and -+,
            // so the last two run backwards.
            const double corners[4][4] = {{b.left, b.top, b.right, b.bottom}, {b.right, b.bottom, b.left, b.top},
                                          {b.left, b.bottom, b.right, b.top}, {b.right, b.top, b.left, b.bottom}};
            for (const auto& c : corners) {
                for (const Angles& a : angles) {
                    if (a.start == 0 && a.end == 360)
                        d.Ellipse(c[0], c[1], c[2], c[3]);
                    else
                        d.Arc(c[0], c[1], c[2], c[3], a.start, a.end);
                    // Recorded in drawing order, because the reader's output lines are matched to
                    // these entries by position alone.
                    drawn.push_back({c[0], c[1], c[2], c[3], a.start, a.end});
                }
            }
        }
    }
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(path);
    EXPECT_TRUE(audit.ok) << audit.output;
    dxftest::ReaderResult read = dxftest::EzdxfEllipsePoints(path, kPoints);
    ASSERT_TRUE(read.ok) << read.output;

    std::istringstream lines(read.output);
    std::string line;
    size_t i = 0;
    for (; std::getline(lines, line) && i < drawn.size(); ++i) {
        const Expected& e = drawn[i];
        SCOPED_TRACE("box (" + std::to_string(e.x1) + ", " + std::to_string(e.y1) + ")-(" + std::to_string(e.x2) +
                     ", " + std::to_string(e.y2) + "), " + std::to_string(e.start) + " to " + std::to_string(e.end));
        std::istringstream values(line);
        double ratio = 0;
        // Each line holds the ratio, then kPoints pairs of x and y.
        values >> ratio;
        EXPECT_GT(ratio, 0.0);
        EXPECT_LE(ratio, 1.0);
        const double cx = (e.x1 + e.x2) / 2, cy = (e.y1 + e.y2) / 2, a = (e.x2 - e.x1) / 2, b = (e.y1 - e.y2) / 2;
        const bool full = e.start == 0 && e.end == 360;
        // One negative half-axis mirrors the curve, while two only turn it by 180 degrees. For (2,
        // 4)-(12, 8), a = 5 and b = -2, so 0 to 90 degrees leads from (12, 6) down to (7, 4),
        // which is clockwise.
        const bool backwards = (a < 0) != (b < 0);
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (int k = 0; k < kPoints; ++k) {
            // A pair missing from the line leaves (0, 0), which lies on none of these curves, so
            // the checks below fail.
            double x = 0, y = 0;
            values >> x >> y;
            minX = std::fmin(minX, x), maxX = std::fmax(maxX, x), minY = std::fmin(minY, y), maxY = std::fmax(maxY, y);
            if (full) {
                // A full ellipse may start anywhere: each point lies on the curve.
                EXPECT_NEAR(std::pow((x - cx) / a, 2) + std::pow((y - cy) / b, 2), 1.0, 1e-6) << "point " << k;
                continue;
            }
            // Backwards, the first point read belongs to the end angle: for 30 to 300, k = 0 gives
            // step 8 and t = 300 degrees.
            int step = backwards ? kPoints - 1 - k : k;
            double t = (e.start + (e.end - e.start) * step / (kPoints - 1)) * kPi / 180;
            EXPECT_NEAR(x, cx + a * std::cos(t), 1e-5) << "point " << k;
            EXPECT_NEAR(y, cy + b * std::sin(t), 1e-5) << "point " << k;
        }
        if (full) {
            // The curve check alone would accept nine equal points or a partial arc. Nine samples
            // over a full turn are 45 degrees apart and, begun at an axis end, touch all four
            // extremes, so their spread must equal the box.
            EXPECT_NEAR(maxX - minX, std::fabs(2 * a), 1e-6);
            EXPECT_NEAR(maxY - minY, std::fabs(2 * b), 1e-6);
        }
    }
    // Fewer lines than drawn curves end the loop early, and the count shows it.
    EXPECT_EQ(i, drawn.size()) << read.output;
}
}  // namespace
