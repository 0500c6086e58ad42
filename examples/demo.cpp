// The smallest host: one drawing with a few shapes, written to out/demo.dxf.
#include "dxfdrawing.h"

#include <cstdio>
#include <sys/stat.h>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/demo.dxf";
    if (argc <= 1)
        mkdir("out", 0777);
    {
        CDXFDrawing drawing(path, "RAMA", 7, 1);
        drawing.AddLayer("OSIE", 1);
        drawing.Rectangle(0, 100, 150, 0);
        drawing.Line(0, 0, 150, 100);
        drawing.Circle(75, 50, 20);
        drawing.Text(75, 105, 5.0, "Rysunek przyk\xB3""adowy", 1, 4, 0);
    }  // the file is written here, when the drawing goes
    std::printf("%s\n", path);
    return 0;
}
