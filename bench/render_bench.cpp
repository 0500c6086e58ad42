// The renderer's benchmark: a DXF file to a picture, or W1 drawn in memory and rendered before it is
// written. Prints the median wall time of the render call in milliseconds and the memory it took.
//   bench_render file DRAWING.dxf PICTURE [REPS]     the default sheet and scale, 150 dpi
//   bench_render lines COUNT PICTURE                 W1, A3 across, fitted, 150 dpi
#include "workload.h"

#include <DXFRender.h>
#include <dxfdrawing.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

double Now()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident set now and at its peak, in megabytes.
double ResidentMb()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

double PeakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct LineVisitor
{
    CDXFDrawing& drawing;
    void Layer(int index) { drawing.SetCurrentLayer(bench::kLayerNames[index]); }
    void Line(double x1, double y1, double x2, double y2) { drawing.Line(x1, y1, x2, y2); }
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "file") == 0) {
        DXFRenderOptions o;
        o.dpi = 150;
        int reps = argc > 4 ? std::atoi(argv[4]) : 5;
        std::vector<double> times;
        for (int r = 0; r < reps; ++r) {
            double t0 = Now();
            if (!DXFRenderFile(argv[2], argv[3], o))
                return 1;
            times.push_back(Now() - t0);
        }
        std::sort(times.begin(), times.end());
        std::printf("render_ms %.1f peak_mb %.1f\n", times[times.size() / 2], PeakMb());
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "lines") == 0) {
        long count = std::atol(argv[2]);
        std::string dxf = std::string(argv[3]) + ".dxf";
        CDXFDrawing drawing(dxf.c_str(), bench::kLayerNames[0], bench::kLayerColors[0], 1);
        drawing.DXFWillBeDrawn(0);
        for (int k = 1; k < bench::kLayers; ++k)
            drawing.AddLayer(bench::kLayerNames[k], bench::kLayerColors[k]);
        LineVisitor v{drawing};
        bench::RunLines(v, count);
        double before = ResidentMb();
        DXFRenderOptions o;
        o.paper = DXFPaper::A3;
        o.unitsPerMm = 0;
        o.dpi = 150;
        double t0 = Now();
        if (!DXFRenderDrawing(drawing, argv[3], o))
            return 1;
        double ms = Now() - t0;
        // A3 at 150 dpi is 2480 x 1754 pixels of four bytes.
        std::printf("render_ms %.1f drawing_mb %.1f peak_mb %.1f picture_mb %.1f\n", ms, before, PeakMb(),
                    2480.0 * 1754.0 * 4 / 1048576.0);
        return 0;
    }
    std::fprintf(stderr, "usage: %s file DRAWING.dxf PICTURE [REPS] | lines COUNT PICTURE\n", argv[0]);
    return 2;
}
