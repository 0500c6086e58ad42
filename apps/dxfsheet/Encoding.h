// The encodings a text table comes in: UTF-8 (with or without a byte order mark), code page 1250 as a
// Polish Windows saves it, and UTF-16 with its byte order mark; all read into UTF-8.
#pragma once

#include <string>

namespace dxfsheet {

enum class Encoding { Detect, Utf8, Cp1250 };

/// Returns the encoding an --encoding value names (utf-8, utf8, cp1250, windows-1250, any case); false
/// when it names none.
bool EncodingByName(const std::string& name, Encoding& encoding);

/// Returns the text of a file as UTF-8, without a byte order mark. UTF-16 is known by its byte order
/// mark; otherwise Detect takes valid UTF-8 as UTF-8 and anything else as code page 1250. Throws an
/// InputError naming the line of a NUL character, of bytes that are not the forced or declared
/// encoding, or of a broken UTF-16 surrogate pair.
std::string DecodeText(std::string bytes, Encoding encoding, const std::string& path);

}  // namespace dxfsheet
