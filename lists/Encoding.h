// The encodings a text table comes in: UTF-8 (with or without a byte order mark), code page 1250 as a
// Polish Windows saves it, and UTF-16 with its byte order mark; all read into UTF-8.
#pragma once

#include "Message.h"

#include <optional>
#include <string>

namespace dxfsheet {

enum class Encoding { Detect, Utf8, Cp1250 };

/// Returns the encoding an --encoding value names (utf-8, utf8, cp1250, windows-1250, any case); false
/// when it names none.
bool EncodingByName(const std::string& name, Encoding& encoding);

/// How a text was read: the encoding taken, and a note for the user when it was a close call.
struct DecodedText
{
    Encoding used = Encoding::Utf8;
    std::optional<Message> note;
};

/// Returns the text of a file as UTF-8, without a byte order mark. UTF-16 is known by its byte order
/// mark; otherwise Detect decides on the whole file: UTF-8 when its bytes are UTF-8 and read so as letters
/// code page 1250 holds, code page 1250 when they are not UTF-8, or are only as letters the code page
/// cannot hold (Cyrillic, say) while as code page 1250 they are Polish. Throws an InputError naming the
/// line of a NUL character, of bytes that are not the forced or declared encoding, of a broken UTF-16
/// surrogate pair, or of the first line of each encoding in a file of both.
std::string DecodeText(std::string bytes, Encoding encoding, const std::string& path, DecodedText* how = nullptr);

}  // namespace dxfsheet
