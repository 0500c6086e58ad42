#include "CodePage.h"

#include "DiameterSigns.h"
#include "Errors.h"
#include "Utf8.h"
#include "platform/DXFChars.h"

#include <cstdio>
#include <cstring>

namespace dxfsheet {

using input::kDiameterSigns;

namespace {

// The number of bytes of the UTF-8 character a lead byte begins, 0 for a byte that begins none.
// True when the bytes at text[at] are one whole UTF-8 character, as the library reads them: it turns a
// character into one byte and a byte that is not UTF-8 into one '?' each.
bool CharacterAt(const std::string& text, size_t at, size_t& length)
{
    length = DXFDecodeUtf8(text.data() + at, text.size() - at, nullptr);
    return length != 0;
}

// The code point of one character that CharacterAt has found whole.
char32_t CodePointOf(const std::string& character)
{
    char32_t c = 0;
    DXFDecodeUtf8(character.data(), character.size(), &c);
    return c;
}

std::string CodePointName(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

}  // namespace

namespace {

// Signs engineers type that code page 1250 does not hold, their names, and what to write instead;
// a section's sign stands before its size, so its letters get a blank after them.
struct Spelling
{
    char32_t sign;
    const char* name;
    const char* write;
    bool section;
};
const Spelling kSpellings[] = {
    {0x25A1, "white square", "RK", true},       // a square hollow section: RK 100x100x5
    {0x25A2, "white square with rounded corners", "RK", true},
    {0x25AD, "white rectangle", "RP", true},    // a rectangular hollow section: RP 120x80x5
    {0x25CB, "white circle", "RO", true},       // a circular hollow section: RO 108x4
    {0x2205, "empty set", "\xC3\x98", false},    // typed for the diameter sign, which is drawn
    {0x00B2, "superscript two", "2", false},
    {0x00B3, "superscript three", "3", false},
    {0x00BD, "vulgar fraction one half", "1/2", false},
    {0x00BC, "vulgar fraction one quarter", "1/4", false},
    {0x2212, "minus sign", "-", false},
    {0x2264, "less-than or equal to", "<=", false},
    {0x2265, "greater-than or equal to", ">=", false},
    {0x2248, "almost equal to", "~", false},
    {0x2032, "prime", "'", false},
    {0x2033, "double prime", "\"", false},
    {0x2116, "numero sign", "Nr", false},
    {0x2009, "thin space", " ", false},
    {0x202F, "narrow no-break space", " ", false},
};

// The diameter sign as the drawing's texts write it; every reader draws it as the sign.
constexpr const char* kDiameterCode = "%%c";

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

// The text with every sign of the table spelt as it says.
std::string Respelt(const std::string& utf8)
{
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        size_t length = DXFDecodeUtf8(utf8.data() + at, utf8.size() - at, &c);
        if (length == 0)
            length = 1;
        const Spelling* spelling = nullptr;
        for (const Spelling& s : kSpellings)
            if (s.sign == c)
                spelling = &s;
        if (!spelling) {
            out.append(utf8, at, length);
        } else {
            out += spelling->write;
            if (spelling->section && at + length < utf8.size() && utf8[at + length] != ' ')
                out += ' ';
        }
        at += length;
    }
    return out;
}

}  // namespace

CString ToCp1250(const std::string& utf8, const Locator& where)
{
    // Control characters are single bytes in UTF-8: no byte of a longer character is below 0x80.
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7F)
            Fail(where.Get(), MessageId::ControlCharacter, {CodePointName(c)});
    std::string text = utf8;
    for (const char* sign : kDiameterSigns)
        text = ReplaceAll(std::move(text), sign, kDiameterCode);
    bool ok = true;
    size_t bad = 0;
    CString converted = DXFUtf8ToCp1250(text.c_str(), &ok, &bad);
    if (!ok) {
        size_t length;
        if (!CharacterAt(text, bad, length))
            Fail(where.Get(), MessageId::NotUtf8Value, {std::to_string(bad + 1)});
        const std::string character = text.substr(bad, length);
        const char32_t c = CodePointOf(character);
        for (const Spelling& s : kSpellings)
            if (s.sign == c)
                Fail(where.Get(), MessageId::NotInCodePageRespell,
                     {character, CodePointName(c), s.name, Quoted(Respelt(utf8))});
        Fail(where.Get(), MessageId::NotInCodePage, {character, CodePointName(c)});
    }
    return converted;
}

}  // namespace dxfsheet
