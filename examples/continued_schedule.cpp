// Tutorial 7: a reinforcement schedule longer than its room, continued in parts side by side, and the summary
// of its steel under it, continued the same way. Writes out/continued_schedule.dxf.
//
// The plan of the schedule says which rows fit a room of a height (NextPart) and draws each part
// (DrawPart): every part has the whole heading, the parts after the first are titled with " (cd.)", and the
// last one alone ends with the totals. examples/python/continued_schedule.py draws the same file.
#include "dxfdrawing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/continued_schedule.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "TABELE", 7, 1);
    // The tables are drawn in centimetres, as the schedules are: readers print the drawing at its size.
    drawing.SetUnits(5);
    // The bars of a beam B-1: six diameters of B500SP, wider than the standard four columns, and St0S
    // stirrups; the marks are those of the drawing ("12a" among them).
    const double ribbed[] = {8, 10, 12, 16, 20, 25};
    for (int i = 0; i < 36; ++i) {
        const bool stirrup = i % 4 == 3;
        const double diameter = stirrup ? (i % 8 == 3 ? 6 : 8) : ribbed[i % 6];
        const std::string mark = i == 11 ? "12a" : std::to_string(i + 1);
        drawing.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100 + 15 * i, 2 + i % 5, stirrup ? "St0S" : "B500SP",
                                                     mark.c_str());
    }
    CDXFReinforcementOptions options;
    options.wideGroups = true;
    options.element = "B-1";
    drawing.WprowadzOpcjeWykazuStaliZbrojeniowej(options);

    // The schedule for 2 identical beams, in rooms 16 units high, 1 unit apart (at s = 1).
    const double s = 1.0, room = 16, summaryRoom = 6;
    const CDXFReinforcementPlan plan = drawing.PlanWykazuStaliZbrojeniowej(1, 2);
    double x = 0, tallest = 0;
    int parts = 0;
    for (int first = 1; first > 0; ++parts) {
        const CDXFSchedulePart part = plan.NextPart(first, s, room);
        if (!part.totals && part.last < part.first)
            return 1;  // not even the heading and one row fit the room
        const CDXFDoublePoint size = plan.DrawPart(drawing, x, 0, "C30/37", s, part);
        // The sizes are multiplied by s once more: the part is size / s wide on the drawing.
        x += size.x / s + s;
        tallest = std::max(tallest, size.y);
        first = part.totals ? 0 : part.last + 1;
    }

    // The summary of the beam's steel under the schedule, in rooms of 6 units.
    CDXFReinforcementSummary summary;
    summary.Add(plan);
    const double y = -tallest / s - 2 * s;
    x = 0;
    for (int first = 1; first > 0;) {
        const CDXFSchedulePart part = summary.NextPart(first, s, summaryRoom);
        if (!part.totals && part.last < part.first)
            return 1;
        x += summary.DrawPart(drawing, x, y, s, part).x / s + s;
        first = part.totals ? 0 : part.last + 1;
    }

    std::printf("%s (%d parts of the schedule)\n", path, parts);
    return 0;
}
