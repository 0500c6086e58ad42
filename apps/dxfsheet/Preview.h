// The --png preview: ezdxf's drawing add-on renders the written DXF beside it, on white.
#pragma once

#include <string>

namespace dxfsheet {

/// Returns the preview's path: the DXF's path with ".png" in place of its extension.
std::string PreviewPath(const std::string& dxfPath);

/// Renders a DXF into a PNG with the Python interpreter of DXFSHEET_PYTHON (default /usr/bin/python3),
/// started without a shell. The PNG appears only when the renderer succeeds; otherwise *why says what
/// went wrong and false is returned.
bool RenderPreview(const std::string& dxfPath, const std::string& pngPath, std::string* why);

}  // namespace dxfsheet
