// The painter keeps its placements in the reader's affine map and hands device coordinates to the canvas.
#pragma once

#include "Limits.h"
#include "reader/Matrix.h"
#include "reader/RecordReader.h"

#include <cmath>

namespace dxfrender {

using dxfread::Point;

using dxfread::Matrix;

/// A length, factor or scale the renderer can draw with (Limits.h): neither nothing nor astronomic.
inline bool Drawable(double scale) { return std::fabs(scale) >= kMinScale && std::fabs(scale) <= kMaxScale; }

}  // namespace dxfrender
