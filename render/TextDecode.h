// The characters a TEXT or MTEXT value stands for, decoded as the library measures them.
#pragma once

#include "tables/DXFTextDecode.h"

namespace dxfrender {
using namespace dxf::lettering;
}  // namespace dxfrender
