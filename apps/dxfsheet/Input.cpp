/*
 * Holds the ground work for reading input: loading a file, walking UTF-8, folding names for
 * comparison, converting text for the drawing, and reading numbers. NextCodePoint is the one UTF-8
 * decoder, and the checks, the folding and the clean-up of quoted text all step through a string
 * with it. Numbers written as text and numbers already held as values take separate ways in and
 * meet in CheckRange, so both obey the same limits. Refusals are thrown as InputError, and those
 * tied to a place go through Fail, which puts the location first.
 */
#include "Input.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dxfsheet {

namespace {

// A schedule is a few kilobytes; anything this large is not one.
constexpr long kLargestFile = 64L * 1024 * 1024;

// Polish letters and what they are compared as.
struct Folded
{
    char32_t letter;
    char ascii;
};
// a, c, e, l, n, o, s, z, z with their Polish marks, small then capital.
const Folded kPolishLetters[] = {
    {0x0105, 'a'}, {0x0107, 'c'}, {0x0119, 'e'}, {0x0142, 'l'}, {0x0144, 'n'}, {0x00F3, 'o'}, {0x015B, 's'},
    {0x017A, 'z'}, {0x017C, 'z'}, {0x0104, 'a'}, {0x0106, 'c'}, {0x0118, 'e'}, {0x0141, 'l'}, {0x0143, 'n'},
    {0x00D3, 'o'}, {0x015A, 's'}, {0x0179, 'z'}, {0x017B, 'z'},
};

std::string CodePointName(char32_t c)
{
    char buffer[16];
    // At least four hex digits, more when needed: the longest valid result, U+10FFFF, takes nine
    // bytes with its end mark.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    // Without this return, substr would be given npos as its start and throw.
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string FormatLargest()
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", kLargest);
    return buffer;
}

}  // namespace

// Makes any bytes fit to stand in a UTF-8 message: whole characters are copied, and each byte that
// starts none is replaced.
std::string Printable(const std::string& text)
{
    std::string out;
    size_t i = 0;
    char32_t c;
    while (i < text.size()) {
        size_t start = i;
        if (NextCodePoint(text, i, c)) {
            out.append(text, start, i - start);
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is passed over, so a good character right after a bad byte is still
            // found.
            ++i;
        }
    }
    return out;
}

std::string Describe(const Location& where)
{
    std::string text = where.file;
    if (where.line > 0)
        text += ", line " + std::to_string(where.line);
    if (where.column > 0)
        text += ", column " + std::to_string(where.column);
    if (!where.what.empty())
        text += (text.empty() ? "" : " ") + ("(" + Printable(where.what) + ")");
    return text;
}

void Fail(const Location& where, const std::string& message)
{
    throw InputError(Describe(where) + ": " + message);
}

std::string Quoted(const std::string& text)
{
    constexpr size_t kShown = 40;
    if (text.size() <= kShown)
        return "\"" + Printable(text) + "\"";
    // Cut at a character boundary so that the message stays UTF-8.
    size_t cut = kShown;
    // text[cut] is the first byte left out. If it is a continuation byte, the cut splits a
    // character: with a two-byte letter at bytes 39 and 40, cut goes from 40 to 39, where the lead
    // byte stops the loop and the letter is dropped whole.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + Printable(text.substr(0, cut)) + "...\"";
}

std::string ReadWholeFile(const std::string& path)
{
    // Binary mode keeps the bytes as they are on Windows too, where text mode would change line
    // ends. The pointer closes the file on the throws below as well.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throw InputError("cannot read " + path + ": " + std::strerror(errno));
    std::string text;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        // Checked after every block, so an oversized file is given up at most one buffer past the
        // limit instead of being loaded whole.
        if (static_cast<long>(text.size()) > kLargestFile)
            throw InputError("cannot read " + path + ": larger than 64 MB, too large for a schedule");
    }
    if (std::ferror(file.get()))
        throw InputError("cannot read " + path + ": " + std::strerror(errno));
    return text;
}

// Decodes the character at i and moves i past it. The caller must make sure that i is inside the
// text. On failure neither i nor codePoint changes, so a caller that goes on must advance i itself
// or it will loop forever.
bool NextCodePoint(const std::string& text, size_t& i, char32_t& codePoint)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length;
    char32_t c;
    if (lead < 0x80) {
        codePoint = lead;
        ++i;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
    } else {
        // Bytes 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and
        // F5 and above would pass U+10FFFF.
        return false;
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size())
        return false;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: C5 82 gives 5 << 6 | 2 = 0x142.
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    codePoint = c;
    i += length;
    return true;
}

size_t FirstNonUtf8(const std::string& text)
{
    size_t i = 0;
    char32_t c;
    while (i < text.size())
        if (!NextCodePoint(text, i, c))
            return i;
    return std::string::npos;
}

