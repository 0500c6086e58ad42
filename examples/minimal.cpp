// Tutorial 1: the smallest drawing. Writes out/minimal.dxf (or the path given as the first argument).
//
// A drawing is one object: its constructor creates the file, the drawing calls collect entities in
// memory, and its destructor writes the whole file in one pass. Nothing is written before that.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/minimal.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    {
        // File name, the first layer and its colour index (7: white on screen, black on paper), and the
        // version: 1 writes release 2000 ("AC1015"), any other value release 14 ("AC1014").
        CDXFDrawing drawing(path, "0", 7, 1);

        // Coordinates are drawing units; here 1 unit = 1 mm. Angles are degrees, counter-clockwise.
        drawing.Rectangle(0, 0, 120, 80);         // two opposite corners
        drawing.Line(0, 0, 120, 80);
        drawing.Circle(60, 40, 25);               // centre and radius
        drawing.Arc(80, 75, 110, 45, 0, 90);      // in the square box (80, 75)-(110, 45), from 0 to 90 degrees

        // Text: position, height, the text (code page 1250 bytes), horizontal 1 = centred, vertical 4 =
        // on the baseline, rotation in degrees. "\xB3" is the letter l with stroke.
        drawing.Text(60, 85, 5.0, "Pierwszy rysunek \xB3uku", 1, 4, 0);
    }   // <- the file is written here, when the drawing goes out of scope

    std::printf("%s\n", path);
    return 0;
}
