// PngFile: writes an image surface as PNG, quickly: grey when every pixel is grey, a fast compression.
#pragma once

#include "Hairline.h"

#include "RenderCause.h"

#include <string>

namespace dxfrender {

/// Writes an RGB24 image (four bytes a pixel), or one of ink alone as black on white, into file; false with
/// *why on failure.
bool WritePng(const Image& image, const std::string& file, DXFRenderCause* why);

}  // namespace dxfrender
