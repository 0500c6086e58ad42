// Code page 1250 text as the wide characters the Windows calls take (file names, message boxes).
#pragma once

#include <string>

/// Returns the UTF-16 form of a code page 1250 text; bytes the code page leaves undefined become U+FFFD.
std::wstring DXFCp1250ToWide(const char* cp1250);
