// UTF-8 text as messages show it, and the places in it.
#pragma once

#include <cstddef>
#include <string>

namespace dxfsheet {

/// Returns the text with every byte that is not UTF-8 shown as U+FFFD, so that no message carries such
/// bytes to the terminal.
std::string Printable(const std::string& text);

/// Returns the text in double quotes, shortened when it is long.
std::string Quoted(const std::string& text);

/// Returns the byte offset of the first byte that is not UTF-8, or std::string::npos. The library's
/// converter decides; a character it cannot put in code page 1250 is still UTF-8.
size_t FirstNonUtf8(const std::string& text);

/// Returns the line (from 1) and the character in it (from 1) of a byte offset of UTF-8 text.
void LineAndColumn(const std::string& text, size_t offset, int& line, int& column);

}  // namespace dxfsheet
