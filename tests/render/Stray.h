// A drawing whose ink strays far past the box of its outline, which header extents would give: texts
// above and left of it in several justifications and rotations, a hatch without an outline, dimension
// lines far off, an arc bulging past its end points, an ellipse and a rotated insert.
#pragma once

#include "dxfdrawing.h"

namespace rendertest {

inline void DrawStray(CDXFDrawing& d)
{
    d.AddLayer("HEAVY", 3);
    d.SetCurrentLayer("HEAVY");
    d.Rectangle(0, 0, 100, 60);
    d.SetCurrentLayer("0");
    d.SetTextHeight(5);
    d.Text(50, 75, "Przekr\xF3j A-A", 1, 4, 0);        // centred on its baseline, above
    d.Text(-5, 60, "Top right", 2, 3, 0);              // hangs from the outline's top, left of it
    d.Text(-20, 30, "Obr\xF3" "cony", 1, 1, 90);       // rotated, further left
    d.Text(-8, 0, 4.0, "gj\xB9 30%%d", 2, 1, 30);       // descenders, turned, ending at the corner
    // A hatch without an outline, right of the outline.
    d.SetCurrentHatch(31, 20.0);
    CArray<double, double> area;
    for (double v : {120.0, 0.0, 160.0, 10.0, 150.0, 50.0, 125.0, 40.0})
        area.Add(v);
    d.HatchPolyline(area);
    d.SetCurrentHatch(0, 1.0);
    // Dimension lines far below and far right.
    d.DimensionLine("100", 0, 0, 100, 0, 0, 40, 3.5, 2, 3, 256, 0);
    d.DimensionLine("40", 160, 10, 160, 50, 0, 30, 3.5, 2, 3, 256, 0);
    // An arc from its right end over the top to its left one: its top is 20 above its end points.
    d.Arc(20, 40, 60, 0, 0, 180);
    d.Ellipse(60, 55, 95, 45);
    d.BeginBlock("ARROW");
    d.Line(0, 0, 20, 0);
    d.Line(20, 0, 15, 3);
    d.EndBlock();
    d.InsertBlock("ARROW", 80, 20);
}

}  // namespace rendertest
