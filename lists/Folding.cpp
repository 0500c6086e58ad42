#include "Folding.h"

#include "DiameterSigns.h"
#include "dxfdrawing.h"
#include "platform/DXFChars.h"

#include <cstring>

namespace dxfsheet {

namespace {

// Polish letters in code page 1250 and what they are compared as.
const char kPolishLetters[][2] = {
    {'\xB9', 'a'}, {'\xE6', 'c'}, {'\xEA', 'e'}, {'\xB3', 'l'}, {'\xF1', 'n'}, {'\xF3', 'o'}, {'\x9C', 's'},
    {'\x9F', 'z'}, {'\xBF', 'z'}, {'\xA5', 'a'}, {'\xC6', 'c'}, {'\xCA', 'e'}, {'\xA3', 'l'}, {'\xD1', 'n'},
    {'\xD3', 'o'}, {'\x8C', 's'}, {'\x9F', 'z'}, {'\xAF', 'z'}, {'\x8F', 'z'},
};

}  // namespace

namespace input {

const char* const kDiameterSigns[] = {"\xC3\x98", "\xC3\xB8", "\xE2\x8C\x80", "\xCF\x86", "\xCF\x95", "\xCE\xA6"};

}  // namespace input

using input::kDiameterSigns;

std::string FoldName(const std::string& utf8)
{
    std::string text = utf8;
    for (const char* sign : kDiameterSigns)
        for (size_t at; (at = text.find(sign)) != std::string::npos;)
            text.replace(at, std::strlen(sign), " fi ");
    // Compared in code page 1250, one byte a letter; a character it lacks stays '?' and matches nothing.
    const CString cp1250 = DXFUtf8ToCp1250(text.c_str());
    std::string out;
    bool gap = false;
    for (int i = 0; i < cp1250.GetLength(); ++i) {
        char c = cp1250[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        for (const auto& letter : kPolishLetters)
            if (letter[0] == c)
                c = letter[1];
        // Blanks (a no-break one too), hyphens, underscores and the dots of abbreviations part words.
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.' || c == '\xA0') {
            gap = true;
            continue;
        }
        if (gap && !out.empty())
            out += '_';
        gap = false;
        out += c;
    }
    return out;
}

}  // namespace dxfsheet
