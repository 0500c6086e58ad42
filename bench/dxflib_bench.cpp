// The workloads written with dxflib, the C++ peer: prog W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE.
// dxflib streams: each call becomes its record at once and nothing is held, so the blocks and the
// tables are written first, in the order its manual gives for a file of release 2000.
#include "workload.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Turns the workload calls into dxflib writes, under a section order that has to hold while
// records go straight to the file. WriteTables writes everything up to an open BLOCKS section, and
// the visitor then adds block definitions to it. The first drawing or layer call outside a block
// moves the file on to ENTITIES, and there is no way back, so block definitions must come before
// such calls. main closes whichever section is left and writes the objects and the end marker.
struct DxflibVisitor
{
    DL_Dxf& dxf;
    DL_WriterA& dw;
    DL_Attributes layerAttributes[bench::kLayers];
    DL_Attributes blockAttributes;
    int layer = 0;
    bool inBlock = false;
    bool inEntities = false;
    int openBlock = 0;

    DxflibVisitor(DL_Dxf& d, DL_WriterA& w) : dxf(d), dw(w)
    {
        // Colour 7 is set on each entity here, while the layers' own colours go into the layer
        // table in WriteTables.
        for (int k = 0; k < bench::kLayers; ++k)
            layerAttributes[k] = DL_Attributes(bench::kLayerNames[k], 7, -1, "CONTINUOUS", 1.0);
        blockAttributes = DL_Attributes(bench::kLayerNames[0], 7, -1, "CONTINUOUS", 1.0);
    }

    // The first call outside the block definitions ends the BLOCKS section.
    void Entities()
    {
        if (!inEntities) {
            dw.sectionEnd();
            dw.sectionEntities();
            inEntities = true;
        }
    }
    // Besides choosing attributes, this switches sections when needed. Inside a block it must
    // leave the section alone, or the rest of the definition would land in ENTITIES.
    const DL_Attributes& Attributes()
    {
        if (inBlock)
            return blockAttributes;
        Entities();
        return layerAttributes[layer];
    }

    void Layer(int index)
    {
        Entities();
        layer = index;
    }
    void Line(double x1, double y1, double x2, double y2)
    {
        // Attributes() is evaluated as an argument, so a pending section change is written before
        // the LINE record starts.
        dxf.writeLine(dw, DL_LineData(x1, y1, 0.0, x2, y2, 0.0), Attributes());
    }
    void Circle(double x, double y, double r) { dxf.writeCircle(dw, DL_CircleData(x, y, 0.0, r), Attributes()); }
    void Arc(double x1, double y1, double x2, double y2, double start, double end)
    {
        // The corners become a centre and a radius: x1 = 10, x2 = 30 gives centre x 20 and radius
        // 10. Only the width sets the radius, so the box is taken as square.
        dxf.writeArc(dw, DL_ArcData(x1 + (x2 - x1) / 2, y2 + (y1 - y2) / 2, 0.0, (x2 - x1) / 2, start, end), Attributes());
    }
    void Polyline(const double* xy, int vertices)
    {
        // Fetched first, so that the section change comes before the polyline's head; vertices
        // carry no attributes.
        const DL_Attributes& a = Attributes();
        dxf.writePolyline(dw, DL_PolylineData(vertices, 0, 0, 1), a);
        for (int k = 0; k < vertices; ++k)
            dxf.writeVertex(dw, DL_VertexData(xy[2 * k], xy[2 * k + 1], 0.0, 0.0));
        dxf.writePolylineEnd(dw);
    }
    void Text(double x, double y, double height, int text)
    {
        dxf.writeText(dw, DL_TextData(x, y, 0.0, x, y, 0.0, height, 1.0, 0, 0, 0, bench::kTextStrings[text], "Standard", 0.0),
                      Attributes());
    }
    void Insert(int block, double x, double y)
    {
        dxf.writeInsert(dw, DL_InsertData(bench::kBlockNames[block], x, y, 0.0, 1.0, 1.0, 1.0, 0.0, 1, 1, 0.0, 0.0),
                        Attributes());
    }
    void BeginBlock(int block)
    {
        // EndBlock gets no index, but dxflib needs the name again. One index is kept, so
        // definitions can't nest.
        openBlock = block;
        inBlock = true;
        dxf.writeBlock(dw, DL_BlockData(bench::kBlockNames[block], 0, 0.0, 0.0, 0.0));
    }
    void EndBlock()
    {
        dxf.writeEndBlock(dw, bench::kBlockNames[openBlock]);
        inBlock = false;
    }
};

void WriteTables(DL_Dxf& dxf, DL_WriterA& dw, bool withBlocks)
{
    dxf.writeHeader(dw);
    dw.sectionEnd();
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    // One more than kLayers, for layer "0", which is written ahead of the workload's layers.
    dw.tableLayers(bench::kLayers + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (int k = 0; k < bench::kLayers; ++k)
        dxf.writeLayer(dw, DL_LayerData(bench::kLayerNames[k], 0),
                       DL_Attributes("", static_cast<int>(bench::kLayerColors[k]), -1, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
    dxf.writeBlockRecord(dw);
    if (withBlocks)
        for (const char* name : bench::kBlockNames)
            dxf.writeBlockRecord(dw, name);
    dw.tableEnd();
    dw.sectionEnd();
    dw.sectionBlocks();
    // The layout blocks are defined empty, and BLOCKS stays open for the workload's own
    // definitions.
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bench::Args args;
    if (!bench::ParseArgs(argc, argv, args)) {
        std::fprintf(stderr, "usage: %s W1|W2|W3|W4|KL|KC|KA|KP|KT|KI COUNT FILE\n", argv[0]);
        return 2;
    }
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(args.file, DL_Codes::AC1015));
    if (!dw) {
        std::perror(args.file);
        return 1;
    }
    WriteTables(dxf, *dw, args.workload != '1');
    DxflibVisitor v(dxf, *dw);
    if (args.workload == '1')
        bench::RunLines(v, args.count, args.layerRun);
    else
        bench::RunMixed(v, args.count, args.Pattern());
    // If the workload drew nothing, BLOCKS is still open; this makes the next sectionEnd close
    // ENTITIES in either case.
    v.Entities();
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    return 0;
}
