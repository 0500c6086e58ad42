// Text as the wide characters the Windows calls take (file names, message boxes).
#pragma once

#include <string>

/// Returns the UTF-16 form of a code page 1250 text; bytes the code page leaves undefined become U+FFFD.
std::wstring DXFCp1250ToWide(const char* cp1250);

/// Returns the UTF-16 form (UTF-32 where wchar_t has 32 bits) of a UTF-8 text; ok becomes false, and the
/// text stops, at a byte that is not valid UTF-8.
std::wstring DXFUtf8ToWide(const char* utf8, bool* ok);
