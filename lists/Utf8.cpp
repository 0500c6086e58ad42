/*
 * Makes text fit for messages and finds places in it. Printable calls FirstNonUtf8 again after
 * each bad byte and replaces that byte alone; Quoted shortens first, then goes through Printable.
 */
#include "Utf8.h"

#include "dxfdrawing.h"

namespace dxfsheet {

std::string Printable(const std::string& text)
{
    std::string out;
    size_t from = 0;
    // For "ab", a bad byte and "cd", bad is 2: "ab" and the mark are added, and from becomes 3.
    for (size_t bad; (bad = FirstNonUtf8(text.substr(from))) != std::string::npos; from += bad + 1)
        out += text.substr(from, bad) + "\xEF\xBF\xBD";
    return out + text.substr(from);
}

std::string Quoted(const std::string& text)
{
    constexpr size_t kShown = 40;
    if (text.size() <= kShown)
        return "\"" + Printable(text) + "\"";
    // Cut at a character boundary so that the message stays UTF-8.
    size_t cut = kShown;
    // A two-byte character at bytes 39 and 40 moves the cut to 39 and is left out whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + Printable(text.substr(0, cut)) + "...\"";
}

size_t FirstNonUtf8(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = DXFDecodeUtf8(text.data() + at, text.size() - at, nullptr);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string::npos;
}

void LineAndColumn(const std::string& text, size_t offset, int& line, int& column)
{
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;  // continuation bytes belong to the character before
        }
    }
}

}  // namespace dxfsheet
