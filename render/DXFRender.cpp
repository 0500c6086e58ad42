#include "DXFRender.h"

#include "interface/CDXFDrawingStream.h"
#include "Canvas.h"
#include "DrawingUnits.h"
#include "DXFMessageBox.h"
#include "Renderer.h"
#include "platform/DXFPublishFile.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

using dxfrender::Format;

using dxfrender::Cause;
using Id = DXFRenderCauseId;

void Say(const DXFRenderSink& sink, const std::string& target, const DXFRenderCause& why)
{
    dxfrender::Show(sink, DXFRenderMessageId::CannotRender, target, why);
}

// A path given as none, in either language.
DXFRenderWords NoFileName() { return DXFRenderWords("(no file name)", "(bez nazwy pliku)"); }

// Why a temporary could not be made or published: the system's error in our words, or its own text.
DXFRenderCause PublishCause(const dxf::PublishFile& file)
{
    return file.Error() ? dxfrender::SystemCause(file.Error()) : Cause(Id::Said, {file.Why()});
}

// The file name without its folder and extension, the title of a drawing without one of its own.
std::string Stem(const std::string& path)
{
    std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

using Producer = std::function<bool(dxfrender::Renderer&, DXFRenderCause*)>;

// Checks the target and the options, measures what produce feeds, lays it out, renders it, and
// publishes the picture. produce is called twice, once for each reading.
bool Render(const char* path, const DXFRenderOptions& options, const std::string& name, const Producer& produce,
            DXFRenderPlacement* placed)
{
    std::string target = path ? path : "";
    Format format;
    DXFRenderCause why;
    if (target.empty() || target.back() == '/' || !dxfrender::FormatOf(target, &format)) {
        Say(options.sink, target.empty() ? std::string("(no file name)") : target,
            Cause(Id::PictureName));
        return false;
    }
    if (!dxfrender::CheckOptions(options, format, &why) || !dxfrender::CanWrite(format, options, &why)) {
        Say(options.sink, target, why);
        return false;
    }
    dxfrender::Layout layout;
    dxfrender::Extent extent;
    std::string title;
    DXFRenderOptions resolved = options;
    bool unitAssumed = false;
    {
        dxfrender::Renderer measure;
        if (!produce(measure, &why) || !measure.Finish(&why)) {
            Say(options.sink, target, why);
            return false;
        }
        extent.box = measure.Measured()->Geometry();
        extent.penMm = measure.Measured()->PenMm();
        extent.pixelMm = format == Format::Png ? 25.4 / options.dpi : 0;
        const dxfrender::Box& b = extent.box;
        if (!std::isfinite(b.x1 - b.x0) || !std::isfinite(b.y1 - b.y0)) {
            Say(options.sink, target, Cause(Id::SpanTooLarge));
            return false;
        }
        if (!options.mmPerUnit) {
            // The unit the drawing names; one that names none is taken to be in millimetres.
            double mm = dxfrender::MmOfUnits(measure.Units());
            unitAssumed = !(mm > 0);
            resolved.mmPerUnit = unitAssumed ? 1.0 : mm;
        }
        if (options.paperPerTrue)
            resolved.unitsPerMm = 1.0 / (*options.paperPerTrue * *resolved.mmPerUnit);
        if (!options.sheets.empty()) {
            if (format != Format::Pdf && options.sheets.size() > 1 && !options.sheetFile) {
                Say(options.sink, target, Cause(Id::SeveralPagesArePdf));
                return false;
            }
            const DXFRenderSheet& first = options.sheets.front();
            extent.box = dxfrender::Box{first.x0, first.y0, first.x1, first.y1};
        }
        if (!dxfrender::MakeLayout(resolved, extent, &layout, &why)) {
            Say(options.sink, target, why);
            return false;
        }
        title = measure.Title().empty() ? Stem(name.empty() ? target : name) : measure.Title();
    }
    // Removed on every way out (an exception too) but the one that publishes it; a host that ends on a
    // signal may remove it too (DXFRenderRemoveTemporaries). A PNG or an SVG of several sheets is a file
    // for each, published once all are written.
    const bool fileEach = format != Format::Pdf && options.sheets.size() > 1;
    std::vector<std::unique_ptr<dxf::PublishFile>> temporaries;
    for (std::size_t k = 0; k < (fileEach ? options.sheets.size() : 1); ++k) {
        const std::string file = k == 0 ? target : options.sheetFile(k);
        temporaries.push_back(std::make_unique<dxf::PublishFile>(file, false));
        if (temporaries.back()->Path().empty()) {
            Say(options.sink, file, PublishCause(*temporaries.back()));
            return false;
        }
    }
    std::vector<std::pair<int, long>> notes;
    bool ok = true;
    // Every further sheet on the first one's paper and scale, placed on its own part of the drawing.
    auto pageOf = [&](std::size_t p) {
        dxfrender::Layout page = layout;
        page.left += options.sheets[p].x0 - options.sheets.front().x0;
        page.bottom += options.sheets[p].y0 - options.sheets.front().y0;
        return page;
    };
    for (std::size_t k = 0; ok && k < temporaries.size(); ++k) {
        dxfrender::Renderer renderer(resolved, format, temporaries[k]->Path(), k == 0 ? layout : pageOf(k), title);
        ok = produce(renderer, &why);
        for (std::size_t p = 1; ok && !fileEach && p < options.sheets.size(); ++p)
            ok = renderer.NextPage(pageOf(p), &why) && produce(renderer, &why);
        ok = ok && renderer.Finish(&why);
        for (const std::pair<int, long>& note : renderer.Notes()) {
            auto same = std::find_if(notes.begin(), notes.end(), [&](const std::pair<int, long>& n) { return n.first == note.first; });
            if (same == notes.end())
                notes.push_back(note);
            else
                same->second += note.second;
        }
    }
    for (std::size_t k = 0; ok && k < temporaries.size(); ++k)
        if (!temporaries[k]->Publish()) {
            why = PublishCause(*temporaries[k]);
            ok = false;
        }
    if (!ok) {
        Say(options.sink, target, why);
        return false;
    }
    for (const std::pair<int, long>& note : notes)
        dxfrender::Show(options.sink, static_cast<DXFRenderMessageId>(static_cast<int>(DXFRenderMessageId::LightFill) + note.first),
                        target, DXFRenderCause(), note.second);
    if (placed)
        *placed = DXFRenderPlacement{layout.paper,   layout.landscape, layout.widthMm,  layout.heightMm,
                                     layout.unitsPerMm, layout.left,  layout.bottom,    layout.ownSheet,
                                     extent.box.x0,   extent.box.y0,  extent.box.x1,    extent.box.y1,
                                     extent.penMm,    *resolved.mmPerUnit, unitAssumed,
                                     dxfrender::PaperTransform(layout, 1.0, layout.heightMm)};
    return true;
}

// Opens a DXF file to read, refusing what is not a regular file (a device or a pipe has no end, or
// keeps the reader waiting); nullptr with *why.
std::FILE* OpenDxf(const char* dxfPath, DXFRenderCause* why)
{
    const DXFRenderWords file = dxfPath ? DXFRenderWords(dxfPath) : NoFileName();
    auto cannot = [&file](int error) { return Cause(Id::CannotReadFile, {file, dxfrender::SystemWords(error)}, error); };
    if (!dxfPath) {
        *why = cannot(ENOENT);
        return nullptr;
    }
#if defined(_WIN32)
    std::FILE* in = std::fopen(dxfPath, "rb");
    if (!in) {
        *why = cannot(errno);
        return nullptr;
    }
    struct _stat64 st;
    if (_fstat64(_fileno(in), &st) == 0 && (st.st_mode & _S_IFREG))
        return in;
    std::fclose(in);
#else
    // Without waiting for a writer of a FIFO; the descriptor blocks again for the reading.
    int fd = ::open(dxfPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = cannot(errno);
        return nullptr;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (std::FILE* in = ::fdopen(fd, "rb"))
            return in;
        *why = cannot(errno);
        ::close(fd);
        return nullptr;
    }
    ::close(fd);
#endif
    *why = Cause(Id::NotRegularFile, {file});
    return nullptr;
}

// The library's rule holds here too: no exception leaves a call, it is a message (which itself may
// find no memory).
template <class Call>
bool Guarded(const char* path, const DXFRenderSink& sink, const Call& render) noexcept
{
    // The cause is made after the exception is caught: making it may find no memory either.
    enum { kUnexpected, kNoMemory, kSaid } kind = kUnexpected;
    char what[256] = "";
    try {
        return render();
    } catch (const std::bad_alloc&) {
        kind = kNoMemory;
    } catch (const std::exception& e) {
        kind = kSaid;
        std::snprintf(what, sizeof what, "%s", e.what());
    } catch (...) {
    }
    try {
        Say(sink, path && *path ? path : "(no file name)",
            kind == kNoMemory ? Cause(Id::NoMemory) : kind == kSaid ? Cause(Id::Said, {what}) : Cause(Id::Unexpected));
    } catch (...) {
    }
    return false;
}

}  // namespace

