#include "DXFMessageBox.h"
#include "DXFCodePage.h"
#include "platform/DXFWide.h"

#include <cstdio>
#include <mutex>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {
std::mutex g_handlerMutex;
DXFMessageBoxHandler g_handler;

#if defined(_WIN32)
// A console shows the message in its own characters; a redirected standard error gets UTF-8, as on
// the other systems; a program without either (a windowed host) gets a modal box with one OK button.
void DefaultHandler(const char* text)
{
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (err != nullptr && err != INVALID_HANDLE_VALUE && GetConsoleMode(err, &mode)) {
        std::wstring wide = DXFCp1250ToWide(text) + L"\r\n";
        DWORD written = 0;
        WriteConsoleW(err, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    } else if (err != nullptr && err != INVALID_HANDLE_VALUE && GetFileType(err) != FILE_TYPE_UNKNOWN) {
        std::string utf8 = DXFCp1250ToUtf8(text);
        std::fprintf(stderr, "%s\n", utf8.c_str());
        std::fflush(stderr);
    } else {
        MessageBoxW(nullptr, DXFCp1250ToWide(text).c_str(), nullptr, MB_OK);
    }
}
#else
void DefaultHandler(const char* text)
{
    std::string utf8 = DXFCp1250ToUtf8(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}
#endif
}  // namespace

DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler)
{
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    DXFMessageBoxHandler previous = g_handler;
    g_handler = std::move(handler);
    return previous;
}

namespace dxf {

int AfxMessageBox(const char* text, unsigned int, unsigned int)
{
    DXFMessageBoxHandler handler;
    {
        std::lock_guard<std::mutex> lock(g_handlerMutex);
        handler = g_handler;
    }
    if (handler)
        handler(text ? text : "");
    else
        DefaultHandler(text ? text : "");
    return 1;
}

}  // namespace dxf
