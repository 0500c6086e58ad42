// Lettering: the library's measure of texts in the lettering font and its fallback, which the renderer
// draws and bounds texts by, so that a picture and the file's extents size a text alike.
#pragma once

#include "tables/DXFLetteringMetrics.h"

namespace dxfrender {
using namespace dxf::lettering;
}  // namespace dxfrender
