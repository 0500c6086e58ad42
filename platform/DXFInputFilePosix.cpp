// The file to read on the systems other than Windows; platform/DXFInputFileWin32.cpp is Windows' one.
#if !defined(_WIN32)

#include "platform/DXFInputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dxf {

CInputFile::~CInputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CInputFile::Open(const char* path, bool, std::string* why)
{
    // Without waiting for a writer of a FIFO; the descriptor blocks again for the reading.
    int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *why = std::string("it cannot be opened: ") + std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *why = "it is not a regular file";
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_fd = fd;
    return true;
}

long CInputFile::Read(char* buffer, unsigned long size)
{
    for (;;) {
        ssize_t got = ::read(m_fd, buffer, size);
        if (got >= 0)
            return static_cast<long>(got);
        if (errno != EINTR)
            return -1;
    }
}

}  // namespace dxf

#endif
