// The output file over POSIX; platform/DXFFileWin32.cpp is the Windows one.
#if !defined(_WIN32)

#include "platform/DXFFile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <signal.h>
#include <string>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/magic.h>
#include <sys/vfs.h>
#endif

int CFileException::OsErrorToCause(int osError)
{
    switch (osError) {
    case 0:
        return none;
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return accessDenied;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case EWOULDBLOCK:
        return sharingViolation;
    default:
        return genericException;
    }
}

namespace {

#if !defined(O_PATH)
#define O_PATH O_RDONLY  // where there is none: a folder must then also be readable to be passed
#endif

constexpr int kMaxLinks = 40;  // links followed on the way, as the kernel's own limit

// A descriptor closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Reset(-1); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int Release()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

int OpenAt(int folder, const char* name, int flags)
{
    int fd;
    do {
        fd = ::openat(folder, name, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// A sticky folder that everyone may write into: a shared temporary folder.
bool Shared(const struct stat& folder) { return (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH); }

// A link planted by another user in a shared folder is not followed: it could point the drawing at any
// file. Links of the process's own user, or of the folder's owner, and links anywhere else are.
bool MayFollow(const struct stat& folder, const struct stat& link)
{
    return !Shared(folder) || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

// A regular file or FIFO in a shared folder that another user made (planted for the drawing: its owner
// could read the file later, or reads the FIFO now), or that has a second name (a hard link to one
// elsewhere), does not receive the drawing; the kernel's protected_regular and protected_fifos settings,
// off on many machines, are not relied on.
bool MayWrite(const struct stat& folder, const struct stat& file)
{
    if (!Shared(folder) || !(S_ISREG(file.st_mode) || S_ISFIFO(file.st_mode)))
        return true;
    return file.st_nlink <= 1 && (file.st_uid == ::geteuid() || file.st_uid == folder.st_uid);
}

// A link of the kernel's own file system of processes, which names an open file rather than a path.
bool KernelLink(int fd)
{
#if defined(__linux__)
    struct statfs fs;
    return ::fstatfs(fd, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
#else
    (void)fd;
    return false;
#endif
}

// Puts the parts of a path on the stack of those still to walk, the first on top.
void PushParts(const std::string& path, std::vector<std::string>& parts)
{
    std::vector<std::string> these;
    for (std::string::size_type at = 0; at < path.size();) {
        std::string::size_type slash = path.find('/', at);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > at)
            these.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    parts.insert(parts.end(), these.rbegin(), these.rend());
}

// The path is walked one part at a time, each opened from the descriptor of the folder before it and
// never through a link, so that what is looked at is what is used: a folder swapped for a link between
// two steps is seen as the link it has become. A link is followed by reading it through its own
// descriptor and walking on from its folder (or from the root); a link in a shared folder only under
// the rule of MayFollow. Opens for writing without waiting: a FIFO with no reader fails at once instead
// of blocking. Returns the descriptor, or -1 with the error number in err.
int OpenForWriting(const char* path, int* err)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    const std::string whole(path);
    *err = whole.empty() ? ENOENT : whole.size() >= PATH_MAX ? ENAMETOOLONG : 0;
    if (*err)
        return -1;
    std::vector<std::string> parts;
    PushParts(whole, parts);
    bool trailingSlash = whole.back() == '/';
    Descriptor folder(OpenAt(AT_FDCWD, whole[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0 || parts.empty()) {
        // The root or the current folder itself: opened as the kernel opens it, to give its own error.
        *err = folder.Get() < 0 ? errno : EISDIR;
        return -1;
    }
    int links = 0;
    while (!parts.empty()) {
        const std::string name = parts.back();
        parts.pop_back();
        const bool last = parts.empty();
        struct stat here;
        if (::fstat(folder.Get(), &here) != 0) {
            *err = errno;
            return -1;
        }
        if (last && trailingSlash) {
            // A folder given as the file, or a missing one: always refused, with the kernel's cause.
            Descriptor fd(OpenAt(folder.Get(), (name + "/").c_str(), flags));
            *err = fd.Get() < 0 ? errno : EISDIR;
            return -1;
        }
        if (last && Shared(here)) {
            // Looked at before it is opened, so that a planted FIFO's reader does not even see a writer come;
            // what is opened is looked at again below.
            struct stat before;
            if (::fstatat(folder.Get(), name.c_str(), &before, AT_SYMLINK_NOFOLLOW) == 0 && !MayWrite(here, before)) {
                *err = EACCES;
                return -1;
            }
        }
        Descriptor fd(OpenAt(folder.Get(), name.c_str(), last ? flags | O_NOFOLLOW : O_PATH | O_NOFOLLOW | O_CLOEXEC));
        bool lookedAt = false;
        if (fd.Get() < 0 && last && (errno == ELOOP || errno == EMLINK)) {
            fd.Reset(OpenAt(folder.Get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));  // a link, looked at
            lookedAt = true;
        }
        if (fd.Get() < 0) {
            *err = errno;
            return -1;
        }
        struct stat st;
        if (::fstat(fd.Get(), &st) != 0) {
            *err = errno;
            return -1;
        }
        if (lookedAt && !S_ISLNK(st.st_mode)) {
            *err = ELOOP;  // the link was swapped for something else in between
            return -1;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!MayFollow(here, st)) {
                *err = EACCES;
                return -1;
            }
            if (KernelLink(fd.Get())) {
                // /dev/stdout, /proc/self/fd/1: such a link names an open file, not a path to walk; no other
                // user can plant one, and the kernel follows it.
                fd.Reset(OpenAt(folder.Get(), name.c_str(), last ? flags : O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
                    *err = errno;
                    return -1;
                }
            }
        }
        if (S_ISLNK(st.st_mode)) {
            char target[PATH_MAX];
            ssize_t n = ++links > kMaxLinks ? -1 : ::readlinkat(fd.Get(), "", target, sizeof target - 1);
            if (n <= 0) {
                *err = links > kMaxLinks ? ELOOP : n == 0 ? ENOENT : errno;
                return -1;
            }
            const std::string to(target, static_cast<std::size_t>(n));
            if (last)
                trailingSlash = to.back() == '/';
            PushParts(to, parts);
            if (to[0] == '/')
                folder.Reset(OpenAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (folder.Get() < 0 || parts.empty()) {
                *err = folder.Get() < 0 ? errno : EISDIR;  // a link to the root
                return -1;
            }
            continue;
        }
        if (last) {
            if (!MayWrite(here, st)) {
                *err = EACCES;
                return -1;
            }
            // A FIFO that has a reader (the host's own, or one anywhere but a shared folder), or a device, is
            // written as a file: writes wait for the reader as they wait in any pipe.
            int fl = ::fcntl(fd.Get(), F_GETFL);
            if (fl < 0 || ::fcntl(fd.Get(), F_SETFL, fl & ~O_NONBLOCK) != 0) {
                *err = errno;
                return -1;
            }
            return fd.Release();
        }
        if (!S_ISDIR(st.st_mode)) {
            *err = ENOTDIR;
            return -1;
        }
        folder.Reset(fd.Release());
    }
    *err = ENOENT;
    return -1;
}

}  // namespace

CStdioFile::~CStdioFile() { Close(); }

bool CStdioFile::Open(const char* path, CFileException* error, bool)
{
    Close();
    auto fail = [error](int err) {
        if (error) {
            error->m_osError = err;
            error->m_cause = CFileException::OsErrorToCause(err);
        }
        return false;
    };
    int err = 0;
    int fd = OpenForWriting(path, &err);
    if (fd < 0)
        return fail(err);
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    // Truncate only once the lock is ours, so that a file held by another writer is never emptied. A device
    // (/dev/null, a terminal) is no file of one writer: programs side by side may all write it.
    const bool device = known && (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode));
    if (!device && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::ftruncate(fd, 0) != 0 && errno != EINVAL) {
        err = errno;
        ::close(fd);
        return fail(err);
    }
    m_pipe = known && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
    m_regular = known && S_ISREG(st.st_mode);
    m_offset = 0;
    m_fd = fd;
    return true;
}

namespace {

// A pipe whose reader has gone raises SIGPIPE, which by default ends the whole host. While one lives,
// the signal is held back on this thread, and one that a failed write raised is taken before it is let
// through again, so that the write fails with EPIPE alone and the host's own handling of the signal
// (its mask, its handler, a signal already pending) stays as it was.
class HeldPipeSignal
{
public:
    HeldPipeSignal()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        // One already pending stands for ours too: standard signals do not queue.
        m_held = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 0 &&
                 pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous) == 0;
    }
    ~HeldPipeSignal()
    {
        if (!m_held)
            return;
        const int saved = errno;
        if (m_raised) {
            const timespec now = {0, 0};
            while (sigtimedwait(&m_pipe, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
        errno = saved;
    }
    HeldPipeSignal(const HeldPipeSignal&) = delete;
    HeldPipeSignal& operator=(const HeldPipeSignal&) = delete;

    void Raised() { m_raised = true; }

private:
    sigset_t m_pipe, m_previous;
    bool m_held = false;
    bool m_raised = false;
};

}  // namespace

int CStdioFile::Write(const char* bytes, unsigned long count)
{
    if (m_fd < 0)
        return EBADF;
    std::optional<HeldPipeSignal> held;
    if (m_pipe)
        held.emplace();
    while (count > 0) {
        // A regular file is written at its own offsets from its start: a descriptor shared with another
        // process (a fork) moves the shared offset, which would put this drawing after that one's.
        ssize_t n = m_regular ? ::pwrite(m_fd, bytes, count, static_cast<off_t>(m_offset)) : ::write(m_fd, bytes, count);
        if (n > 0 && m_regular)
            m_offset += n;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE && held)
                held->Raised();
            return errno;
        }
        if (n == 0)
            return ENOSPC;
        bytes += n;
        count -= static_cast<unsigned long>(n);
    }
    return 0;
}

int CStdioFile::TruncateToEmpty()
{
    if (m_fd < 0)
        return EBADF;
    if (::ftruncate(m_fd, 0) != 0)
        return errno;
    return 0;
}

int CStdioFile::Close()
{
    if (m_fd < 0)
        return 0;
    int fd = m_fd;
    m_fd = -1;
    // Closing releases the lock.
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}

#endif  // !_WIN32
