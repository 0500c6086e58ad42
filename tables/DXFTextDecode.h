// The characters a TEXT or MTEXT value stands for: code page 1250 bytes, \U+XXXX escapes, the %% control codes and, in a
// style whose shape font draws the smooth-bar sign for "{", that sign.
#pragma once

#include "DXFExport.h"

#include <string>
#include <string_view>
#include <vector>

namespace dxf::lettering {

/// The characters of a single-line text.
DXFDRAWING_API std::u32string DecodeText(std::string_view cp1250, bool symbolFont);
/// The lines of a multi-line text, its formatting codes taken out.
DXFDRAWING_API std::vector<std::u32string> DecodeMText(std::string_view cp1250, bool symbolFont);
/// UTF-8 form of characters.
DXFDRAWING_API std::string ToUtf8(const std::u32string& text);
/// The character a byte of code page 1250 stands for ('?' for the five it leaves undefined).
DXFDRAWING_API char32_t Cp1250Char(unsigned char byte);

}  // namespace dxf::lettering
