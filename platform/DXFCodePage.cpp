/*
 * Converts text between code page 1250, UTF-8, wide strings and DXF text, in which a character the
 * code page lacks is written as a \U+XXXX escape. A Unicode code point is the meeting place of the
 * conversions: one side is decoded to it, the other encoded from it, with a single table serving
 * both directions of the code page. The UTF-8 and escape decoders return the number of bytes they
 * used, and 0 for refused input, so each calling loop must choose its own step past a refusal. No
 * state is kept between calls.
 */
#include "DXFCodePage.h"
#include "platform/DXFWide.h"

#include <cstring>

namespace {
// Unicode code points of the bytes 0x80 to 0xFF of code page 1250; 0 marks an undefined byte.
const unsigned short kHighHalf[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The character of a code page 1250 byte; bytes the code page leaves undefined are U+FFFD.
char32_t CodePointOf(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    // Byte 0x8C, for example, is entry 12 and gives U+015A.
    return kHighHalf[byte - 0x80] ? kHighHalf[byte - 0x80] : 0xFFFD;
}

// The code page 1250 byte of a character, or 0 when the code page lacks it.
char ByteOf(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<char>(cp);
    // The table's zero entries cannot match here, because every code point below 0x80 has already
    // returned. The zero result is therefore ambiguous only for U+0000 itself.
    for (int b = 0; b < 128; ++b)
        if (kHighHalf[b] == cp)
            return static_cast<char>(0x80 + b);
    return 0;
}

// Appends the escape of one UTF-16 unit: \U+ and four upper-case hexadecimal digits.
void AppendEscape(std::string& out, unsigned unit)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += "\\U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
}

// The value of four hexadecimal digits at s (either case), or -1.
long HexUnit(const char* s)
{
    long value = 0;
    for (int k = 0; k < 4; ++k) {
        const char c = s[k];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        // A terminating zero is no digit either, so the scan never reads past the end of a short
        // string.
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}
}  // namespace

// Decodes the one character at the start of text and returns its length, 1 to 4 bytes. On a return
// of 0 codePoint is left unwritten. The euro sign E2 82 AC starts as 2, becomes 0x82 and ends as
// 0x20AC, six more bits a byte.
size_t DXFDecodeUtf8(const char* text, size_t size, char32_t* codePoint)
{
    if (!text || size == 0)
        return 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    const unsigned char lead = s[0];
    // A continuation byte in the lead position, or a lead of 0xF8 and above, gets length 0; a
    // sequence cut off by size is refused just below.
    size_t len = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || len > size)
        return 0;
    static const unsigned char kLeadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t cp = lead & kLeadBits[len];
    for (size_t k = 1; k < len; ++k) {
        if ((s[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (s[k] & 0x3F);
    }
    // An overlong form would smuggle in bytes such as a zero or a line feed; surrogates and
    // values past U+10FFFF are no characters at all.
    static const char32_t kShortest[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 8A would decode to 0x0A, a line feed, but two bytes must hold at least 0x80, so it is
    // refused.
    if (cp < kShortest[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    if (codePoint)
        *codePoint = cp;
    return len;
}

// Does no checking of its own: cp must be a valid character, no surrogate and at most U+10FFFF, as
// the decoders here deliver it.
void DXFAppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string DXFCp1250ToUtf8(const char* cp1250)
{
    std::string out;
    if (!cp1250)
        return out;
    // The unsigned view matters: where char is signed, bytes from 0x80 up would be negative and
    // miss the table.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(cp1250); *p; ++p) {
        DXFAppendUtf8(out, CodePointOf(*p));
    }
    return out;
}

// Lossy conversion: each character outside the code page, and each undecodable byte, becomes one
// question mark. The conversion still runs to the end; ok turns false, and badOffset receives the
// byte offset of the first such place only, staying unwritten on success.
CString DXFUtf8ToCp1250(const char* utf8, bool* ok, size_t* badOffset)
{
    if (ok)
        *ok = true;
    std::string out;
    if (!utf8)
        return CString();
    size_t n = std::strlen(utf8);
    bool failed = false;
    for (size_t i = 0; i < n;) {
        char32_t cp = 0;
        size_t len = DXFDecodeUtf8(utf8 + i, n - i, &cp);
        const bool valid = len != 0;
        char byte = valid ? ByteOf(cp) : 0;
        if (!valid || (byte == 0 && cp != 0)) {
            if (!failed) {
                failed = true;
                if (ok)
                    *ok = false;
                if (badOffset)
                    *badOffset = i;
            }
            byte = '?';
            // Stepping a single byte lets decoding resume at the next sound character.
            if (!valid)
                len = 1;
        }
        out += byte;
        i += len;
    }
    return CString(out.c_str(), static_cast<int>(out.size()));
}

// Here a character outside the code page is no failure, since its escape preserves it; only
// undecodable bytes clear ok.
CString DXFUtf8ToDxfText(const char* utf8, bool* ok)
{
    if (ok)
        *ok = true;
    if (!utf8)
        return CString();
    std::string out;
    const size_t n = std::strlen(utf8);
    out.reserve(n);
    for (size_t i = 0; i < n;) {
        char32_t cp = 0;
        const size_t len = DXFDecodeUtf8(utf8 + i, n - i, &cp);
        if (len == 0) {
            if (ok)
                *ok = false;
            out += '?';
            ++i;
            continue;
        }
        i += len;
        // Zero can only mean that the code page lacks the character, as strlen keeps U+0000 out of
        // the loop.
        if (const char byte = ByteOf(cp)) {
            out += byte;
        } else if (cp < 0x10000) {
            AppendEscape(out, static_cast<unsigned>(cp));
        } else {
            // Past the basic plane: its UTF-16 surrogate pair, one escape a unit.
            const unsigned v = static_cast<unsigned>(cp - 0x10000);
            // U+1F600 leaves v as 0xF600, whose upper ten bits 0x3D and lower ten 0x200 give
            // \U+D83D\U+DE00.
            AppendEscape(out, 0xD800 + (v >> 10));
            AppendEscape(out, 0xDC00 + (v & 0x3FF));
        }
    }
    return CString(out.c_str(), static_cast<int>(out.size()));
}

// Reads one escape, or a surrogate pair of two, and returns 7 or 14 bytes used. Anything else,
// including a lone surrogate, returns 0 and leaves codePoint unwritten.
size_t DXFDecodeEscape(const char* text, size_t size, char32_t* codePoint)
{
    if (!text || size < 7 || text[0] != '\\' || (text[1] != 'U' && text[1] != 'u') || text[2] != '+')
        return 0;
    const long unit = HexUnit(text + 3);
    if (unit < 0)
        return 0;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // A high surrogate stands for a character only with its low one after it.
        if (size < 14 || text[7] != '\\' || (text[8] != 'U' && text[8] != 'u') || text[9] != '+')
            return 0;
        const long low = HexUnit(text + 10);
        // Bad digits come back as -1, which this range test refuses too.
        if (low < 0xDC00 || low > 0xDFFF)
            return 0;
        if (codePoint)
            *codePoint = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
        return 14;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF)
        return 0;
    if (codePoint)
        *codePoint = static_cast<char32_t>(unit);
    return 7;
}

std::string DXFDxfTextToUtf8(const char* text)
{
    std::string out;
    if (!text)
        return out;
    const size_t n = std::strlen(text);
    for (size_t i = 0; i < n;) {
        char32_t cp = 0;
        if (const size_t len = DXFDecodeEscape(text + i, n - i, &cp)) {
            DXFAppendUtf8(out, cp);
            i += len;
        } else {
            // A refused escape is kept as literal text: its backslash is copied alone and the rest
            // follows byte by byte.
            DXFAppendUtf8(out, CodePointOf(static_cast<unsigned char>(text[i])));
            ++i;
        }
    }
    return out;
}

// Undefined bytes come out as U+FFFD, which the Windows file code looks for to refuse such a path.
std::wstring DXFCp1250ToWide(const char* cp1250)
{
    std::wstring out;
    if (!cp1250)
        return out;
    // Every character of the code page lies in the basic plane: one UTF-16 unit a byte.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(cp1250); *p; ++p) {
        out += static_cast<wchar_t>(CodePointOf(*p));
    }
    return out;
}

std::wstring DXFUtf8ToWide(const char* utf8, bool* ok)
{
    *ok = true;
    std::wstring out;
    const size_t n = utf8 ? std::strlen(utf8) : 0;
    for (size_t i = 0; i < n;) {
        char32_t cp = 0;
        const size_t len = DXFDecodeUtf8(utf8 + i, n - i, &cp);
        if (len == 0) {
            *ok = false;
            // Stops at the first undecodable byte without substituting, returning what was
            // converted before it.
            return out;
        }
        // Only a two-byte wchar_t needs a surrogate pair; a wider one holds the code point whole.
        if (sizeof(wchar_t) == 2 && cp > 0xFFFF) {
            out += static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<wchar_t>(cp);
        }
        i += len;
    }
    return out;
}
