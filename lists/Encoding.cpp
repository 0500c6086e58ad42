#include "Encoding.h"

#include "Input.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

namespace dxfsheet {

namespace {

// The line of a byte offset, counting line feeds (a CR LF file counts the same).
int LineOf(const std::string& text, size_t offset)
{
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(std::min(offset, text.size())), '\n'));
}

[[noreturn]] void FailAtLine(const std::string& path, int line, MessageId id, std::vector<Argument> arguments = {})
{
    Fail(Location{path, line, 0, ""}, id, std::move(arguments));
}

// A NUL would end the text early in every C string it passes through: it is refused where it stands.
void RefuseNul(const std::string& text, const std::string& path)
{
    const size_t nul = text.find('\0');
    if (nul == std::string::npos)
        return;
    int line, column;
    LineAndColumn(text, nul, line, column);
    FailAtLine(path, line, MessageId::FileNul, {std::to_string(column)});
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
    if (bytes.size() % 2 != 0)
        FailAtLine(path, LineOf(bytes, bytes.size()), MessageId::HalfUtf16);
    for (size_t at = 2; at < bytes.size(); at += 2) {
        char32_t c = unit(at);
        if (c >= 0xD800 && c <= 0xDBFF && at + 2 < bytes.size() && unit(at + 2) >= 0xDC00 && unit(at + 2) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(at + 2) - 0xDC00);
            at += 2;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            FailAtLine(path, line, MessageId::HalfSurrogate);
        }
        line += c == '\n';
        DXFAppendUtf8(out, c);
    }
    return out;
}

// The character of its line the first byte that is not UTF-8 is.
std::string CharacterOfLine(const std::string& text, size_t bad)
{
    int line, column;
    LineAndColumn(text, bad, line, column);
    return std::to_string(column);
}

}  // namespace

bool EncodingByName(const std::string& name, Encoding& encoding)
{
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

namespace {

// The Polish letters of code page 1250: a text read as the code page that has them reads as Polish.
const unsigned char kPolishBytes[] = {0xA5, 0xB9, 0xC6, 0xE6, 0xCA, 0xEA, 0xA3, 0xB3, 0xD1,
                                      0xF1, 0xD3, 0xF3, 0x8C, 0x9C, 0x8F, 0x9F, 0xAF, 0xBF};

bool Cp1250Holds(char32_t c)
{
    // Every character of the code page lies below U+2200; the table is made once from the code page itself.
    static const std::vector<bool> held = [] {
        std::vector<bool> table(0x2200, false);
        for (int byte = 1; byte < 256; ++byte) {
            const char one[2] = {static_cast<char>(byte), 0};
            char32_t c = 0;
            const std::string utf8 = DXFCp1250ToUtf8(one);
            DXFDecodeUtf8(utf8.data(), utf8.size(), &c);
            if (c < table.size() && c != 0xFFFD)
                table[c] = true;
        }
        return table;
    }();
    return c < held.size() && held[c];
}

// What the characters past ASCII say of a text's encoding, read as UTF-8.
struct Utf8Reading
{
    size_t held = 0;       // characters code page 1250 holds too (Polish letters, say)
    size_t foreign = 0;    // characters it does not (Cyrillic, say)
    size_t firstHeld = std::string::npos;
    size_t firstForeign = std::string::npos;
    size_t firstBad = std::string::npos;  // the first byte that is not UTF-8
};

Utf8Reading ReadAsUtf8(const std::string& text)
{
    Utf8Reading reading;
    for (size_t at = 0; at < text.size();) {
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        char32_t c = 0;
        const size_t length = DXFDecodeUtf8(text.data() + at, text.size() - at, &c);
        if (length == 0) {
            if (reading.firstBad == std::string::npos)
                reading.firstBad = at;
            ++at;
            continue;
        }
        if (Cp1250Holds(c)) {
            if (reading.held++ == 0)
                reading.firstHeld = at;
        } else if (reading.foreign++ == 0) {
            reading.firstForeign = at;
        }
        at += length;
    }
    return reading;
}

// True when the bytes read as code page 1250 give Polish letters and no byte the code page leaves out.
bool ReadsAsPolish(const std::string& text)
{
    bool polish = false;
    for (unsigned char c : text) {
        if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98)
            return false;
        polish = polish || std::find(std::begin(kPolishBytes), std::end(kPolishBytes), c) != std::end(kPolishBytes);
    }
    return polish;
}

std::string CharacterAt(const std::string& text, size_t at)
{
    const size_t length = DXFDecodeUtf8(text.data() + at, text.size() - at, nullptr);
    return text.substr(at, length ? length : 1);
}

}  // namespace

std::string DecodeText(std::string bytes, Encoding encoding, const std::string& path, DecodedText* how)
{
    DecodedText local;
    DecodedText& decided = how ? *how : local;
    decided = DecodedText{};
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
    if (encoding == Encoding::Cp1250) {
        decided.used = Encoding::Cp1250;
        return DXFCp1250ToUtf8(text.c_str());
    }
    const Utf8Reading reading = ReadAsUtf8(text);
    const size_t bad = reading.firstBad;
    if (bad == std::string::npos) {
        // Valid UTF-8 only as letters code page 1250 cannot hold, and Polish as the code page: a Polish
        // Windows file whose bytes happen to pair up ("\xD3\xA3" of "P\xD3\xA3KA" is a Cyrillic letter).
        if (!bom && encoding == Encoding::Detect && reading.foreign > 0 && reading.held == 0 && ReadsAsPolish(text)) {
            decided.used = Encoding::Cp1250;
            decided.note = MakeMessage(MessageId::ReadAsCodePage, Severity::Warning, Location(),
                                       {Quoted(CharacterAt(text, reading.firstForeign)),
                                        Argument::Control("encoding", ControlForm::Example)});
            return DXFCp1250ToUtf8(text.c_str());
        }
        return text;
    }
    if (bom)
        FailAtLine(path, LineOf(text, bad), MessageId::NotUtf8Bom, {CharacterOfLine(text, bad)});
    if (encoding == Encoding::Utf8)
        FailAtLine(path, LineOf(text, bad), MessageId::NotUtf8AsAsked,
                   {CharacterOfLine(text, bad), Argument::Control("encoding", ControlForm::Example)});
    // Polish letters in UTF-8 beside bytes that are not UTF-8: read either way, a part would be wrong.
    if (reading.held > 0) {
        FailAtLine(path, LineOf(text, bad), MessageId::NotUtf8Mixed,
                   {CharacterOfLine(text, bad), std::to_string(LineOf(text, reading.firstHeld)),
                    Quoted(CharacterAt(text, reading.firstHeld))});
    }
    decided.used = Encoding::Cp1250;
    return DXFCp1250ToUtf8(text.c_str());
}

}  // namespace dxfsheet
