// The --png, --pdf and --svg previews: the renderer draws the written DXF beside it, on white.
#pragma once

#include <string>

namespace dxfsheet {

/// Returns the preview's path: the DXF's path with the extension (".png", ".pdf" or ".svg") in place of its own.
std::string PreviewPath(const std::string& dxfPath, const char* extension = ".png");

/// Renders a DXF into a picture whose format follows the picture's extension. The picture appears only
/// when the renderer succeeds; otherwise *why says what went wrong and false is returned.
bool RenderPreview(const std::string& dxfPath, const std::string& picturePath, std::string* why);

}  // namespace dxfsheet
