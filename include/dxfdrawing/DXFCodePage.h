/// @file
/// Conversion between code page 1250 (the file's text) and UTF-8 (terminals, most modern hosts).
#pragma once

#include "DXFExport.h"

#include "DXFString.h"

#include <string>

/// Returns the UTF-8 form of a code page 1250 text; bytes that the code page leaves undefined become U+FFFD.
DXFDRAWING_API std::string DXFCp1250ToUtf8(const char* cp1250);

/// Returns the code page 1250 form of a UTF-8 text. When a character has no code page 1250 byte, or the
/// input is not valid UTF-8, *ok is set to false (when given), *badOffset to the byte offset of the first
/// such character (when given), and that character becomes '?'.
DXFDRAWING_API dxf::CString DXFUtf8ToCp1250(const char* utf8, bool* ok = nullptr, size_t* badOffset = nullptr);
