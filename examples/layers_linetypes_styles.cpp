// Tutorial 2: layers, line types, text styles and colours. Writes out/layers_linetypes_styles.dxf.
//
// The drawing keeps current attributes (layer, line type, colour, text style, text height). Every entity
// is stamped with them when it is drawn; changing them later affects only what is drawn afterwards.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/layers_linetypes_styles.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "KONTUR", 7, 1);  // "KONTUR" is the first and current layer

    // Layers: a name and a colour index. A name already present is skipped (names are case-sensitive).
    drawing.AddLayer("OSIE", 1);        // red
    drawing.AddLayer("UKRYTE", 5);      // blue
    drawing.AddLayer("OPISY", 3);       // green

    // Line types come from a built-in library of 32, chosen by number, with a scale for the dashes.
    // 0 CONTINUOUS, 1 BYLAYER and 2 BYBLOCK are always there; a type must be added before it is used.
    drawing.AddLineType(6, 2.0);        // CENTER, dashes twice as long
    drawing.AddLineType(21, 2.0);       // HIDDEN

    // Colour 256 means "by layer": entities then show their layer's colour.
    drawing.SetCurrentColor(256);

    // An outline on the first layer, continuous.
    drawing.Rectangle(0, 0, 100, 60);

    // Axes: on their layer, dash-dot.
    drawing.SetCurrentLayer("OSIE");
    drawing.SetCurrentLineType(6);
    drawing.Line(-10, 30, 110, 30);
    drawing.Line(50, -10, 50, 70);

    // A hidden edge: dashed, and drawn in an explicit colour (yellow) instead of the layer's.
    drawing.SetCurrentLayer("UKRYTE");
    drawing.SetCurrentLineType(21);
    drawing.SetCurrentColor(2);
    drawing.Rectangle(20, 10, 80, 50);
    drawing.SetCurrentLineType(0);       // back to CONTINUOUS
    drawing.SetCurrentColor(256);

    // Text styles: a name and a font number of the built-in list (6 to 22). Every drawing already has
    // "STANDARD" and "Symbol". The default height applies to the Text calls without a height.
    drawing.AddStyle("OPISY", 21);       // font txt.SHX
    drawing.SetCurrentLayer("OPISY");
    drawing.SetCurrentStyle("OPISY");
    drawing.SetTextHeight(3.5);
    drawing.Text(0, 65, "Warstwy, rodzaje linii i style", 0, 4, 0);
    drawing.Text(100, -6, "o\x9C"" pozioma", 2, 3, 0);            // right-aligned, top at the point
    drawing.Text(55, 2, 2.5, "o\x9C"" pionowa", 0, 4, 90);        // explicit height, turned by 90 degrees

    std::printf("%s\n", path);
    return 0;
}   // the drawing is destroyed here, and the file written
