// The output file under the writer: an exclusive open that truncates only once the file is ours, with
// error causes. One implementation a system: DXFFilePosix.cpp, DXFFileWin32.cpp.
#pragma once

namespace dxf {

/// Why a file operation failed; the numbers are the causes the messages are chosen by.
class CFileException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };

    int m_cause = none;
    int m_osError = 0;

    /// Returns the cause for an operating-system error number (errno, or a Win32 error code on Windows).
    static int OsErrorToCause(int osError);
};

/// A file opened for writing only, created or truncated, held under an exclusive lock while open.
class CStdioFile
{
public:
    CStdioFile() = default;
    ~CStdioFile();
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    /// Opens the file; returns false and fills error on failure. A file locked by another writer is left untouched.
    /// The path is code page 1250 bytes, or UTF-8 when utf8 is set (on Windows opened through UTF-16; the
    /// other systems take its bytes either way).
    bool Open(const char* path, CFileException* error, bool utf8 = false);
    /// Writes all bytes; returns 0 or the operating-system error number.
    int Write(const char* bytes, unsigned long count);
    /// Cuts the file to zero bytes; returns 0 or the operating-system error number.
    int TruncateToEmpty();
    /// Closes the file; returns 0 or the operating-system error number. Harmless when closed.
    int Close();
#if defined(_WIN32)
    bool IsOpen() const { return m_handle != nullptr; }

private:
    void* m_handle = nullptr;  // the Win32 file handle
#else
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    bool m_pipe = false;     // a FIFO or socket, which raises SIGPIPE when its reader has gone
    bool m_regular = false;  // a regular file, written at m_offset
    long long m_offset = 0;
#endif
};

}  // namespace dxf

using dxf::CFileException;
using dxf::CStdioFile;
