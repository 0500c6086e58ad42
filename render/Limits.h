// The renderer's limits: the reader's (reader/Limits.h), which bound what a file may ask, and the
// device's, which bound what a picture can hold.
#pragma once

#include "reader/Limits.h"

namespace dxfrender {

using dxfread::kBytesPerPrimitive;
using dxfread::kMaxDepth;
using dxfread::kMaxGroupCode;
using dxfread::kMaxGroups;
using dxfread::kMaxLine;
using dxfread::kMaxPrimitives;
using dxfread::kMaxRecordBytes;
using dxfread::kMaxScale;
using dxfread::kMinScale;

/// Device units a curve's radius or a path's point may reach: cairo's coordinates end at 2^23, and the
/// largest page is 32767 pixels or 28346 points. A curve beyond it is left out, a line cut to the page.
constexpr double kMaxDeviceRadius = 4e6;

}  // namespace dxfrender
