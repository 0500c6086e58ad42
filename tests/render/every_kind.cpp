// Writes a test drawing and renders it as it stands, before it is written, with the default options
// (a resolution aside), and prints where it went as dxfrender --placement does:
//   render_every_kind every|stray DRAWING.dxf PICTURE.png DPI
#include "DXFRender.h"
#include "EveryKind.h"
#include "Stray.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    CDXFDrawing d(argv[2], "0", 7, 1);
    if (std::strcmp(argv[1], "stray") == 0)
        rendertest::DrawStray(d);
    else
        rendertest::DrawEveryKind(d);
    DXFRenderOptions o;
    o.dpi = std::atof(argv[4]);
    DXFRenderPlacement p;
    if (!DXFRenderDrawing(d, argv[3], o, &p))
        return 1;
    std::printf("placement %.17g %.17g %.17g %.17g %.17g box %.17g %.17g %.17g %.17g pen %g own %d\n", p.widthMm, p.heightMm,
                p.unitsPerMm, p.left, p.bottom, p.x0, p.y0, p.x1, p.y1, p.penMm, p.ownSheet ? 1 : 0);
    return 0;
}
