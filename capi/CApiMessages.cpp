// The C interface: its version, and the process's message handler as a C callback.
#include "capi/CApiDrawing.h"

#include "DXFCodePage.h"
#include "DXFMessageBox.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// The number in a message of the library ("... nr 12(Wektorys) ..."); 0 for a text without one.
int MessageNumber(const char* text)
{
    const char* at = std::strstr(text, "nr ");
    return at ? static_cast<int>(std::strtol(at + 3, nullptr, 10)) : 0;
}
}  // namespace

int DXF_CALL dxf_abi_version(void) { return DXF_ABI_VERSION; }

int DXF_CALL dxf_set_message_handler(dxf_message_handler handler, void* user)
{
    const dxfc::FloatingPointScope scope;
    try {
        if (!handler)
            DXFSetMessageBoxHandler(nullptr);
        else
            DXFSetMessageBoxHandler([handler, user](const char* text) {
                const std::string utf8 = DXFCp1250ToUtf8(text);
                handler(MessageNumber(text), utf8.c_str(), user);
            });
        return 0;
    } catch (...) {
        return 15;
    }
}
