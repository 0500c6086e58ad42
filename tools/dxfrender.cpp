// dxfrender: renders a DXF file that a host program wrote into PDF, SVG or PNG pictures, the way a
// plotter prints it (every colour black, the pen width by colour index), and says for each where the
// drawing went: "plan.pdf: A3 across, 1:50".
//
//   dxfrender [options] DRAWING.dxf PICTURE.{pdf,svg,png}...
//
//   --paper auto|drawing|A4|A3|A2|A1|A0  the smallest sheet that holds the drawing (default), the
//                                        drawing's own size, or that sheet
//   --portrait, --landscape              a sheet's long side upright or across (default: as it fits)
//   --scale 1:N|N:1|S|fit, --fit         a standard scale of the drawing's true size, S drawing units per
//                                        paper millimetre, or the drawing fitted to the sheet (default:
//                                        the largest standard scale that fits)
//   --units mm|cm|m                      the drawing's unit (default: the one its header names, else mm)
//   --margin MM                          blank paper on every side (default: 20 at the left edge and 10
//                                        elsewhere on a sheet, 5 around the drawing's own size)
//   --dpi N                              resolution of a PNG (default 150)
//   --colour                             the screen colours instead of black
//   --outlines                           an SVG's letters as outlines (cairo's SVG) instead of as text
//   --placement                          also print, as numbers for scripts, the paper's size, the units
//                                        per mm, its lower left corner and the box of what is drawn in
//                                        drawing units, and the widest pen
//
// Exit codes: 0 every picture written; 1 a picture could not be made (the drawing does not fit what
// was asked for, a file cannot be read or written); 2 bad command line.
#include "DXFMessageBox.h"
#include "DXFRender.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

const char* const kUsage =
    "usage: dxfrender [--paper auto|drawing|A4|A3|A2|A1|A0] [--portrait|--landscape]\n"
    "                 [--scale 1:N|N:1|S|fit] [--fit] [--units mm|cm|m] [--margin MM] [--dpi N]\n"
    "                 [--colour] [--outlines] [--placement] DRAWING.dxf PICTURE.pdf|.svg|.png...\n";

const char* const kHelp =
    "Renders a DXF drawing into PDF, SVG or PNG pictures as a plotter prints it (black, the pen width by\n"
    "colour index); the kind of each picture is its name's extension.\n"
    "\n"
    "  --paper auto|drawing|A4|A3|A2|A1|A0  the smallest sheet that holds the drawing (default), the\n"
    "                                       drawing's own size, or that sheet\n"
    "  --portrait, --landscape             a sheet's long side upright or across (default: as it fits)\n"
    "  --scale 1:N|N:1|S|fit, --fit        a standard scale of the drawing's true size, S drawing units per\n"
    "                                       paper millimetre, or fitted to the sheet (default: the largest\n"
    "                                       standard scale that fits)\n"
    "  --units mm|cm|m                     the drawing's unit (default: the one its header names, else mm)\n"
    "  --margin MM                         blank paper on every side (default: 20 at the left edge and 10\n"
    "                                       elsewhere on a sheet, 5 around the drawing's own size)\n"
    "  --dpi N                             resolution of a PNG (default 150)\n"
    "  --colour                            the screen colours instead of black\n"
    "  --outlines                          an SVG's letters as outlines instead of as text (needs cairo)\n"
    "  --placement                         also print the paper, the scale and the box drawn, as numbers\n"
    "  -h, --help                          this text\n"
    "\n"
    "Exit codes: 0 every picture written; 1 a picture could not be made; 2 bad command line.\n"
    "Example: dxfrender --paper A3 --scale 1:50 plan.dxf plan.pdf plan.png\n";

