// Tutorial 3: block definitions and their insertion. Writes out/blocks_inserts.dxf.
//
// Everything drawn between BeginBlock and EndBlock goes into the block instead of the drawing. The
// block's base point is the lowest-left corner of what was drawn into it, and an insert places that
// corner at the insertion point. Inserts have no scale or rotation.
#include "dxfdrawing.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "out/blocks_inserts.dxf";
    if (argc <= 1)
        std::filesystem::create_directory("out");

    CDXFDrawing drawing(path, "SLUPY", 7, 1);
    drawing.AddLayer("OSIE", 1);
    drawing.AddLineType(6, 3.0);

    // A column of 40 x 40 with its cross: drawn from (0, 0), so the base point is (0, 0). Members take
    // the layer that is current at BeginBlock.
    drawing.BeginBlock("SLUP_40x40");
    drawing.Rectangle(0, 0, 40, 40);
    drawing.Line(0, 0, 40, 40);
    drawing.Line(0, 40, 40, 0);
    drawing.EndBlock();

    // A grid of axes every 600, and a column on each crossing: the insert point is the column's corner,
    // so it is the crossing minus half the column.
    drawing.SetCurrentLayer("OSIE");
    drawing.SetCurrentLineType(6);
    for (int i = 0; i < 4; ++i)
        drawing.Line(i * 600.0, -200, i * 600.0, 800);
    for (int j = 0; j < 2; ++j)
        drawing.Line(-200, j * 600.0, 2000, j * 600.0);
    drawing.SetCurrentLineType(0);

    drawing.SetCurrentLayer("SLUPY");
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
            drawing.InsertBlock("SLUP_40x40", i * 600.0 - 20, j * 600.0 - 20);

    // Inserts carry the layer and colour current when they are made.
    drawing.SetCurrentColor(1);
    drawing.InsertBlock("SLUP_40x40", 880, 280);

    drawing.Text(-200, 850, 60.0, "Uk\xB3""ad s\xB3up\xF3w: jeden blok, dziewi\xEA\xE6 wstawie\xF1", 0, 4, 0);

    std::printf("%s\n", path);
    return 0;
}