// Gives names one spelling for comparison: small letters, Polish letters without their marks, and
// each run of blanks, hyphens and underscores as one underscore. " Stal -Nr_1 " becomes
// "stal_nr_1".
std::string FoldName(const std::string& utf8)
{
    std::string out;
    bool gap = false;
    size_t i = 0;
    while (i < utf8.size()) {
        size_t start = i;
        char32_t c;
        if (!NextCodePoint(utf8, i, c)) {
            out += utf8[i++];
            continue;
        }
        char ascii = 0;
        if (c < 0x80)
            ascii = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        for (const Folded& f : kPolishLetters)
            if (f.letter == c)
                ascii = f.ascii;
        if (ascii == ' ' || ascii == '\t' || ascii == '-' || ascii == '_') {
            gap = true;
            continue;
        }
        // A gap is written only when a character follows it and something stands before it, so
        // none appears at either end.
        if (gap && !out.empty())
            out += '_';
        gap = false;
        // Zero means that no folding is known, and the character is then copied with its original
        // bytes, case included.
        if (ascii)
            out += ascii;
        else
            out.append(utf8, start, i - start);
    }
    return out;
}

CString ToCp1250(const std::string& utf8, const Location& where)
{
    size_t bad = FirstNonUtf8(utf8);
    // This check lets the loops below ignore the result of NextCodePoint, which would otherwise
    // stand still on a bad byte.
    if (bad != std::string::npos)
        Fail(where, "not UTF-8 text (byte " + std::to_string(bad + 1) + " of the value); save the file as UTF-8");
    size_t i = 0;
    char32_t c;
    while (i < utf8.size()) {
        NextCodePoint(utf8, i, c);
        // Tabs and line ends are refused here too, not only the rarer control characters.
        if (c < 0x20 || c == 0x7F)
            Fail(where, "a control character (" + CodePointName(c) + ") cannot be drawn in a one-line text");
    }
    bool ok = true;
    size_t badOffset = 0;
    CString converted = DXFUtf8ToCp1250(utf8.c_str(), &ok, &badOffset);
    if (!ok) {
        // Decoding from the reported offset moves end past the whole character, so the message
        // shows all its bytes and not just the first.
        size_t end = badOffset;
        NextCodePoint(utf8, end, c);
        Fail(where, "the character \"" + utf8.substr(badOffset, end - badOffset) + "\" (" + CodePointName(c) +
                        ") cannot be written in code page 1250");
    }
    return converted;
}

namespace {

// shown: the value as the message quotes it.
double CheckRange(double value, const std::string& asWritten, const std::string& shown, const NumberRule& rule,
                  const Location& where)
{
    // Positive values always pass this test; zero and negative ones need the rule's leave. NaN
    // fails all three comparisons and is refused here.
    const bool fits = value > 0 || (value == 0 && rule.zeroAllowed) || (value < 0 && rule.negativeAllowed);
    if (!fits)
        Fail(where, std::string("expected ") + rule.expected + ", got " + shown);
    if (std::fabs(value) > kLargest)
        Fail(where, "the value " + asWritten + " is too large; at most " + FormatLargest());
    return value;
}

}  // namespace

double ParseNumber(const std::string& text, bool decimalComma, const NumberRule& rule, const Location& where)
{
    const std::string trimmed = Trimmed(text);
    const std::string expected = std::string("expected ") + rule.expected;
    if (trimmed.empty())
        Fail(where, "no value; " + expected);

    // Sign, digits, at most one decimal mark with digits on at least one side of it.
    std::string plain;
    size_t i = 0;
    // A sign is accepted only in first place; a later one falls to the error in the loop.
    if (trimmed[0] == '+' || trimmed[0] == '-')
        plain += trimmed[i++];
    int digits = 0, marks = 0, commas = 0;
    for (; i < trimmed.size(); ++i) {
        char c = trimmed[i];
        if (c >= '0' && c <= '9') {
            plain += c;
            ++digits;
        } else if (c == '.' || c == ',') {
            ++marks;
            commas += c == ',';
            // Either mark becomes a point, the only one from_chars reads; the count of commas
            // remembers what was written.
            plain += '.';
        } else {
            Fail(where, expected + ", got " + Quoted(text));
        }
    }
    // Two marks suggest grouped digits, as in 1,234.5 or 1.234.567, so the message gives advice on
    // that. It needs a digit, so ".," gets the plain message below.
    if (marks > 1 && digits > 0)
        Fail(where, expected + ", got " + Quoted(text) + "; write it without a thousands separator");
    // A whole number may carry no mark at all: 5.0 is refused just as 5.5 is.
    if (digits == 0 || (rule.whole && marks > 0))
        Fail(where, expected + ", got " + Quoted(text));
    if (commas > 0 && !decimalComma)
        Fail(where, "a decimal comma in a file separated by commas is ambiguous, got " + Quoted(text) +
                        "; write a decimal point, or separate the columns with ;");

    double value = 0;
    // from_chars takes a minus sign but no plus, so a plus is stepped over. Reading plain[0] is
    // sound because at least one digit is certain by now.
    const char* first = plain.data() + (plain[0] == '+' ? 1 : 0);
    // Does not depend on the locale. The loop has left only a sign, digits and at most one point,
    // so the whole text is a number.
    auto result = std::from_chars(first, plain.data() + plain.size(), value);
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value))
        Fail(where, "the value " + trimmed + " is too large; at most " + FormatLargest());
    return CheckRange(value, trimmed, Quoted(trimmed), rule, where);
}

double CheckNumber(double value, bool integral, const std::string& asWritten, const NumberRule& rule,
                   const Location& where)
{
    // The caller says whether the value is whole; it is not worked out from the double here.
    if (rule.whole && !integral)
        Fail(where, std::string("expected ") + rule.expected + ", got " + asWritten);
    return CheckRange(value, asWritten, asWritten, rule, where);
}

}  // namespace dxfsheet
