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

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Where the last component of a path begins: after its last separator, or after a drive's colon.
size_t LastComponent(const std::wstring& path)
{
    size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1]) && !(start == 2 && path[1] == L':'))
        --start;
    return start;
}

// Names Windows keeps for its devices in every folder, with any extension.
const wchar_t* const kDeviceNames[] = {
    L"CON",  L"PRN",  L"AUX",  L"NUL",  L"CONIN$", L"CONOUT$", L"COM1", L"COM2", L"COM3", L"COM4", L"COM5",
    L"COM6", L"COM7", L"COM8", L"COM9", L"LPT1",   L"LPT2",    L"LPT3", L"LPT4", L"LPT5", L"LPT6", L"LPT7",
    L"LPT8", L"LPT9",
};

// "CON", "con.dxf", "Nul .txt", "COM1.a.b", "AUX:": the part before the first dot, blanks and a colon
// after it ignored.
bool IsDeviceName(const std::wstring& path)
{
    std::wstring base = path.substr(LastComponent(path));
    base = base.substr(0, base.find(L'.'));
    base.erase(base.find_last_not_of(L" :") + 1);
    for (const wchar_t* device : kDeviceNames)
        if (_wcsicmp(base.c_str(), device) == 0)
            return true;
    return false;
}

// The path as CreateFileW takes it at any length: absolute (a relative one against the current folder)
// and with the \\?\ prefix, which lifts the 260-character limit; one with \\?\ or \\.\ stays as given.
DWORD LongPath(const std::wstring& path, std::wstring& full)
{
    if (path.compare(0, 4, L"\\\\?\\") == 0 || path.compare(0, 4, L"\\\\.\\") == 0) {
        full = path;
        return 0;
    }
    std::wstring absolute(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetFullPathNameW(path.c_str(), static_cast<DWORD>(absolute.size()), &absolute[0], nullptr);
        if (n == 0)
            return GetLastError();
        if (n < absolute.size()) {
            absolute.resize(n);
            break;
        }
        absolute.resize(n);
    }
    // A name the system took for a device, whatever this file's list says, is no file either.
    if (absolute.compare(0, 4, L"\\\\.\\") == 0)
        return ERROR_ACCESS_DENIED;
    // \\server\share\... is \\?\UNC\server\share\...
    if (absolute.compare(0, 2, L"\\\\") == 0)
        full = L"\\\\?\\UNC\\" + absolute.substr(2);
    else
        full = L"\\\\?\\" + absolute;
    return 0;
}

// The path CreateFileW is given, or why the path names no file of ours, decided before anything is
// opened: no name, a byte code page 1250 leaves undefined (two such names would meet in one U+FFFD), or
// a device's name.
DWORD FileToOpen(const std::wstring& wide, std::wstring& full)
{
    if (wide.empty() || wide.find(L'\xFFFD') != std::wstring::npos)
        return ERROR_INVALID_NAME;
    if (!IsDeviceName(wide))
        return LongPath(wide, full);
    // A device's name in a folder that is there is a file nobody may make; in one that is not, a bad path.
    const std::wstring folder = wide.substr(0, LastComponent(wide));
    std::wstring fullFolder;
    const DWORD attributes =
        LongPath(folder.empty() ? L"." : folder, fullFolder) == 0 ? GetFileAttributesW(fullFolder.c_str()) : INVALID_FILE_ATTRIBUTES;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? ERROR_ACCESS_DENIED
                                                                                            : ERROR_PATH_NOT_FOUND;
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
    std::wstring full;
    if (const DWORD refused = FileToOpen(wide, full))
        return Fails(error, refused);
    // No sharing: while the file is ours nobody else opens it, and a file another program holds open
    // fails here, before it is emptied; the file is cut only once the handle is ours.
    HANDLE handle = CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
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
