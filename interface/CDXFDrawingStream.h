// The bytes a drawing's file would hold, written now into a function instead of the file: the road of
// the parts built beside the library (the renderer), which see only what the library exports.
#pragma once

#include "CDXFDrawing.h"

#include <cstddef>
#include <functional>

/// Receives the bytes of the file in order, a buffer at a time.
using DXFByteSink = std::function<void(const char* bytes, std::size_t size)>;

/// Writes the whole file the drawing holds so far into sink; the drawing, its handle counter and its
/// own file are left as they are. Returns false for an empty drawing (one without a document).
DXFDRAWING_API bool DXFStreamDrawing(CDXFDrawing& drawing, const DXFByteSink& sink);
