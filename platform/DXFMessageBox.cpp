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

// The message a text handler is being called with on this thread: a value handler handed out as a text
// handler, and installed again, gets the whole value back (without asking the type of a std::function,
// which the sanitizers cannot check once the process is out of descriptors).
thread_local const DXFMessage* t_current = nullptr;

struct TextAsSink
{
    DXFMessageBoxHandler handler;
    void operator()(const DXFMessage& m) const
    {
        struct Current
        {
            const DXFMessage* outer = t_current;
            ~Current() { t_current = outer; }
        } current;
        t_current = &m;
        handler(m.text);
    }
};
struct SinkAsText
{
    DXFMessageSink sink;
    void operator()(const char* text) const
    {
        if (t_current && t_current->text == text) {
            sink(*t_current);
            return;
        }
        DXFMessage m;
        m.text = text;
        sink(m);
    }
};

// One installed handler (a text handler is kept as it was given too), with the calls of it running. No
// class with virtual members on the road of a message: the sanitizers' check of one needs descriptors,
// which a process out of them (message 4) has not.
struct Installed
{
    DXFMessageSink sink;
    DXFMessageBoxHandler text;
    int running = 0;
    bool replaced = false;  // the last call to end lets it go
};

std::mutex g_mutex;
std::condition_variable g_done;
Installed* g_installed = nullptr;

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

// Installs a handler and gives back the one before, once no other thread is inside it.
void Install(DXFMessageSink sink, DXFMessageBoxHandler text, DXFMessageSink* previousSink,
             DXFMessageBoxHandler* previousText)
{
    std::unique_ptr<Installed> next;
    if (sink)
        next.reset(new Installed{std::move(sink), std::move(text), 0, false});
    std::unique_lock<std::mutex> lock(g_mutex);
    Installed* previous = g_installed;
    g_installed = next.release();
    if (!previous)
        return;
    const int own = OwnCalls(previous);
    g_done.wait(lock, [&] { return previous->running <= own; });
    *previousSink = std::move(previous->sink);
    *previousText = std::move(previous->text);
    if (previous->running == 0)
        delete previous;
    else
        previous->replaced = true;  // a handler that installed another: its own call lets it go
}

}  // namespace

DXFMessageSink DXFSetMessageSink(DXFMessageSink sink)
{
    DXFMessageSink previous;
    DXFMessageBoxHandler text;
    Install(std::move(sink), nullptr, &previous, &text);
    return previous;
}

DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler)
{
    DXFMessageSink sink;
    if (handler)
        sink = TextAsSink{handler};
    DXFMessageSink previous;
    DXFMessageBoxHandler text;
    Install(std::move(sink), std::move(handler), &previous, &text);
    if (text)
        return text;
    if (!previous)
        return nullptr;
    return SinkAsText{std::move(previous)};
}

void DXFShowMessage(const DXFMessage& message)
{
    Installed* installed;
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
            if (--installed.running == 0 && installed.replaced)
                delete &installed;
            g_done.notify_all();
        }
    } running(*installed);
    DXFMessage m = message;
    if (!m.text)
        m.text = "";
    if (!m.english)
        m.english = "";
    // A handler that installs another from inside has moved its own std::function out: call a copy.
    const DXFMessageSink sink = installed->sink;
    sink(m);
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
