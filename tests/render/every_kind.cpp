// Writes the drawing of every entity kind and renders it as it stands, before it is written:
//   render_every_kind DRAWING.dxf PICTURE.png UNITS_PER_MM MARGIN_MM DPI
#include "DXFRender.h"
#include "EveryKind.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 6)
        return 2;
    CDXFDrawing d(argv[1], "0", 7, 1);
    rendertest::DrawEveryKind(d);
    DXFRenderOptions o;
    o.unitsPerMm = std::atof(argv[3]);
    o.marginMm = std::atof(argv[4]);
    o.dpi = std::atof(argv[5]);
    return DXFRenderDrawing(d, argv[2], o) ? 0 : 1;
}
