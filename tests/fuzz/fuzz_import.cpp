// The import's fuzzer: the input is a DXF file (ASCII or binary) read into a drawing with title fields,
// which is then written, and as a sheet template whose drawing area is looked for. Whatever the input,
// the import either places the file or refuses it with a message, an area found lies inside its frame,
// the drawing is written whole, and the reader reads that file back to its end; a crash, a sanitizer's
// report, a hang or a leap of memory is a finding.
#include "CDXFDrawing.h"
#include "DXFMessageBox.h"
#include "reader/RecordReader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Folder()
{
    const char* shm = "/dev/shm";
    return access(shm, W_OK) == 0 ? shm : "/tmp";
}

const std::string kIn = Folder() + "/dxf-fuzz-import-" + std::to_string(getpid()) + ".in.dxf";
const std::string kOut = Folder() + "/dxf-fuzz-import-" + std::to_string(getpid()) + ".dxf";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static bool quiet = [] {
        DXFSetMessageBoxHandler([](const char*) {});
        return true;
    }();
    (void)quiet;
    {
        std::FILE* f = std::fopen(kIn.c_str(), "wb");
        if (!f)
            std::abort();
        if (size)
            std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    {
        CDXFDrawing drawing(kOut.c_str(), "0", 7, size % 2 ? 1 : 0);
        dxf::CMapStringToString fields;
        fields.SetAt("drawing_title", "Tytu\xB3");
        fields.SetAt("skala", "1:50");
        drawing.InsertFile(kIn.c_str(), "T", 1, 2, 0.5, 30, fields);
        if (drawing.DXFClose() != 0)
            std::abort();  // the drawing is always written
    }
    // The same file as a sheet template, one input in four (its grid costs more than the import): an area
    // inside its frame, or a reason.
    if (size % 4 == 0) {
        CDXFTemplateArea area;
        dxf::CString why;
        if (CDXFDrawing::FindTemplateArea(CDXFUtf8Path{kIn.c_str()}, &area, &why)) {
            if (!(area.maxX > area.minX && area.maxY > area.minY))
                std::abort();
            const double slack = 1e-9 * (1 + std::fabs(area.frameMaxX) + std::fabs(area.frameMinX) +
                                         std::fabs(area.frameMaxY) + std::fabs(area.frameMinY));
            if (!area.marked && (area.minX < area.frameMinX - slack || area.maxX > area.frameMaxX + slack ||
                                 area.minY < area.frameMinY - slack || area.maxY > area.frameMaxY + slack))
                std::abort();
        } else if (why.IsEmpty()) {
            std::abort();  // a refusal says why
        }
    }
    // What was written reads back to its end.
    std::ifstream in(kOut, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    dxfread::RecordReader reader([](const dxfread::Record&) {});
    if (!reader.Feed(bytes.data(), bytes.size()) || !reader.Finish())
        std::abort();
    return 0;
}
