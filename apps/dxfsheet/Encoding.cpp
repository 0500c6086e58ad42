/*
 * Brings the raw bytes of a text table to UTF-8, or stops with an error that names the line.
 * DecodeText tries the encodings in a fixed order: a UTF-16 byte order mark first, then a forced
 * code page 1250, then a check for valid UTF-8, with code page 1250 as the last resort. NUL
 * characters are refused before the code page conversion, which takes a C string. EncodingByName
 * supplies the choice that can force one of the branches.
 */
#include "Encoding.h"

#include "Input.h"

#include <algorithm>
#include <cctype>

namespace dxfsheet {

namespace {

// The line of a byte offset, counting line feeds (a CR LF file counts the same).
int LineOf(const std::string& text, size_t offset)
{
    // The offset is capped at the size, so a place past the end gives the last line.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(std::min(offset, text.size())), '\n'));
}

[[noreturn]] void FailAtLine(const std::string& path, int line, const std::string& message)
{
    // Column 0 keeps the column out of the message, since Describe prints only positive ones; here
    // a column would mean a field, not a character.
    Fail(Location{path, line, 0, ""}, message);
}

// A NUL would end the text early in every C string it passes through: it is refused where it stands.
void RefuseNul(const std::string& text, const std::string& path)
{
    const size_t nul = text.find('\0');
    if (nul == std::string::npos)
        return;
    int line, column;
    LineAndColumn(text, nul, line, column);
    FailAtLine(path, line, "a NUL character (character " + std::to_string(column) +
                               " of the line); this is not a text table: save it as CSV, .xlsx or .ods");
}

std::string FromUtf16(const std::string& bytes, bool bigEndian, const std::string& path)
{
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](size_t at) {
        const unsigned char a = static_cast<unsigned char>(bytes[at]), b = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    int line = 1;
    // The loop below reads two bytes at a time, and an even size is what keeps its second read
    // inside the text.
    if (bytes.size() % 2 != 0)
        FailAtLine(path, LineOf(bytes, bytes.size()), "the file ends in half a UTF-16 character");
    // Starts at 2 to step over the byte order mark.
    for (size_t at = 2; at < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c <= 0xDBFF && at + 2 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600, all in
            // hex. The extra step of two skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            FailAtLine(path, line, "half of a UTF-16 surrogate pair; the file is not whole UTF-16 text");
        }
        line += c == '\n';
        DXFAppendUtf8(out, c);
    }
    return out;
}

std::string NotUtf8(const std::string& text, size_t bad, const char* why)
{
    int line, column;
    LineAndColumn(text, bad, line, column);
    return "not UTF-8 text at character " + std::to_string(column) + " of the line, " + why;
}

}  // namespace

bool EncodingByName(const std::string& name, Encoding& encoding)
{
    // Case, hyphens and underscores do not count, so "UTF-8" and "utf_8" both become "utf8". On an
    // unknown name the caller's encoding is left untouched.
    std::string folded;
    for (char c : name)
        if (c != '-' && c != '_')
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (folded == "utf8")
        encoding = Encoding::Utf8;
    else if (folded == "cp1250" || folded == "windows1250")
        encoding = Encoding::Cp1250;
    else
        return false;
    return true;
}

std::string DecodeText(std::string bytes, Encoding encoding, const std::string& path)
{
    // This must come before the NUL check on raw bytes, because plain Latin letters in UTF-16 have
    // a zero byte each. The mark wins over the requested encoding.
    if (bytes.compare(0, 2, "\xFF\xFE") == 0 || bytes.compare(0, 2, "\xFE\xFF") == 0) {
        std::string text = FromUtf16(bytes, bytes[0] == '\xFE', path);
        RefuseNul(text, path);
        return text;
    }
    RefuseNul(bytes, path);
    const bool bom = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    std::string text = std::move(bytes);
    if (bom)
        text.erase(0, 3);
    // A forced code page is applied even to bytes that are valid UTF-8.
    if (encoding == Encoding::Cp1250)
        return DXFCp1250ToUtf8(text.c_str());
    const size_t bad = FirstNonUtf8(text);
    if (bad == std::string::npos)
        return text;
    // A file that declares itself UTF-8 is not reinterpreted as code page 1250, even under Detect.
    if (bom)
        FailAtLine(path, LineOf(text, bad), NotUtf8(text, bad, "though the file begins with the UTF-8 byte order mark"));
    if (encoding == Encoding::Utf8)
        FailAtLine(path, LineOf(text, bad), NotUtf8(text, bad, "as --encoding utf-8 says; leave the option out to read "
                                                               "the file as code page 1250"));
    return DXFCp1250ToUtf8(text.c_str());
}

}  // namespace dxfsheet
