/*
 * Turns the code page 1250 bytes of TEXT and MTEXT values into Unicode characters. DecodeMText
 * takes out the formatting codes, splits the lines and collects what is left in a buffer for
 * AppendPlain, to which DecodeText hands its whole value. AppendPlain resolves the escapes and the
 * %% codes and maps other bytes through Char, whose table is built on first use.
 */
#include "tables/DXFTextDecode.h"

#include "DXFCodePage.h"
#include "tables/DXFLettering.h"

#include <array>
#include <cctype>

namespace dxf::lettering {

namespace {

constexpr char32_t kDiameter = U'\u00D8';  // both %%c and the smooth-bar sign print as a slashed O

char32_t DecodeUtf8One(const std::string& s)
{
    char32_t c = U'?';
    DXFDecodeUtf8(s.data(), s.size(), &c);
    return c;
}

// Code page 1250 byte to character, built once from the library's own conversion.
const std::array<char32_t, 256>& CodePage()
{
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> t{};
        // Starts at 1 because a zero byte would end the string; entry 0 stays U+0000.
        for (int b = 1; b < 256; ++b) {
            char one[2] = {static_cast<char>(b), 0};
            t[static_cast<std::size_t>(b)] = DecodeUtf8One(DXFCp1250ToUtf8(one));
        }
        return t;
    }();
    return table;
}

char32_t Char(unsigned char b, bool symbolFont)
{
    if (symbolFont && b == static_cast<unsigned char>(dxf::kSmoothBarSign))
        return kDiameter;
    return CodePage()[b];
}

// Appends the characters of s[i..] up to the end, taking the %% codes; returns nothing.
void AppendPlain(std::u32string& out, std::string_view s, bool symbolFont)
{
    for (std::size_t i = 0; i < s.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // \U+XXXX: a character the code page lacks.
        char32_t escaped = 0;
        if (b == '\\') {
            // A length of 0 means no escape, and the backslash is then kept as an ordinary
            // character.
            if (const std::size_t len = DXFDecodeEscape(s.data() + i, s.size() - i, &escaped)) {
                out += escaped;
                // The loop's own step passes the last byte of the escape.
                i += len - 1;
                continue;
            }
        }
        // A code needs a byte after the two signs, so "%%" at the very end stays as two percent
        // signs.
        if (b == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
            if (c == 'c' || c == 'd' || c == 'p' || c == '%') {
                out += c == 'c' ? kDiameter : c == 'd' ? U'\u00B0' : c == 'p' ? U'\u00B1' : U'%';
                i += 2;
                continue;
            }
            if (c == 'u' || c == 'o' || c == 'k') {  // underline, overline, strike: not drawn
                i += 2;
                continue;
            }
            // Exactly three digits are taken as a decimal byte value: %%065 gives 65, "A". With
            // fewer, the percent sign is kept as text.
            if (std::isdigit(static_cast<unsigned char>(c)) && i + 4 < s.size() &&
                std::isdigit(static_cast<unsigned char>(s[i + 3])) && std::isdigit(static_cast<unsigned char>(s[i + 4]))) {
                int n = (s[i + 2] - '0') * 100 + (s[i + 3] - '0') * 10 + (s[i + 4] - '0');
                // Values above 255 wrap: 300 becomes 44, a comma. Going through Char lets %%123,
                // the byte of "{", give the smooth-bar sign as well.
                out += Char(static_cast<unsigned char>(n & 0xFF), symbolFont);
                i += 4;
                continue;
            }
        }
        out += Char(b, symbolFont);
    }
}

}  // namespace

std::u32string DecodeText(std::string_view cp1250, bool symbolFont)
{
    std::u32string out;
    AppendPlain(out, cp1250, symbolFont);
    return out;
}

std::vector<std::u32string> DecodeMText(std::string_view s, bool symbolFont)
{
    // There is one line from the start, so an empty text gives one empty line.
    std::vector<std::u32string> lines(1);
    std::string plain;
    auto flush = [&] {
        AppendPlain(lines.back(), plain, symbolFont);
        plain.clear();
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        // Braces only group formatting and are dropped, but in the symbol font "{" is the sign, so
        // there both are kept.
        if (c == '{' && !symbolFont) continue;
        if (c == '}' && !symbolFont) continue;
        if (c != '\\' || i + 1 >= s.size()) {
            plain += c;
            continue;
        }
        char k = s[++i];
        switch (k) {
            // The flush must come first, since it writes to the last line; after emplace_back the
            // text would land one line too low.
            case 'P': flush(); lines.emplace_back(); break;
            case '~': plain += ' '; break;
            case '\\': case '{': case '}': plain += k; break;
            case 'U': case 'u': plain += '\\'; plain += k; break;  // \U+XXXX, a character: AppendPlain reads it
            // These switches take no argument, so the text goes on right after the letter.
            case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': break;
            case 'S': {  // stacked text a^b or a/b: shown as a/b
                std::size_t end = s.find(';', i);
                std::string_view body = s.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
                for (char b : body)
                    plain += (b == '^' || b == '#') ? '/' : b;
                // Left on the semicolon, which the loop steps over; without one, the stack runs to
                // the end of the text.
                i = end == std::string_view::npos ? s.size() : end;
                break;
            }
            default: {  // \f, \H, \W, \Q, \T, \A, \C, \c, \p and the like run to a semicolon
                std::size_t end = s.find(';', i);
                // Without a semicolon the rest of the text is dropped.
                i = end == std::string_view::npos ? s.size() : end;
                break;
            }
        }
    }
    flush();
    return lines;
}

std::string ToUtf8(const std::u32string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        DXFAppendUtf8(out, c);
    return out;
}

char32_t Cp1250Char(unsigned char byte) { return CodePage()[byte]; }

}  // namespace dxf::lettering
