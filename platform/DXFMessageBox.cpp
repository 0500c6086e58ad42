#include "DXFMessageBox.h"
#include "DXFCodePage.h"
#include "platform/DXFWide.h"

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace {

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

// A text handler installed as a value handler, and a value handler handed out as a text handler: each
// is recognised when it comes back, so that swapping and restoring keeps what was installed.
struct TextAsSink
{
    DXFMessageBoxHandler handler;
    void operator()(const DXFMessage& m) const { handler(m.text); }
};
struct SinkAsText
{
    DXFMessageSink sink;
    void operator()(const char* text) const
    {
        DXFMessage m;
        m.text = text;
        sink(m);
    }
};

// One installed handler, with the calls of it running.
struct Installed
{
    DXFMessageSink sink;
    int running = 0;
};

std::mutex g_mutex;
std::condition_variable g_done;
std::shared_ptr<Installed> g_installed;

// The handlers this thread is inside, innermost first: a handler that installs another must not wait for
// itself.
struct Inside
{
    const Installed* installed;
    const Inside* outer;
};
thread_local const Inside* t_inside = nullptr;

int OwnCalls(const Installed* installed)
{
    int n = 0;
    for (const Inside* i = t_inside; i; i = i->outer)
        n += i->installed == installed;
    return n;
}

DXFMessageSink Install(DXFMessageSink sink)
{
    std::shared_ptr<Installed> next;
    if (sink)
        next = std::make_shared<Installed>(Installed{std::move(sink), 0});
    std::unique_lock<std::mutex> lock(g_mutex);
    std::shared_ptr<Installed> previous = std::move(g_installed);
    g_installed = std::move(next);
    if (!previous)
        return nullptr;
    const int own = OwnCalls(previous.get());
    g_done.wait(lock, [&] { return previous->running <= own; });
    return previous->sink;
}

}  // namespace

DXFMessageSink DXFSetMessageSink(DXFMessageSink sink) { return Install(std::move(sink)); }

DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler)
{
    DXFMessageSink sink;
    if (const SinkAsText* back = handler ? handler.target<SinkAsText>() : nullptr)
        sink = back->sink;
    else if (handler)
        sink = TextAsSink{std::move(handler)};
    DXFMessageSink previous = Install(std::move(sink));
    if (!previous)
        return nullptr;
    if (const TextAsSink* text = previous.target<TextAsSink>())
        return text->handler;
    return SinkAsText{std::move(previous)};
}

void DXFShowMessage(const DXFMessage& message)
{
    std::shared_ptr<Installed> installed;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        installed = g_installed;
        if (installed)
            ++installed->running;
    }
    if (!installed) {
        DefaultHandler(message.text ? message.text : "");
        return;
    }
    // Counted out however the handler leaves, so that an installer waiting for it goes on.
    struct Running
    {
        Installed& installed;
        Inside inside;
        explicit Running(Installed& i) : installed(i), inside{&i, t_inside} { t_inside = &inside; }
        ~Running()
        {
            t_inside = inside.outer;
            std::lock_guard<std::mutex> lock(g_mutex);
            --installed.running;
            g_done.notify_all();
        }
    } running(*installed);
    DXFMessage m = message;
    if (!m.text)
        m.text = "";
    if (!m.english)
        m.english = "";
    installed->sink(m);
}

namespace dxf {

int AfxMessageBox(const char* text, unsigned int, unsigned int)
{
    DXFMessage message;
    message.text = text ? text : "";
    DXFShowMessage(message);
    return 1;
}

}  // namespace dxf
