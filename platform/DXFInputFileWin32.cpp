// The file to read over Win32; platform/DXFInputFilePosix.cpp is the other systems' one.
#if defined(_WIN32)

#include "platform/DXFInputFile.h"
#include "platform/DXFWide.h"

#include <windows.h>

#include <string>

namespace dxf {

// The handle stays null until Open has passed its last check, so there is nothing to close after a
// failed Open or none at all.
CInputFile::~CInputFile()
{
    if (m_handle)
        ::CloseHandle(m_handle);
}

bool CInputFile::Open(const char* path, bool utf8, std::string* why)
{
    // Stays true for a code page 1250 path: only the UTF-8 conversion is given the flag to clear.
    bool valid = true;
    std::wstring wide = utf8 ? DXFUtf8ToWide(path, &valid) : DXFCp1250ToWide(path);
    if (!valid) {
        *why = "it cannot be opened: its name is not UTF-8";
        return false;
    }
    // A folder is not opened at all (access is denied to it), so it is told apart first.
    DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        *why = "it is not a regular file";
        return false;
    }
    // Sharing everything lets other programs go on reading, writing, renaming or deleting the file
    // meanwhile. The open still fails with a sharing violation when another program holds the file
    // without sharing it for reading.
    HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Taken before the text is built, since later system calls may overwrite the thread's last
        // error.
        DWORD error = ::GetLastError();
        *why = std::string("it cannot be opened: ") +
               (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? "No such file or directory"
                : error == ERROR_ACCESS_DENIED                                 ? "Permission denied"
                : error == ERROR_SHARING_VIOLATION                             ? "the file is in use"
                                                                               : "Windows error " + std::to_string(error));
        return false;
    }
    // CreateFileW also opens devices and pipes by name, which the folder check above lets through;
    // NUL, for one, is a character device.
    if (::GetFileType(h) != FILE_TYPE_DISK) {
        ::CloseHandle(h);
        *why = "it is not a regular file";
        return false;
    }
    m_handle = h;
    return true;
}

long CInputFile::Read(char* buffer, unsigned long size)
{
    DWORD got = 0;
    // At the end of a file ReadFile succeeds with got at 0, so the end and a failure stay apart.
    if (!::ReadFile(m_handle, buffer, static_cast<DWORD>(size), &got, nullptr))
        return -1;
    return static_cast<long>(got);
}

}  // namespace dxf

#endif
