// dxfsheet's paths are UTF-8 on every system. On Windows the standard library takes a narrow path in the
// ANSI code page, which cannot hold every name, so a path is made from UTF-8 and read back as UTF-8 here.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace dxfsheet {

inline std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::u8path(utf8); }

inline std::string Utf8Of(const std::filesystem::path& path) { return path.u8string(); }

/// Opens a file for reading its bytes; null with errno set when it cannot.
inline std::FILE* OpenForReading(const std::string& utf8)
{
#if defined(_WIN32)
    return _wfopen(PathOf(utf8).wstring().c_str(), L"rb");
#else
    return std::fopen(utf8.c_str(), "rb");
#endif
}

}  // namespace dxfsheet
