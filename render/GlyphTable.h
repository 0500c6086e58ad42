// The glyph metrics of the lettering font and its fallback, generated into the library.
#pragma once

#include "tables/DXFGlyphTable.h"

namespace dxfrender {
using namespace dxf::lettering;
}  // namespace dxfrender
