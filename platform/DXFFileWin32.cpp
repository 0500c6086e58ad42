// The output file over Win32; platform/DXFFilePosix.cpp is the other systems' one.
#if defined(_WIN32)

#include "platform/DXFFile.h"
#include "platform/DXFWide.h"

#include <windows.h>

#include <string>

namespace dxf {

int CFileException::OsErrorToCause(int osError)
{
    switch (static_cast<DWORD>(osError)) {
    case 0:
        return none;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return badPath;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return accessDenied;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return sharingViolation;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_NOT_READY:
        return hardIO;
    default:
        return genericException;
    }
}

CStdioFile::~CStdioFile() { Close(); }

namespace {
bool Fails(CFileException* error, DWORD code)
{
    if (error) {
        error->m_osError = static_cast<int>(code);
        error->m_cause = CFileException::OsErrorToCause(static_cast<int>(code));
    }
    return false;
}

// Cuts the file at the start; false with GetLastError set when that fails.
bool CutToEmpty(HANDLE handle)
{
    LARGE_INTEGER start;
    start.QuadPart = 0;
    return SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
}
}  // namespace

bool CStdioFile::Open(const char* path, CFileException* error, bool utf8)
{
    Close();
    // The host's path is code page 1250 bytes, whatever code page this process runs in; a UTF-8 one
    // (the C interface's) may name any file.
    bool valid = true;
    const std::wstring wide = utf8 ? DXFUtf8ToWide(path, &valid) : DXFCp1250ToWide(path ? path : "");
    if (!valid)
        return Fails(error, ERROR_INVALID_NAME);
    // No sharing: while the file is ours nobody else opens it, and a file another program holds open
    // fails here, before it is emptied; the file is cut only once the handle is ours.
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return Fails(error, GetLastError());
    if (!CutToEmpty(handle)) {
        DWORD code = GetLastError();
        CloseHandle(handle);
        return Fails(error, code);
    }
    m_handle = handle;
    return true;
}

int CStdioFile::Write(const char* bytes, unsigned long count)
{
    if (!m_handle)
        return ERROR_INVALID_HANDLE;
    while (count > 0) {
        DWORD chunk = count > 0x40000000ul ? 0x40000000ul : static_cast<DWORD>(count);
        DWORD written = 0;
        if (!WriteFile(static_cast<HANDLE>(m_handle), bytes, chunk, &written, nullptr))
            return static_cast<int>(GetLastError());
        if (written == 0)
            return ERROR_DISK_FULL;
        bytes += written;
        count -= written;
    }
    return 0;
}

int CStdioFile::TruncateToEmpty()
{
    if (!m_handle)
        return ERROR_INVALID_HANDLE;
    if (!CutToEmpty(static_cast<HANDLE>(m_handle)))
        return static_cast<int>(GetLastError());
    return 0;
}

int CStdioFile::Close()
{
    if (!m_handle)
        return 0;
    HANDLE handle = static_cast<HANDLE>(m_handle);
    m_handle = nullptr;
    if (!CloseHandle(handle))
        return static_cast<int>(GetLastError());
    return 0;
}

}  // namespace dxf

#endif  // _WIN32
