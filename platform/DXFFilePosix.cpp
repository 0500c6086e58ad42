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
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder that holds the last part of a path ("." for a bare name).
std::string Folder(const std::string& path)
{
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A link planted by another user in a sticky folder that everyone may write (a shared temporary
// folder) is not followed: it could point the drawing at any file. Links of the process's own user,
// or of the folder's owner, and links anywhere else are followed as usual.
bool MayFollow(const std::string& link, const struct stat& linkStat)
{
    struct stat folder;
    if (::stat(Folder(link).c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == folder.st_uid;
}

// Looks at every link the path goes through, its folders included, and the links those name in turn;
// returns 0, or EACCES for a link that is not to be followed, or ELOOP for too many of them.
int CheckLinks(const std::string& path, int depth)
{
    if (depth > 8)
        return ELOOP;
    std::string::size_type at = 0;
    while (at != std::string::npos && at < path.size()) {
        std::string::size_type next = path.find('/', at + 1);
        std::string prefix = path.substr(0, next);
        at = next;
        struct stat st;
        if (prefix.empty() || ::lstat(prefix.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        if (!MayFollow(prefix, st))
            return EACCES;
        char target[PATH_MAX];
        ssize_t n = ::readlink(prefix.c_str(), target, sizeof target - 1);
        if (n <= 0)
            continue;
        std::string to(target, static_cast<std::size_t>(n));
        if (to[0] != '/')
            to = Folder(prefix) + "/" + to;
        if (int err = CheckLinks(to, depth + 1))
            return err;
    }
    return 0;
}

int OpenOnce(const char* path, int flags)
{
    int fd;
    do {
        fd = ::open(path, flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens for writing without waiting: a FIFO with no reader fails at once instead of blocking.
// Returns the descriptor, or -1 with the error number in err.
int OpenForWriting(const char* path, int* err)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    std::string name(path);
    if (int bad = CheckLinks(name, 0)) {
        *err = bad;
        return -1;
    }
    struct stat before;
    const bool link = ::lstat(path, &before) == 0 && S_ISLNK(before.st_mode);
    int fd = OpenOnce(path, link ? flags : flags | O_NOFOLLOW);
    if (fd < 0) {
        *err = errno;
        return -1;
    }
    struct stat opened;
    if (::fstat(fd, &opened) != 0) {
        *err = errno;
        ::close(fd);
        return -1;
    }
    // What was opened must be what was looked at: a link that changed in between is refused, and a
    // name that became a link is not followed (O_NOFOLLOW failed above).
    if (link) {
        struct stat after, named;
        if (::lstat(path, &after) != 0 || after.st_ino != before.st_ino || after.st_dev != before.st_dev ||
            ::stat(path, &named) != 0 || named.st_ino != opened.st_ino || named.st_dev != opened.st_dev) {
            ::close(fd);
            *err = EACCES;
            return -1;
        }
    }
    // A FIFO that has a reader, or a device, is written as a file: writes wait as they normally do.
    int fl = ::fcntl(fd, F_GETFL);
    if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
        *err = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

CStdioFile::~CStdioFile() { Close(); }

bool CStdioFile::Open(const char* path, CFileException* error)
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
    // Truncate only once the lock is ours, so that a file held by another writer is never emptied.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        err = errno;
        ::close(fd);
        return fail(err);
    }
    if (::ftruncate(fd, 0) != 0 && errno != EINVAL) {
        err = errno;
        ::close(fd);
        return fail(err);
    }
    struct stat st;
    m_pipe = ::fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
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
        ssize_t n = ::write(m_fd, bytes, count);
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
