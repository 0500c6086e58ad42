// CairoCanvas: the canvas of cairo's surfaces, for PNG (pixels of ink, or of colour), PDF and SVG of
// outlined letters. Thin solid lines of a PNG go straight into its pixels (Hairline).
#pragma once

#include "Canvas.h"

#include <memory>
#include <string>

namespace dxfrender {

/// Opens a cairo canvas for the format; nullptr with *why on failure.
std::unique_ptr<Canvas> OpenCairoCanvas(Format format, const std::string& file, const Layout& layout,
                                        const DXFRenderOptions& options, const std::string& title, DXFRenderCause* why);

}  // namespace dxfrender
