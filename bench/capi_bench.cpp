// The workloads through the C interface (dxfdrawing_c.h), the same calls as dxfdrawing_bench.cpp makes
// through the C++ one, so that the files are the same byte for byte: prog W1|W2|W3|W4|KL|...|KI COUNT FILE.
// The workload's generator is C++; every call into the library is a dxf_ function.
#include "workload.h"

#include <dxfdrawing_c.h>

#include <cstdio>

namespace {

struct CApiVisitor
{
    dxf_drawing* drawing;

    // By its text, as a host names a layer.
    void Layer(int index) { dxf_set_current_layer(drawing, bench::kLayerNames[index]); }
    void Line(double x1, double y1, double x2, double y2) { dxf_line(drawing, x1, y1, x2, y2); }
    void Circle(double x, double y, double r) { dxf_circle(drawing, x, y, r); }
    void Arc(double x1, double y1, double x2, double y2, double start, double end)
    {
        dxf_arc(drawing, x1, y1, x2, y2, start, end);
    }
    void Polyline(const double* xy, int vertices) { dxf_polyline(drawing, xy, static_cast<size_t>(vertices), 1); }
    void Text(double x, double y, double height, int text)
    {
        dxf_text_sized(drawing, x, y, height, bench::kTextStrings[text], 0, 4, 0);
    }
    void Insert(int block, double x, double y) { dxf_insert_block(drawing, bench::kBlockNames[block], x, y); }
    void BeginBlock(int block) { dxf_begin_block(drawing, bench::kBlockNames[block]); }
    void EndBlock() { dxf_end_block(drawing); }
};

}  // namespace

int main(int argc, char** argv)
{
    bench::Args args;
    if (!bench::ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: %s W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE\n", argv[0]);
        return 2;
    }
    dxf_drawing* drawing = dxf_drawing_new(args.file, bench::kLayerNames[0], static_cast<int>(bench::kLayerColors[0]), 1);
    if (!drawing)
        return 1;
    for (int k = 1; k < bench::kLayers; ++k)
        dxf_add_layer(drawing, bench::kLayerNames[k], static_cast<int>(bench::kLayerColors[k]));
    CApiVisitor v{drawing};
    if (args.workload == '1')
        bench::RunLines(v, args.count, args.layerRun);
    else
        bench::RunMixed(v, args.count, args.Pattern());
    return dxf_drawing_close(drawing) == 0 ? 0 : 1;
}
