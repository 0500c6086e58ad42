// The characters a text value's bytes stand for: a file of release 2004 or earlier writes its texts in
// the code page its $DWGCODEPAGE names, a later one in UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace dxfread {

enum class CodePage { Cp1250, Cp1252, Utf8 };

/// The code page a $DWGCODEPAGE value names ("ANSI_1250", "ansi_1252", "UTF-8"); the library's own,
/// 1250, for one it does not know.
CodePage CodePageOf(std::string_view name);
/// The character a byte of code page 1250 stands for ('?' for the five it leaves undefined).
char32_t Cp1250Char(unsigned char byte);
/// The characters of a text in a code page; a broken UTF-8 sequence gives U+FFFD.
std::u32string Decode(std::string_view bytes, CodePage page);

}  // namespace dxfread
