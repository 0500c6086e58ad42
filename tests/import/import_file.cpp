// Imports DXF files into a new drawing and writes it: import_file OUT.dxf VERSION IN.dxf [NAME=VALUE ...]
// (VERSION 1 for release 2000, 0 for release 14). Each message shown, and the import's note, go to
// standard output, UTF-8.
#include "CDXFDrawing.h"
#include "DXFCodePage.h"
#include "DXFMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: import_file OUT.dxf VERSION IN.dxf [NAME=VALUE ...]\n");
        return 2;
    }
    DXFSetMessageBoxHandler([](const char* text) { std::printf("%s\n", DXFCp1250ToUtf8(text).c_str()); });
    CDXFDrawing drawing(CDXFUtf8Path{argv[1]}, "0", 7, std::atoi(argv[2]));
    dxf::CMapStringToString fields;
    for (int i = 4; i < argc; ++i) {
        const char* eq = std::strchr(argv[i], '=');
        if (eq)
            fields.SetAt(std::string(argv[i], static_cast<std::size_t>(eq - argv[i])).c_str(), DXFUtf8ToCp1250(eq + 1).GetString());
    }
    bool ok = argc > 4 ? drawing.InsertFile(argv[3], "TEMPLATE", 0, 0, 1, 0, fields)
                       : drawing.InsertFile(argv[3], "TEMPLATE", 0, 0, 1, 0);
    if (!drawing.GetImportNote().IsEmpty())
        std::printf("%s\n", DXFCp1250ToUtf8(drawing.GetImportNote().GetString()).c_str());
    return ok && drawing.DXFClose() == 0 ? 0 : 1;
}
