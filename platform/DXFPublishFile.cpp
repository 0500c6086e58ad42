#include "platform/DXFPublishFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <random>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace dxf {

namespace {

#if defined(_WIN32)
using PathChar = wchar_t;
#else
using PathChar = char;
#endif

// The temporaries being written, where a signal handler can find them: fixed slots, claimed and freed
// with atomic steps, so that removing them takes no lock and no allocation.
constexpr int kSlots = 16;  // files written at once by the threads of one program
constexpr std::size_t kPath = 4096;
enum : int { kFree, kClaimed, kHeld };
std::atomic<int> g_state[kSlots];
PathChar g_paths[kSlots][kPath];

// Holds path (of fewer than kPath characters) until Forget; -1 when every slot is taken (it is then not held).
int Remember(const std::basic_string<PathChar>& path)
{
    if (path.size() >= kPath)
        return -1;
    for (int i = 0; i < kSlots; ++i) {
        int free = kFree;
        if (g_state[i].compare_exchange_strong(free, kClaimed)) {
            std::memcpy(g_paths[i], path.c_str(), (path.size() + 1) * sizeof(PathChar));
            g_state[i].store(kHeld);
            return i;
        }
    }
    return -1;
}

void Forget(int slot)
{
    if (slot >= 0 && slot < kSlots)
        g_state[slot].store(kFree);
}

// The longest name a folder holds on the systems the programs run on.
constexpr std::size_t kMaxName = 255;

// The temporary's name beside the target: ".name" and what follows (tail) within the longest name.
std::string TemporaryName(const std::string& name, std::size_t tail)
{
    return "." + name.substr(0, kMaxName - 1 - std::min(tail, kMaxName - 1));
}

// Six letters as mkstemp makes them, from a generator of each thread's own.
std::string RandomLetters()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&kLetters)));
    std::string letters;
    for (int i = 0; i < 6; ++i)
        letters += kLetters[random() % (sizeof kLetters - 1)];
    return letters;
}

std::string Split(const std::string& target, std::string* name)
{
#if defined(_WIN32)
    const std::size_t slash = target.find_last_of("/\\");
#else
    const std::size_t slash = target.rfind('/');
#endif
    *name = slash == std::string::npos ? target : target.substr(slash + 1);
    return slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
}

}  // namespace

#if defined(_WIN32)

namespace {
std::wstring Wide(const std::string& text, bool utf8)
{
    const UINT page = utf8 ? CP_UTF8 : CP_ACP;
    const int n = MultiByteToWideChar(page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(page, 0, text.data(), static_cast<int>(text.size()), &wide[0], n);
    return wide;
}

// The errno of the POSIX build for a cause it has too, 0 for a Windows error of its own.
int ErrnoOf(DWORD code, const std::wstring& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EISDIR;
    switch (code) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    default:
        return 0;
    }
}

// The causes in the words of the POSIX build, where they are the same.
std::string WhyOf(DWORD code, int error)
{
    if (error)
        return std::strerror(error);
    if (code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION)
        return "the file is open in another program";
    return "system error " + std::to_string(code);
}
}  // namespace

// A console's Ctrl+C ends the process without unwinding: only a handler of its own removes the temporary.
PublishFile::PublishFile(const std::string& target, bool, bool utf8) : m_target(target), m_utf8(utf8)
{
    std::string name;
    const std::string folder = Split(target, &name);
    // ASCII, so that a temporary of any target can be given to the library, which takes code page 1250.
    for (char& c : name)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '_';
    // The name is made before the file, so that once the file is there nothing can fail to own it.
    DWORD code = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100 && code == ERROR_FILE_EXISTS; ++attempt) {
        m_path = folder + TemporaryName(name, 7) + "." + RandomLetters();
        const std::wstring wide = Wide(m_path, utf8);
        HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            CloseHandle(h);
            m_slot = Remember(wide);
            return;
        }
        code = GetLastError();
    }
    m_path.clear();
    m_error = code == ERROR_PATH_NOT_FOUND || code == ERROR_FILE_NOT_FOUND ? ENOENT : EACCES;
    m_why = std::strerror(m_error);
}