// Ended by a signal, the program leaves no temporary picture, and ends by that signal as the shell expects.
extern "C" void RemoveAndDie(int signal)
{
    DXFRenderRemoveTemporaries();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void RemoveTemporariesOnSignals()
{
    for (int s : {SIGINT, SIGTERM, SIGABRT
#if !defined(_WIN32)
                  , SIGHUP, SIGQUIT
#endif
         })
        if (std::signal(s, RemoveAndDie) == SIG_IGN)
            std::signal(s, SIG_IGN);  // what the caller chose to ignore stays ignored
}

int Usage(const char* why)
{
    std::fprintf(stderr, "dxfrender: %s\n%s", why, kUsage);
    return 2;
}

bool Number(const char* text, double* value)
{
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    RemoveTemporariesOnSignals();
    DXFRenderOptions options;
    std::vector<std::string> files;
    std::string scale;
    bool placement = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::printf("%s\n%s", kUsage, kHelp);
            return 0;
        } else if (a == "--portrait" || a == "--landscape") {
            options.landscape = a == "--landscape";
        } else if (a == "--colour" || a == "--color") {
            options.screenColors = true;
        } else if (a == "--outlines") {
            options.svgOutlines = true;
        } else if (a == "--fit") {
            scale = "fit";
        } else if (a == "--placement") {
            placement = true;
        } else if (a == "--paper" && hasValue) {
            std::string p = argv[++i];
            if (!DXFPaperOf(p.c_str(), &options.paper))
                return Usage(("unknown paper " + p).c_str());
        } else if (a == "--units" && hasValue) {
            std::string u = argv[++i];
            static const struct
            {
                const char* name;
                double mm;
            } kUnits[] = {{"mm", 1}, {"cm", 10}, {"m", 1000}};
            bool known = false;
            for (const auto& unit : kUnits)
                if (u == unit.name) {
                    options.mmPerUnit = unit.mm;
                    known = true;
                }
            if (!known)
                return Usage(("--units takes mm, cm or m, not " + u).c_str());
        } else if (a == "--scale" && hasValue) {
            scale = argv[++i];
        } else if ((a == "--margin" || a == "--dpi") && hasValue) {
            double v;
            if (!Number(argv[++i], &v))
                return Usage((a + " takes a number").c_str());
            if (a == "--margin")
                options.marginMm = v;
            else
                options.dpi = v;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage(("unknown option " + a).c_str());
        } else {
            files.push_back(a);
        }
    }
    // Read after --units, which may come later on the line.
    if (scale == "fit") {
        options.unitsPerMm = 0;
    } else if (!scale.empty()) {
        double s = 0;
        if (!DXFScaleOf(scale.c_str(), options.mmPerUnit.value_or(1.0), &s))
            return Usage(("--scale takes 1:N, N:1, a number above 0 or fit, not " + scale).c_str());
        // Without --units a standard scale waits for the unit each drawing names.
        if (!options.mmPerUnit && scale.find(':') != std::string::npos)
            options.paperPerTrue = 1.0 / s;
        else
            options.unitsPerMm = s;
    }
    if (files.size() < 2)
        return Usage("give a drawing and at least one picture");
    // The library's messages are code page 1250; a terminal takes UTF-8, which the default handler gives.
    int status = 0;
    for (std::size_t k = 1; k < files.size(); ++k) {
        DXFRenderPlacement p;
        if (!DXFRenderFile(files[0].c_str(), files[k].c_str(), options, &p)) {
            status = 1;
            continue;
        }
        std::string paper = DXFPaperName(p.paper);
        if (p.paper != DXFPaper::Drawing)
            paper += p.landscape ? " across" : " upright";
        std::printf("%s: %s, %s%s%s\n", files[k].c_str(), paper.c_str(), DXFScaleText(p.unitsPerMm, p.mmPerUnit).c_str(),
                    p.ownSheet ? ", the drawing's own sheet" : "",
                    p.unitAssumed ? ", its units taken for millimetres (the drawing names none)" : "");
        if (placement)
            std::printf("placement %.17g %.17g %.17g %.17g %.17g box %.17g %.17g %.17g %.17g pen %g own %d\n", p.widthMm,
                        p.heightMm, p.unitsPerMm, p.left, p.bottom, p.x0, p.y0, p.x1, p.y1, p.penMm, p.ownSheet ? 1 : 0);
    }
    return status;
}
