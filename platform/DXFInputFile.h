// A file to read whole, as the import reads a DXF file: a regular file only, since a device or a pipe
// has no end or keeps the reader waiting. One implementation a system: DXFInputFilePosix.cpp,
// DXFInputFileWin32.cpp.
#pragma once

#include <string>

namespace dxf {

class CInputFile
{
public:
    CInputFile() = default;
    ~CInputFile();
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;

    /// Opens a file to read; false with *why ("it cannot be opened: ...", "it is not a regular file").
    /// The path is code page 1250 bytes, or UTF-8 when utf8 is set (on Windows opened through UTF-16; the
    /// other systems take its bytes either way).
    bool Open(const char* path, bool utf8, std::string* why);
    /// Reads up to size bytes: how many it read, 0 at the end, -1 when reading failed.
    long Read(char* buffer, unsigned long size);

private:
#if defined(_WIN32)
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

}  // namespace dxf
