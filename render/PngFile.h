// PngFile: writes an image surface as PNG, quickly: grey when every pixel is grey, a fast compression.
#pragma once

#include <cairo.h>

#include <string>

namespace dxfrender {

/// Writes an RGB24 image surface, or an A8 one as black ink on white, into file; false with *why on failure.
bool WritePng(cairo_surface_t* image, const std::string& file, std::string* why);

}  // namespace dxfrender
