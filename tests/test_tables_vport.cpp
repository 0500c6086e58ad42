// The VPORT table: the active viewport fitted by the write pass to the extents of what was drawn.
#include "test_tables_support.h"

using namespace tablestest;

namespace {

// Writes each small drawing in both versions and reads the single VPORT record back: groups 12 and
// 22 hold the centre of the extents, and group 40 the larger of their width and height. A line
// from 0,0 to 200,100 therefore gives centre 100,50 and height 200. Where the extents have no
// size, as for no entity or one point, the height is 1.
TEST(ViewportTable, ViewIsFittedToTheDrawingExtents)
{
    struct Case
    {
        const char* what;
        std::function<void(CDXFDrawing&)> calls;
        const char* centerX;
        const char* centerY;
        const char* height;
    };
    const std::vector<Case> cases = {
        {"empty drawing", {}, "  0.000000", "  0.000000", "  1.000000"},
        {"a single point", [](CDXFDrawing& d) { d.Point(3, 4); }, "  3.000000", "  4.000000", "  1.000000"},
        {"wider than high", [](CDXFDrawing& d) { d.Line(0, 0, 200, 100); }, "100.000000", " 50.000000", "200.000000"},
        {"higher than wide", [](CDXFDrawing& d) { d.Line(0, 0, 50, 120); }, " 25.000000", " 60.000000", "120.000000"},
        {"two lines", [](CDXFDrawing& d) {
             // The extents join both lines, x from 10 to 30 and y from 10 to 14, so the centre is
             // 20,12 and the height is the width, 20.
             d.Line(10, 10, 20, 12);
             d.Line(15, 11, 30, 14);
         }, " 20.000000", " 12.000000", " 20.000000"},
        {"a vertical line", [](CDXFDrawing& d) { d.Line(-5, -1, -5, 3); }, " -5.000000", "  1.000000", "  4.000000"},
    };
    for (int version : {1, 0}) {
        for (const Case& c : cases) {
            std::vector<Lines> records = TableRecords(WriteDrawing(version, c.calls), "VPORT");
            // Stops the test unless there is exactly one record, since records[0] is read next.
            ASSERT_EQ(records.size(), 1u) << c.what;
            EXPECT_EQ(Values(records[0], " 12"), (Lines{c.centerX})) << c.what;
            EXPECT_EQ(Values(records[0], " 22"), (Lines{c.centerY})) << c.what;
            EXPECT_EQ(Values(records[0], " 40"), (Lines{c.height})) << c.what;
        }
    }
}

}  // namespace
