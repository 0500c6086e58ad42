// What a TEXT or MTEXT value draws: its code page 1250 bytes (reader/CodePages.h), the %% control codes
// and, in a style whose shape font draws the smooth-bar sign for "{", that sign.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dxfrender {

/// The characters of a single-line text.
std::u32string DecodeText(std::string_view cp1250, bool symbolFont);
/// The lines of a multi-line text, its formatting codes taken out.
std::vector<std::u32string> DecodeMText(std::string_view cp1250, bool symbolFont);
/// UTF-8 form of characters.
std::string ToUtf8(const std::u32string& text);

}  // namespace dxfrender
