// SvgCanvas: writes SVG with the standard library alone. Texts are <text> elements in the lettering
// font, searchable and selectable; lines and fills are paths; a hatch's lines are clipped by a clipPath.
#pragma once

#include "Canvas.h"

#include <memory>
#include <string>

namespace dxfrender {

/// Opens an SVG canvas writing into file; nullptr with *why on failure.
std::unique_ptr<Canvas> OpenSvgCanvas(const std::string& file, const Layout& layout, const std::string& title,
                                      DXFRenderCause* why);

}  // namespace dxfrender
