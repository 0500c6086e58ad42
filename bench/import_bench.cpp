// The import against drawing the same lines: import_bench make FILE N writes a file of N lines on four
// layers; import_bench import FILE reads it into a drawing; import_bench draw N draws the N lines
// themselves, what the drawing holds of its own; import_bench empty does neither. Nothing is written by
// the last three, so that bench/import_run.py sees reading and holding alone.
#include "CDXFDrawing.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Lines(CDXFDrawing& d, long n)
{
    const char* layers[] = {"A", "B", "C", "D"};
    for (const char* l : layers)
        d.AddLayer(l, 1);
    for (long i = 0; i < n; ++i) {
        if (i % 250000 == 0)
            d.SetCurrentLayer(layers[(i / 250000) % 4]);
        double x = static_cast<double>(i % 1000), y = static_cast<double>(i / 1000);
        d.Line(x, y, x + 0.75, y + 0.5);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    std::string mode = argv[1];
    if (mode == "make" && argc == 4) {
        CDXFDrawing d(argv[2], "0", 7, 1);
        Lines(d, std::atol(argv[3]));
        return d.DXFClose();
    }
    CDXFDrawing d("/dev/null", "0", 7, 1);
    d.DXFWillBeDrawn(0);
    if (mode == "import" && argc == 3)
        return d.InsertFile(argv[2], "PLAN", 0, 0, 1, 0) ? 0 : 1;
    if (mode == "draw" && argc == 3)
        Lines(d, std::atol(argv[2]));
    else if (mode != "empty")
        return 2;
    return 0;
}