PublishFile::~PublishFile()
{
    if (!m_path.empty())
        DeleteFileW(Wide(m_path, m_utf8).c_str());
    Forget(m_slot);
}

bool PublishFile::Publish()
{
    // With write-through the move returns once the file and its new name are on the disk, so a crash
    // leaves the old file or the new one.
    const std::wstring target = Wide(m_target, m_utf8);
    if (!MoveFileExW(Wide(m_path, m_utf8).c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        m_error = ErrnoOf(code, target);
        m_why = WhyOf(code, m_error);
        return false;
    }
    m_path.clear();
    Forget(m_slot);
    m_slot = -1;
    return true;
}

void RemoveUnpublished() noexcept
{
    for (int i = 0; i < kSlots; ++i)
        if (g_state[i].load() == kHeld)
            DeleteFileW(g_paths[i]);
}

namespace {
extern "C" void RemoveUnpublishedAndDie(int signal)
{
    RemoveUnpublished();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}  // namespace

void RemoveUnpublishedOnSignals()
{
    for (int s : {SIGINT, SIGTERM, SIGABRT})
        if (std::signal(s, RemoveUnpublishedAndDie) == SIG_IGN)
            std::signal(s, SIG_IGN);  // what the program chose to ignore stays ignored
}

#else

namespace {
const int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT};

// Holds back the signals that end a program while it lives (in this thread), so that a file is created
// and remembered as one step.
class SignalsHeld
{
public:
    SignalsHeld()
    {
        sigset_t ending;
        sigemptyset(&ending);
        for (int s : kSignals)
            sigaddset(&ending, s);
        pthread_sigmask(SIG_BLOCK, &ending, &m_before);
    }
    ~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_before;
};

}  // namespace

PublishFile::PublishFile(const std::string& target, bool keepMode, bool utf8) : m_target(target), m_utf8(utf8)
{
    std::string name;
    const std::string folder = Split(target, &name);
    const std::string stem = folder + TemporaryName(name, 7) + ".";
    // A replaced file keeps its permissions; a new one takes the umask (and a folder's default ACL) from
    // the kernel, which is never asked by changing the umask under the program's other threads.
    struct stat existing;
    const bool replaces = keepMode && ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    SignalsHeld held;
    // The name is made before the file, so that once the file is there nothing can fail to own it.
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        m_path = stem + RandomLetters();
        int fd;
        do {
            fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            if (replaces)
                ::fchmod(fd, existing.st_mode & 0777);
            ::close(fd);
            m_slot = Remember(m_path);
            return;
        }
        error = errno;
    }
    m_path.clear();
    m_error = error;
    m_why = std::strerror(error);
}

PublishFile::~PublishFile()
{
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    Forget(m_slot);
}

bool PublishFile::Publish()
{
    // The bytes reach the disk before the name does, so a crash leaves the old file or the new one.
    const int written = ::open(m_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (written < 0 || ::fsync(written) != 0) {
        m_error = errno;
        m_why = std::strerror(m_error);
        if (written >= 0)
            ::close(written);
        return false;
    }
    ::close(written);
    if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
        m_error = errno;
        m_why = std::strerror(m_error);
        return false;
    }
    m_path.clear();
    Forget(m_slot);
    m_slot = -1;
    return true;
}

void RemoveUnpublished() noexcept
{
    for (int i = 0; i < kSlots; ++i)
        if (g_state[i].load() == kHeld)
            ::unlink(g_paths[i]);
}

namespace {
extern "C" void RemoveUnpublishedAndDie(int signal)
{
    RemoveUnpublished();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}  // namespace

void RemoveUnpublishedOnSignals()
{
    for (int s : kSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = RemoveUnpublishedAndDie;
        sigemptyset(&action.sa_mask);
        for (int other : kSignals)
            sigaddset(&action.sa_mask, other);
        struct sigaction previous;
        // A signal the program chose to ignore stays ignored.
        if (::sigaction(s, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(s, &action, nullptr);
    }
}

#endif

}  // namespace dxf
