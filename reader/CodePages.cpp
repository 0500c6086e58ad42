/*
 * Turns the bytes of a drawing's text into Unicode characters. CodePageOf picks the encoding from
 * the name the file gives, and Decode then walks the bytes by that choice; ASCII bytes mean the
 * same in each of the three.
 */
#include "CodePages.h"

#include "DXFCodePage.h"
#include "tables/DXFTextDecode.h"

#include <cctype>

namespace dxfread {

namespace {

// Code page 1252 is Latin-1 but for 0x80 to 0x9F.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

CodePage CodePageOf(std::string_view name)
{
    std::string k;
    // Spaces and a carriage return left from the line are dropped and case is ignored, so
    // "ansi_1252\r" still matches.
    for (char c : name)
        if (c != ' ' && c != '\r')
            k += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (k == "ANSI_1252" || k == "ISO8859-1")
        return CodePage::Cp1252;
    if (k == "UTF-8" || k == "UTF8")
        return CodePage::Utf8;
    return CodePage::Cp1250;
}

// The renderer's decoding and the import's read code page 1250 by one table.
char32_t Cp1250Char(unsigned char byte) { return dxf::lettering::Cp1250Char(byte); }

std::u32string Decode(std::string_view bytes, CodePage page)
{
    std::u32string out;
    // Each step reads at least one byte and adds one character, so this room is enough.
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            out += static_cast<char32_t>(b);
            ++i;
        } else if (page == CodePage::Cp1250) {
            out += Cp1250Char(b);
            ++i;
        } else if (page == CodePage::Cp1252) {
            // 0x80 takes entry 0, U+20AC; from 0xA0 on the byte is its own code point, 0xE9 giving
            // U+00E9.
            out += b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char32_t>(b);
            ++i;
        } else {
            char32_t c = 0xFFFD;
            std::size_t n = DXFDecodeUtf8(bytes.data() + i, bytes.size() - i, &c);
            // A count of 0 marks a broken sequence. Passing over one byte keeps the loop moving
            // and lets decoding resume at the next byte.
            if (n == 0) {
                c = 0xFFFD;
                n = 1;
            }
            out += c;
            i += n;
        }
    }
    return out;
}

}  // namespace dxfread
