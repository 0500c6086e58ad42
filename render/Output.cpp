/*
 * Reads the picture's format from its path and checks the options that need no drawing.
 * CheckOptions stops at the first value it refuses and leaves the cause in why, mostly with the
 * number as text; an optional that is unset passes.
 */
#include "Output.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace dxfrender {

namespace {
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
    // A dot before the last slash belongs to a folder: "out.d/plan" has its dot at 3 and its slash
    // at 5, so it names no format.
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

bool CheckOptions(const DXFRenderOptions& o, Format format, DXFRenderCause* why)
{
    if (o.unitsPerMm && (!std::isfinite(*o.unitsPerMm) || *o.unitsPerMm < 0)) {
        *why = Cause(DXFRenderCauseId::ScaleNotUnits, {Number(*o.unitsPerMm)});
        return false;
    }
    if (o.paperPerTrue && (!std::isfinite(*o.paperPerTrue) || !(*o.paperPerTrue > 0))) {
        *why = Cause(DXFRenderCauseId::ScaleNotRatio, {Number(*o.paperPerTrue)});
        return false;
    }
    if (o.mmPerUnit && (!std::isfinite(*o.mmPerUnit) || !(*o.mmPerUnit > 0))) {
        *why = Cause(DXFRenderCauseId::UnitNotLength, {Number(*o.mmPerUnit)});
        return false;
    }
    // Fitting needs a sheet of known size, while the drawing's own paper gets its size from the
    // scale; each would wait for the other.
    if (o.unitsPerMm && *o.unitsPerMm == 0 && o.paper == DXFPaper::Drawing) {
        *why = Cause(DXFRenderCauseId::FitNeedsSheet);
        return false;
    }
    if (o.marginMm && (!std::isfinite(*o.marginMm) || *o.marginMm < 0 || *o.marginMm > 1000)) {
        *why = Cause(DXFRenderCauseId::MarginOutOfRange, {Number(*o.marginMm)});
        return false;
    }
    // Only a PNG has pixels, so the resolution is not looked at for the other formats.
    if (format == Format::Png && (!std::isfinite(o.dpi) || o.dpi < 10 || o.dpi > 2400)) {
        *why = Cause(DXFRenderCauseId::ResolutionOutOfRange, {Number(o.dpi)});
        return false;
    }
    return true;
}

}  // namespace dxfrender
