#include "Preview.h"

#include "Paths.h"

#include <algorithm>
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
namespace {
// The sheets are drawn in centimetres: 1:1 is a tenth of a unit per paper millimetre.
constexpr double kMmPerUnit = 10;

bool Read(const PictureOptions& options, DXFRenderOptions* render, std::string* why)
{
    if (!DXFPaperOf(options.paper.c_str(), &render->paper)) {
        *why = "option --paper: expected auto, drawing or A4 to A0, got \"" + options.paper + "\"";
        return false;
    }
    render->mmPerUnit = kMmPerUnit;
    double unitsPerMm = 0;
    if (!options.scale.empty() && !DXFScaleOf(options.scale.c_str(), kMmPerUnit, &unitsPerMm)) {
        *why = "option --picture-scale: expected a scale such as 1:1, 1:5 or 2:1, got \"" + options.scale + "\"";
        return false;
    }
    if (!options.scale.empty())
        render->unitsPerMm = unitsPerMm;
    render->landscape = options.landscape;
    for (const std::array<double, 4>& page : options.pages)
        render->sheets.push_back({page[0], page[1], page[2], page[3]});
    return true;
}
}  // namespace

bool CheckPictureOptions(const PictureOptions& options, std::string* why)
{
    DXFRenderOptions render;
    return Read(options, &render, why);
}

bool RenderPreview(const std::string& dxfPath, const std::string& picturePath, const PictureOptions& options,
                   std::string* why, double* unitsPerMm)
{
    // The smallest A sheet at the largest standard scale that holds the tables, unless asked otherwise.
    DXFRenderOptions render;
    render.dpi = 150;
    if (!Read(options, &render, why))
        return false;
    std::string said;
    DXFMessageBoxHandler previous =
        DXFSetMessageBoxHandler([&said](const char* text) { said += (said.empty() ? "" : "; ") + DXFCp1250ToUtf8(text); });
    // A picture of several sheets is a PDF; a PNG or SVG beside it shows the first.
    if (picturePath.size() < 4 || picturePath.compare(picturePath.size() - 4, 4, ".pdf") != 0)
        render.sheets.resize(std::min<std::size_t>(render.sheets.size(), 1));
    DXFRenderPlacement placed;
    bool ok = DXFRenderFile(dxfPath.c_str(), picturePath.c_str(), render, &placed);
    if (ok && unitsPerMm)
        *unitsPerMm = placed.unitsPerMm;
    DXFSetMessageBoxHandler(previous);
    if (!ok) {
        // The renderer says "Cannot render PATH: why"; the caller names the path itself.
        std::string prefix = "Cannot render " + picturePath + ": ";
        *why = said.rfind(prefix, 0) == 0 ? said.substr(prefix.size()) : said;
    }
    return ok;
}
#else
// A build without the renderer (no cairo, as in the Windows cross build) writes the DXF alone; the
// picture options mean nothing there.
bool CheckPictureOptions(const PictureOptions&, std::string*) { return true; }

bool RenderPreview(const std::string&, const std::string&, const PictureOptions&, std::string* why, double*)
{
    *why = "this build of dxfsheet has no renderer (it was built without cairo)";
    return false;
}
#endif

}  // namespace dxfsheet
