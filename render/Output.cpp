#include "Output.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace dxfrender {

namespace {
constexpr double kMaxPaperMm = 10000;                   // ten metres of paper is a wrong scale

struct Sheet
{
    DXFPaper paper;
    double shortMm, longMm;
};
constexpr Sheet kSheets[] = {{DXFPaper::A4, 210, 297}, {DXFPaper::A3, 297, 420}, {DXFPaper::A2, 420, 594},
                             {DXFPaper::A1, 594, 841}, {DXFPaper::A0, 841, 1189}};

std::string Number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
}  // namespace

bool FormatOf(const std::string& path, Format* format)
{
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == "pdf")
        *format = Format::Pdf;
    else if (ext == "svg")
        *format = Format::Svg;
    else if (ext == "png")
        *format = Format::Png;
    else
        return false;
    return true;
}

bool CheckOptions(const DXFRenderOptions& o, Format format, std::string* why)
{
    if (!std::isfinite(o.unitsPerMm) || o.unitsPerMm < 0) {
        *why = "the scale " + Number(o.unitsPerMm) + " is not a number of drawing units per millimetre above 0";
        return false;
    }
    if (o.unitsPerMm == 0 && o.paper == DXFPaper::Drawing) {
        *why = "fitting to the paper needs a sheet size (A4 to A0); the drawing's own size needs a scale";
        return false;
    }
    if (!std::isfinite(o.marginMm) || o.marginMm < 0 || o.marginMm > 1000) {
        *why = "the margin " + Number(o.marginMm) + " mm is not between 0 and 1000";
        return false;
    }
    if (format == Format::Png && (!std::isfinite(o.dpi) || o.dpi < 10 || o.dpi > 2400)) {
        *why = "the resolution " + Number(o.dpi) + " dpi is not between 10 and 2400";
        return false;
    }
    return true;
}

bool MakeLayout(const DXFRenderOptions& o, double x0, double y0, double x1, double y1, Layout* layout,
                std::string* why)
{
    double w = x1 - x0, h = y1 - y0;
    if (!std::isfinite(w) || !std::isfinite(h) || w < 0 || h < 0) {
        *why = "the drawing has no extents to render";
        return false;
    }
    if (o.paper == DXFPaper::Drawing) {
        layout->unitsPerMm = o.unitsPerMm;
        layout->widthMm = w / o.unitsPerMm + 2 * o.marginMm;
        layout->heightMm = h / o.unitsPerMm + 2 * o.marginMm;
        layout->left = x0 - o.marginMm * o.unitsPerMm;
        layout->bottom = y0 - o.marginMm * o.unitsPerMm;
    } else {
        const Sheet* sheet = &kSheets[0];
        for (const Sheet& s : kSheets)
            if (s.paper == o.paper)
                sheet = &s;
        layout->widthMm = o.landscape ? sheet->longMm : sheet->shortMm;
        layout->heightMm = o.landscape ? sheet->shortMm : sheet->longMm;
        double freeW = layout->widthMm - 2 * o.marginMm, freeH = layout->heightMm - 2 * o.marginMm;
        if (freeW <= 0 || freeH <= 0) {
            *why = "the margin " + Number(o.marginMm) + " mm leaves nothing of the sheet";
            return false;
        }
        double s = o.unitsPerMm;
        if (s == 0)
            s = std::max(w / freeW, h / freeH);
        if (!(s > 0))
            s = 1;
        layout->unitsPerMm = s;
        // The drawing sits in the middle of the sheet.
        layout->left = (x0 + x1) / 2 - layout->widthMm / 2 * s;
        layout->bottom = (y0 + y1) / 2 - layout->heightMm / 2 * s;
    }
    if (!(layout->widthMm >= 1 && layout->heightMm >= 1) || layout->widthMm > kMaxPaperMm ||
        layout->heightMm > kMaxPaperMm) {
        *why = "the paper would be " + Number(layout->widthMm) + " by " + Number(layout->heightMm) +
               " mm; choose a scale that gives between 1 mm and 10 m";
        return false;
    }
    return true;
}

}  // namespace dxfrender
