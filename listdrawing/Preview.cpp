#include "Preview.h"

#include "Input.h"
#include "Paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#if defined(DXFSHEET_PREVIEWS)
#include "DXFRender.h"
#endif

namespace dxfsheet {

std::string PreviewPath(const std::string& dxfPath, const char* extension)
{
    std::filesystem::path path = PathOf(dxfPath);
    path.replace_extension(extension);
    return Utf8Of(path);
}

namespace {
bool IsPdf(const std::string& path)
{
    std::string extension = Utf8Of(PathOf(path).extension());
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf";
}
}  // namespace

std::vector<std::string> PictureFiles(const std::string& picturePath, const PictureOptions& options)
{
    if (options.pages.size() <= 1 || IsPdf(picturePath))
        return {picturePath};
    const std::filesystem::path path = PathOf(picturePath);
    std::vector<std::string> files;
    for (size_t k = 1; k <= options.pages.size(); ++k) {
        std::filesystem::path file = path;
        file.replace_filename(PathOf(Utf8Of(path.stem()) + "-" + std::to_string(k) + Utf8Of(path.extension())));
        files.push_back(Utf8Of(file));
    }
    return files;
}

#if defined(DXFSHEET_PREVIEWS)
namespace {
// The sheets are drawn in centimetres: 1:1 is a tenth of a unit per paper millimetre.
constexpr double kMmPerUnit = 10;

bool Read(const PictureOptions& options, DXFRenderOptions* render, Message* why)
{
    if (!DXFPaperOf(options.paper.c_str(), &render->paper)) {
        *why = MakeMessage(MessageId::PaperExpected, Severity::Error, Location(),
                           {Argument::Control("paper"), Printable(options.paper)});
        return false;
    }
    render->mmPerUnit = kMmPerUnit;
    double unitsPerMm = 0;
    if (!options.scale.empty() && !DXFScaleOf(options.scale.c_str(), kMmPerUnit, &unitsPerMm)) {
        *why = MakeMessage(MessageId::PictureScaleExpected, Severity::Error, Location(),
                           {Argument::Control("picture-scale"), Printable(options.scale)});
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

bool CheckPictureOptions(const PictureOptions& options, Message* why)
{
    DXFRenderOptions render;
    return Read(options, &render, why);
}

bool RenderPreview(const std::string& dxfPath, const std::string& picturePath, const PictureOptions& options,
                   Message* why, double* unitsPerMm, double (*sheetMm)[2], PaperMap* toPaper,
                   std::vector<Message>* notes)
{
    // The smallest A sheet at the largest standard scale that holds the tables, unless asked otherwise.
    DXFRenderOptions render;
    render.dpi = 150;
    if (!Read(options, &render, why))
        return false;
    // The renderer's messages come to this call's own sink: the process's handler is left alone.
    std::vector<DXFRenderMessage> said;
    render.sink = [&said](const DXFRenderMessage& m) { said.push_back(m); };
    // A PDF has a page for each sheet; a PNG or an SVG shows one, so each sheet is a file of its own.
    const std::vector<std::string> files = PictureFiles(picturePath, options);
    if (files.size() > 1)
        render.sheetFile = [&files](std::size_t k) { return files[k]; };
    DXFRenderPlacement placed;
    const bool ok = DXFRenderFile(dxfPath.c_str(), files.front().c_str(), render, &placed);
    if (ok && unitsPerMm)
        *unitsPerMm = placed.unitsPerMm;
    if (ok && sheetMm) {
        (*sheetMm)[0] = placed.widthMm;
        (*sheetMm)[1] = placed.heightMm;
    }
    if (ok && toPaper) {
        const DXFRenderTransform& t = placed.toPaper;
        *toPaper = PaperMap{t.xx, t.yx, t.xy, t.yy, t.x0, t.y0};
    }
    if (ok && notes)
        for (const DXFRenderMessage& m : said) {
            // The note names the picture itself: the place is the file, the words the renderer's whole line.
            Message note = MakeMessage(MessageId::RendererNote, Severity::Warning, Location(),
                                       {Argument(Printable(m.Text(DXFRenderLanguage::English)),
                                                 Printable(m.Text(DXFRenderLanguage::Polish)))});
            note.library = m.number;
            notes->push_back(note);
        }
    if (!ok) {
        // The caller names the path itself: the cause alone is said.
        for (const DXFRenderMessage& m : said)
            if (m.id == DXFRenderMessageId::CannotRender) {
                *why = MakeMessage(MessageId::RendererSaid, Severity::Error, Location(),
                                   {Argument(Printable(m.Why(DXFRenderLanguage::English)),
                                             Printable(m.Why(DXFRenderLanguage::Polish)))});
                why->library = m.number;
                break;
            }
    }
    return ok;
}
#else
// A build without the renderer (no cairo, as in the Windows cross build) writes the DXF alone; the
// picture options mean nothing there.
bool CheckPictureOptions(const PictureOptions&, Message*) { return true; }

bool RenderPreview(const std::string&, const std::string&, const PictureOptions&, Message* why, double*, double (*)[2],
                   PaperMap*, std::vector<Message>*)
{
    *why = MakeMessage(MessageId::NoRenderer, Severity::Error, Location());
    return false;
}
#endif

}  // namespace dxfsheet
