// dxfrender: renders a DXF file that a host program wrote into PDF, SVG or PNG pictures, the way a
// plotter prints it (every colour black, the pen width by colour index).
//
//   dxfrender [options] DRAWING.dxf PICTURE.{pdf,svg,png}...
//
//   --paper drawing|A4|A3|A2|A1|A0   the drawing's own size (default) or a sheet
//   --portrait                       a sheet's long side upright (default: across)
//   --scale S|fit                    drawing units per paper millimetre (default 1); fit needs a sheet
//   --margin MM                      blank paper around the drawing (default 5)
//   --dpi N                          resolution of a PNG (default 150)
//   --colour                         the screen colours instead of black
//   -h, --help                       the usage and these options
#include "DXFMessageBox.h"
#include "DXFRender.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace {

const char* const kUsage =
    "usage: dxfrender [--paper drawing|A4|A3|A2|A1|A0] [--portrait] [--scale S|fit] [--margin MM]\n"
    "                 [--dpi N] [--colour] DRAWING.dxf PICTURE.pdf|.svg|.png...\n";

const char* const kHelp =
    "Renders a DXF drawing into PDF, SVG or PNG pictures as a plotter prints it (black, the pen width by\n"
    "colour index); the kind of each picture is its name's extension.\n"
    "\n"
    "  --paper drawing|A4|A3|A2|A1|A0   the drawing's own size (default) or a sheet\n"
    "  --portrait                       a sheet's long side upright (default: across)\n"
    "  --scale S|fit                    drawing units per paper millimetre (default 1); fit needs a sheet\n"
    "  --margin MM                      blank paper around the drawing (default 5)\n"
    "  --dpi N                          resolution of a PNG (default 150)\n"
    "  --colour                         the screen colours instead of black\n"
    "  -h, --help                       this text\n"
    "\n"
    "Example: dxfrender --paper A3 --scale fit plan.dxf plan.pdf plan.png\n";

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
    DXFRenderOptions options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::printf("%s\n%s", kUsage, kHelp);
            return 0;
        } else if (a == "--portrait") {
            options.landscape = false;
        } else if (a == "--colour" || a == "--color") {
            options.screenColors = true;
        } else if (a == "--paper" && hasValue) {
            std::string p = argv[++i];
            static const char* kNames[] = {"drawing", "A4", "A3", "A2", "A1", "A0"};
            static const DXFPaper kPapers[] = {DXFPaper::Drawing, DXFPaper::A4, DXFPaper::A3,
                                               DXFPaper::A2,      DXFPaper::A1, DXFPaper::A0};
            bool known = false;
            for (int k = 0; k < 6; ++k)
                if (strcasecmp(p.c_str(), kNames[k]) == 0) {
                    options.paper = kPapers[k];
                    known = true;
                }
            if (!known)
                return Usage(("unknown paper " + p).c_str());
        } else if (a == "--scale" && hasValue) {
            std::string s = argv[++i];
            if (s == "fit")
                options.unitsPerMm = 0;
            else if (!Number(s.c_str(), &options.unitsPerMm))
                return Usage(("--scale takes a number or fit, not " + s).c_str());
        } else if ((a == "--margin" || a == "--dpi") && hasValue) {
            double v;
            if (!Number(argv[++i], &v))
                return Usage((a + " takes a number").c_str());
            (a == "--margin" ? options.marginMm : options.dpi) = v;
        } else if (a.size() > 1 && a[0] == '-') {
            return Usage(("unknown option " + a).c_str());
        } else {
            files.push_back(a);
        }
    }
    if (files.size() < 2)
        return Usage("give a drawing and at least one picture");
    // The library's messages are code page 1250; a terminal takes UTF-8, which the default handler gives.
    int status = 0;
    for (std::size_t k = 1; k < files.size(); ++k) {
        if (DXFRenderFile(files[0].c_str(), files[k].c_str(), options))
            std::printf("%s\n", files[k].c_str());
        else
            status = 1;
    }
    return status;
}
