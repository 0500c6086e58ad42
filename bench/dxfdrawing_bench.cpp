// The workloads through this library's public interface: prog W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE.
#include "workload.h"

#include <dxfdrawing.h>

#include <cstdio>

namespace {

struct DrawingVisitor
{
    CDXFDrawing& drawing;
    CString blocks[bench::kBlocks];
    CString texts[bench::kTexts];
    CArray<double, double> points;

    explicit DrawingVisitor(CDXFDrawing& d) : drawing(d)
    {
        for (int k = 0; k < bench::kBlocks; ++k)
            blocks[k] = bench::kBlockNames[k];
        for (int k = 0; k < bench::kTexts; ++k)
            texts[k] = bench::kTextStrings[k];
        points.SetSize(2 * bench::kPolylineVertices);
    }

    // By its text, as a host names a layer: each call makes a new string of the name.
    void Layer(int index) { drawing.SetCurrentLayer(bench::kLayerNames[index]); }
    void Line(double x1, double y1, double x2, double y2) { drawing.Line(x1, y1, x2, y2); }
    void Circle(double x, double y, double r) { drawing.Circle(x, y, r); }
    void Arc(double x1, double y1, double x2, double y2, double start, double end)
    {
        drawing.Arc(x1, y1, x2, y2, start, end);
    }
    void Polyline(const double* xy, int vertices)
    {
        for (int k = 0; k < 2 * vertices; ++k)
            points[k] = xy[k];
        drawing.Polyline(points, 1);
    }
    void Text(double x, double y, double height, int text) { drawing.Text(x, y, height, texts[text], 0, 4, 0); }
    void Insert(int block, double x, double y) { drawing.InsertBlock(blocks[block], x, y); }
    void BeginBlock(int block) { drawing.BeginBlock(blocks[block]); }
    void EndBlock() { drawing.EndBlock(); }
};

}  // namespace

int main(int argc, char** argv)
{
    bench::Args args;
    if (!bench::ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: %s W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE\n", argv[0]);
        return 2;
    }
    CDXFDrawing drawing(args.file, bench::kLayerNames[0], bench::kLayerColors[0], 1);
    for (int k = 1; k < bench::kLayers; ++k)
        drawing.AddLayer(bench::kLayerNames[k], bench::kLayerColors[k]);
    DrawingVisitor v(drawing);
    if (args.workload == '1')
        bench::RunLines(v, args.count, args.layerRun);
    else
        bench::RunMixed(v, args.count, args.Pattern());
    return 0;  // the drawing writes its file as it goes out of scope
}
