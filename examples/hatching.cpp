// Tutorial 4: hatching. Writes out/hatching.dxf.
//
// While a hatch pattern is current, every closed shape (Circle, Ellipse, Polygon, Rectangle) is followed
// by a HATCH of its outline. HatchPolyline hatches an area without drawing its outline. The patterns come
// from a built-in library of 98, chosen by number (docs/hatch-gallery.png shows them all); 98 is a solid
// fill and 0 switches hatching off. The scale multiplies the pattern's spacing.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/hatching.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "0", 7, 1);
    drawing.AddLayer("KRESKOWANIE", 8);
    drawing.SetCurrentHatchColor(8);     // hatches in grey, the outlines stay in the current colour

    // A concrete section: pattern 19 (CONC).
    drawing.SetCurrentHatch(19, 4.0);
    drawing.Rectangle(0, 0, 30, 50);

    // A brick wall: pattern 56 (RBBRICKS, running bond).
    drawing.SetCurrentHatch(56, 1.0);
    drawing.Rectangle(40, 0, 65, 50);

    // Steel in section: pattern 1 (ANSI31, lines at 45 degrees), on a polygon given as x, y pairs.
    drawing.SetCurrentHatch(1, 3.0);
    CArray<double, double> angle;        // an angle profile L 100 x 100 x 10, in cm
    for (double v : {75.0, 0.0, 85.0, 0.0, 85.0, 1.0, 76.0, 1.0, 76.0, 10.0, 75.0, 10.0})
        angle.Add(v);
    drawing.Polygon(angle);

    // Bars as filled circles: solid fill.
    drawing.SetCurrentHatch(98, 1.0);
    drawing.SetCurrentHatchColor(7);
    for (double x : {5.0, 15.0, 25.0})
        drawing.Circle(x, 5, 1.0);

    // Earth under the section, hatched on its own layer without an outline: pattern 32 (EARTH2).
    drawing.SetCurrentHatch(32, 8.0);
    drawing.SetCurrentHatchColor(8);
    drawing.SetCurrentLayer("KRESKOWANIE");
    CArray<double, double> ground;
    for (double v : {-10.0, -10.0, 90.0, -10.0, 90.0, -2.0, -10.0, -2.0})
        ground.Add(v);
    drawing.HatchPolyline(ground);
    drawing.SetCurrentLayer("0");
    drawing.Line(-10, -2, 90, -2);

    // Hatching off: this ellipse has only its outline.
    drawing.SetCurrentHatch(0, 1.0);
    drawing.Ellipse(75, 50, 95, 35);     // top-left and bottom-right corners of its box

    std::printf("%s\n", path);
    return 0;
}
