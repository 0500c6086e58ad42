#include "TemporaryFile.h"

#include "Paths.h"

#if defined(DXFSHEET_PREVIEWS)
#include "DXFRender.h"
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#if defined(_WIN32)
#include <fstream>
#include <system_error>

#include <windows.h>
#else
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dxfsheet {

namespace {
// ".name" cut so that with tail it is no longer than a folder's entry may be (255 bytes).
[[maybe_unused]] std::string ShortName(const std::string& name, std::size_t tail)
{
    constexpr std::size_t kMaxName = 255;
    return "." + name.substr(0, kMaxName - 1 - std::min(tail, kMaxName - 1));
}
}  // namespace

#if defined(_WIN32)

// A name of this process's own beside the target, in ASCII so that the library, which takes code page
// 1250, can be given it whatever the target is called; the mode bits have no meaning here. A console's
// Ctrl+C ends the process without unwinding, so only the ways out through the program remove it.
TemporaryFile::TemporaryFile(const std::string& target, unsigned)
{
    namespace fs = std::filesystem;
    const fs::path path = PathOf(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (unsigned n = 0; n < 1000; ++n) {
        const fs::path candidate =
            folder / (".dxfsheet." + std::to_string(GetCurrentProcessId()) + "." + std::to_string(n) + ".tmp");
        std::error_code error;
        if (fs::exists(candidate, error) || error)
            continue;
        std::ofstream created(candidate, std::ios::binary);
        if (!created)
            break;
        m_path = Utf8Of(candidate);
        m_slot = 0;
        return;
    }
    // The cause as the POSIX build names it: a folder that is not there, or one that may not be written.
    std::error_code error;
    errno = fs::is_directory(folder, error) ? EACCES : ENOENT;
}

void TemporaryFile::Kept() { m_slot = -1; }

TemporaryFile::~TemporaryFile()
{
    if (m_slot < 0)
        return;
    std::error_code ignored;
    std::filesystem::remove(m_path, ignored);
}

#else

namespace {

// What a signal handler may read: fixed buffers and flags, no allocation.
constexpr int kSlots = 4;
char g_paths[kSlots][PATH_MAX];
volatile sig_atomic_t g_used[kSlots];

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

extern "C" void RemoveAndDie(int signal)
{
    for (int i = 0; i < kSlots; ++i)
        if (g_used[i])
            ::unlink(g_paths[i]);
#if defined(DXFSHEET_PREVIEWS)
    // And the renderer's, of a preview being drawn.
    DXFRenderRemoveTemporaries();
#endif
    // Ended by the same signal, as the shell expects.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallHandlers()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int s : kSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = RemoveAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : kSignals)
            sigaddset(&action.sa_mask, other);
        struct sigaction previous;
        // A signal the caller chose to ignore stays ignored.
        if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(s, &action, nullptr);
    }
}

// The signals held back while a slot changes, so that a handler never sees half a path.
class Held
{
public:
    Held()
    {
        sigset_t all;
        sigemptyset(&all);
        for (int s : kSignals)
            sigaddset(&all, s);
        ::sigprocmask(SIG_BLOCK, &all, &m_before);
    }
    ~Held() { ::sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    sigset_t m_before;
};

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, unsigned mode)
{
    namespace fs = std::filesystem;
    InstallHandlers();
    const fs::path path(target);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::string temporary = (folder / (ShortName(path.filename().string(), 7) + ".XXXXXX")).string();
    if (temporary.size() >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return;
    }
    Held held;
    int slot = 0;
    while (slot < kSlots && g_used[slot])
        ++slot;
    if (slot == kSlots) {
        errno = EMFILE;
        return;
    }
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return;
    ::fchmod(fd, static_cast<mode_t>(mode));
    ::close(fd);
    std::memcpy(g_paths[slot], temporary.c_str(), temporary.size() + 1);
    g_used[slot] = 1;
    m_slot = slot;
    m_path = temporary;
}

void TemporaryFile::Kept()
{
    if (m_slot < 0)
        return;
    Held held;
    g_used[m_slot] = 0;
    m_slot = -1;
}

TemporaryFile::~TemporaryFile()
{
    if (m_slot < 0)
        return;
    Held held;
    ::unlink(m_path.c_str());
    g_used[m_slot] = 0;
}

#endif

}  // namespace dxfsheet
