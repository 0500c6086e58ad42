// The output file over POSIX; platform/DXFFileWin32.cpp is the Windows one.
#if !defined(_WIN32)

#include "platform/DXFFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

CStdioFile::~CStdioFile() { Close(); }

bool CStdioFile::Open(const char* path, CFileException* error)
{
    Close();
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (error) {
            error->m_osError = errno;
            error->m_cause = CFileException::OsErrorToCause(errno);
        }
        return false;
    }
    // Truncate only once the lock is ours, so that a file held by another writer is never emptied.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (error) {
            error->m_osError = err;
            error->m_cause = CFileException::OsErrorToCause(err);
        }
        return false;
    }
    if (::ftruncate(fd, 0) != 0 && errno != EINVAL) {
        int err = errno;
        ::close(fd);
        if (error) {
            error->m_osError = err;
            error->m_cause = CFileException::OsErrorToCause(err);
        }
        return false;
    }
    m_fd = fd;
    return true;
}

int CStdioFile::Write(const char* bytes, unsigned long count)
{
    if (m_fd < 0)
        return EBADF;
    while (count > 0) {
        ssize_t n = ::write(m_fd, bytes, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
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