bool DXFRenderDrawing(CDXFDrawing& drawing, const char* path, const DXFRenderOptions& options,
                      DXFRenderPlacement* placed)
{
    return Guarded(path, options.sink, [&] {
        return Render(
            path, options, std::string(),
            [&drawing](dxfrender::Renderer& renderer, DXFRenderCause* why) {
                bool going = true;
                if (!DXFStreamDrawing(drawing, [&renderer, &going](const char* bytes, std::size_t size) {
                        going = going && renderer.Feed(bytes, size);
                    })) {
                    *why = Cause(Id::NoDocument);
                    return false;
                }
                return true;
            },
            placed);
    });
}

bool DXFRenderFile(const char* dxfPath, const char* path, const DXFRenderOptions& options, DXFRenderPlacement* placed)
{
    return Guarded(path, options.sink, [&] {
        return Render(
            path, options, dxfPath ? dxfPath : "",
            [dxfPath](dxfrender::Renderer& renderer, DXFRenderCause* why) {
                std::FILE* in = OpenDxf(dxfPath, why);
                if (!in)
                    return false;
                static constexpr std::size_t kChunk = 1u << 20;
                std::string buffer(kChunk, '\0');
                std::size_t got;
                while ((got = std::fread(buffer.data(), 1, kChunk, in)) > 0 && renderer.Feed(buffer.data(), got)) {
                }
                bool failed = std::ferror(in) != 0;
                std::fclose(in);
                if (failed)
                    *why = Cause(Id::ReadFailed, {dxfPath});
                return !failed;
            },
            placed);
    });
}

void DXFRenderRemoveTemporaries() { dxf::RemoveUnpublished(); }
