#include "Preview.h"

#include "DXFCodePage.h"
#include "DXFMessageBox.h"
#include "DXFRender.h"

#include <filesystem>

namespace dxfsheet {

std::string PreviewPath(const std::string& dxfPath, const char* extension)
{
    std::filesystem::path path(dxfPath);
    path.replace_extension(extension);
    return path.string();
}

bool RenderPreview(const std::string& dxfPath, const std::string& picturePath, std::string* why)
{
    // The sheets are drawn in centimetres: a tenth of a unit per millimetre prints them at full size.
    DXFRenderOptions options;
    options.unitsPerMm = 0.1;
    options.dpi = 150;
    std::string said;
    DXFMessageBoxHandler previous =
        DXFSetMessageBoxHandler([&said](const char* text) { said += (said.empty() ? "" : "; ") + DXFCp1250ToUtf8(text); });
    bool ok = DXFRenderFile(dxfPath.c_str(), picturePath.c_str(), options);
    DXFSetMessageBoxHandler(previous);
    if (!ok) {
        // The renderer says "Cannot render PATH: why"; the caller names the path itself.
        std::string prefix = "Cannot render " + picturePath + ": ";
        *why = said.rfind(prefix, 0) == 0 ? said.substr(prefix.size()) : said;
    }
    return ok;
}

}  // namespace dxfsheet
