#include "Preview.h"

#include "Paths.h"

#include <filesystem>

#if defined(DXFSHEET_PREVIEWS)
#include "DXFCodePage.h"
#include "DXFMessageBox.h"
#include "DXFRender.h"
#endif

namespace dxfsheet {

std::string PreviewPath(const std::string& dxfPath, const char* extension)
{
    std::filesystem::path path = PathOf(dxfPath);
    path.replace_extension(extension);
    return Utf8Of(path);
}

#if defined(DXFSHEET_PREVIEWS)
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
#else
// A build without the renderer (no cairo, as in the Windows cross build) writes the DXF alone.
bool RenderPreview(const std::string&, const std::string&, std::string* why)
{
    *why = "this build of dxfsheet has no renderer (it was built without cairo)";
    return false;
}
#endif

}  // namespace dxfsheet
