// A drawing with every kind of entity the library writes, on a page of about 220 by 150 units, for the
// renderer's tests.
#pragma once

#include "dxfdrawing.h"

namespace rendertest {

inline void DrawEveryKind(CDXFDrawing& d)
{
    d.AddLayer("THIN", 8);
    d.AddLayer("HEAVY", 3);
    d.AddLineType(2, 10.0);
    d.AddStyle("ISO", 7);
    d.SetCurrentLayer("HEAVY");
    d.SetCurrentColor(256);
    d.Rectangle(0, 0, 220, 150);
    d.SetCurrentLayer("THIN");
    d.Line(10, 10, 60, 40);
    d.SetCurrentLineType(2);
    d.Line(10, 40, 60, 10);
    d.SetCurrentLineType(0);
    // A row of points close enough to read as one mark on a picture.
    for (int k = 0; k < 20; ++k)
        d.Point(62 + 0.4 * k, 12);
    d.Solid(70, 10, 90, 10, 70, 25, 90, 25);
    d.Circle(110, 20, 10);
    d.Arc(125, 10, 145, 30, 0, 180);
    d.Ellipse(150, 10, 180, 30);
    CArray<double, double> open;
    for (double v : {10.0, 50.0, 30.0, 70.0, 50.0, 50.0, 70.0, 70.0})
        open.Add(v);
    d.Polyline(open, 0);
    // Hatched shapes: pattern lines in a polygon, a circle and an ellipse, and a solid fill.
    d.SetCurrentHatch(31, 1.0);
    d.SetCurrentHatchColor(8);
    CArray<double, double> polygon;
    for (double v : {80.0, 50.0, 120.0, 50.0, 120.0, 80.0, 100.0, 90.0, 80.0, 80.0})
        polygon.Add(v);
    d.Polygon(polygon);
    d.SetCurrentHatch(19, 4.0);
    d.Circle(140, 70, 12);
    d.SetCurrentHatch(1, 2.0);
    d.Ellipse(160, 55, 200, 85);
    d.SetCurrentHatch(98, 1.0);
    d.Rectangle(185, 10, 205, 30);
    d.SetCurrentHatch(0, 1.0);
    // Texts: every justification, a rotation, the special codes and Polish letters.
    d.SetTextHeight(4);
    d.Text(10, 100, "Left baseline", 0, 0, 0);
    d.Text(110, 100, "Centre %%c12", 1, 0, 0);
    d.Text(210, 100, "Right 45%%d", 2, 0, 0);
    d.Text(10, 115, "Bottom \xA3\xF3" "d\x9F", 0, 1, 0);
    d.Text(110, 115, "Middle %%p0.5", 4, 0, 0);
    d.Text(210, 115, "Top Zb\xEF", 2, 3, 0);
    d.Text(5, 60, "Rotated", 0, 0, 90);
    d.SetCurrentStyle("Symbol");
    d.Text(150, 135, "{", 0, 0, 0);
    d.SetCurrentStyle("ISO");
    d.Text(155, 135, "12 kotwy", 0, 0, 0);
    // A block and its inserts, and dimension lines (their blocks hold lines, arrows and a multi-line text).
    d.BeginBlock("MARK");
    d.Circle(0, 0, 3);
    d.Line(-3, 0, 3, 0);
    d.EndBlock();
    d.InsertBlock("MARK", 20, 135);
    d.InsertBlock("MARK", 40, 135);
    d.DimensionLine("60", 10, 125, 70, 125, 1, 8, 3, 1.5, 2.5, 256, 0);
    d.DimensionLine("", 80, 125, 130, 125, 1, 8, 3, 1.5, 2.5, 256, 0);
}

}  // namespace rendertest
