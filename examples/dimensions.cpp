// Tutorial 5: dimension lines. Writes out/dimensions.dxf.
//
// DimensionLine draws a whole linear dimension between two points: extension lines, arrowheads, the
// dimension line and the text you give, collected in a block of its own. The text must start with a
// number other than 0 (a text like "0" or "abc" draws nothing). The dimension runs along the line from the
// first point to the second, at any angle; it lies to the right of that direction, or to the left when
// side is 1. When the text and arrowheads do not fit between the points, they are put outside by
// themselves; placement chooses otherwise:
//   0 automatic, 1 everything inside, 2 or 4 text beyond the first point and 3 beyond the second when
//   nothing fits, 5 and 6 arrowheads outside with the text beyond the first or the second point.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

namespace {

// The sizes of every dimension of this drawing, in drawing units.
const double kTextHeight = 2.5, kExtension = 1.5, kArrow = 2.5;
const long kTextColor = 256;  // by layer

void Dimension(CDXFDrawing& d, const char* text, double x1, double y1, double x2, double y2, long side,
               double offset, int placement = 0)
{
    d.DimensionLine(text, x1, y1, x2, y2, side, offset, kTextHeight, kExtension, kArrow, kTextColor, placement);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/dimensions.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "KONTUR", 7, 1);
    drawing.AddLayer("WYMIARY", 5);

    // A plate of 200 x 120 with a notch of 10 at its top-right corner, drawn as a polygon.
    CArray<double, double> plate;
    for (double v : {0.0, 0.0, 200.0, 0.0, 200.0, 110.0, 190.0, 120.0, 0.0, 120.0})
        plate.Add(v);
    drawing.Polygon(plate);

    drawing.SetCurrentLayer("WYMIARY");
    drawing.SetCurrentColor(256);
    // Left to right: the dimension lies below (side 0); with side 1 it lies above.
    Dimension(drawing, "200", 0, 0, 200, 0, 0, 15);
    Dimension(drawing, "190", 0, 120, 190, 120, 1, 12);
    // A short one: 10 is too short for text and arrowheads, which go outside; placement 6 puts the text
    // beyond the second point.
    Dimension(drawing, "10", 190, 120, 200, 120, 1, 12, 6);
    // Upwards: to the right with side 0, to the left with side 1.
    Dimension(drawing, "110", 200, 0, 200, 110, 0, 15);
    Dimension(drawing, "120", 0, 0, 0, 120, 1, 15);
    // Along a slope: the dimension turns with it.
    Dimension(drawing, "14,1", 190, 120, 200, 110, 1, 10);
    // Placement 1 keeps everything inside however short the dimension is.
    drawing.SetCurrentLayer("KONTUR");
    drawing.Circle(60, 60, 15);
    drawing.SetCurrentLayer("WYMIARY");
    // The text must begin with its number: "%%c30" (a diameter sign first) would draw nothing.
    Dimension(drawing, "30", 45, 60, 75, 60, 1, 0, 1);

    std::printf("%s\n", path);
    return 0;
}
