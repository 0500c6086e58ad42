#include "DXFMessageBox.h"
#include "DXFCodePage.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace {
std::mutex g_handlerMutex;
DXFMessageBoxHandler g_handler;

void DefaultHandler(const char* text)
{
    std::string utf8 = DXFCp1250ToUtf8(text);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}
}

DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler)
{
    std::lock_guard<std::mutex> lock(g_handlerMutex);
    DXFMessageBoxHandler previous = g_handler;
    g_handler = std::move(handler);
    return previous;
}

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
