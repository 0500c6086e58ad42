/*
 * Matches the names in a template with the values given for its fields, whatever their case,
 * Polish marks or language. Names from both sides pass through KeyOf, which folds the spelling and
 * then looks up the alias table, so they meet under one key. The constructor stores the values by
 * that key, ForTag looks one up, and Fill calls ForTag for the placeholders in a text. ForTag also
 * gathers the tags that name no field, so the list of unmatched tags is complete only after the
 * template has been gone through.
 */
#include "interface/ImportFields.h"

#include "DXFTitleFields.h"

#include <cctype>
#include <cstring>

namespace {

// Code page 1250's Polish letters without their marks, small and capital.
char Plain(unsigned char c)
{
    switch (c) {
        case 0xB9: case 0xA5: return 'a';
        case 0xE6: case 0xC6: return 'c';
        case 0xEA: case 0xCA: return 'e';
        case 0xB3: case 0xA3: return 'l';
        case 0xF1: case 0xD1: return 'n';
        case 0xF3: case 0xD3: return 'o';
        case 0x9C: case 0x8C: return 's';
        case 0x9F: case 0x8F: case 0xBF: case 0xAF: return 'z';
        default: return static_cast<char>(std::tolower(c));
    }
}

// Built on the first call and shared from then on. Keys are entered as their own aliases, so a
// lookup here also tells whether a name is a field at all. KeyOf looks up folded names, so an
// alias matches only if the table spells it in folded form.
const std::unordered_map<std::string, std::string>& Aliases()
{
    static const std::unordered_map<std::string, std::string> aliases = [] {
        std::unordered_map<std::string, std::string> a;
        const DXFTitleField* fields = DXFTitleFields();
        for (int i = 0; i < kDXFTitleFieldCount; ++i) {
            a[fields[i].key] = fields[i].key;
            // Splits the list at the bars: "one|two" enters "one", then "two", and the missing bar
            // after "two" ends the loop.
            for (std::string_view rest = fields[i].aliases; !rest.empty();) {
                const std::size_t bar = rest.find('|');
                a[std::string(rest.substr(0, bar))] = fields[i].key;
                rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
            }
        }
        return a;
    }();
    return aliases;
}

}  // namespace

std::string CDXFImportFields::KeyOf(std::string_view name)
{
    std::string key;
    for (char c : name) {
        char p = Plain(static_cast<unsigned char>(c));
        key += p == ' ' || p == '-' ? '_' : p;
    }
    // Only trailing separators go: "Abc-D -" folds to "abc_d__" and ends as "abc_d".
    while (!key.empty() && key.back() == '_')
        key.pop_back();
    auto it = Aliases().find(key);
    return it == Aliases().end() ? key : it->second;
}

CDXFImportFields::CDXFImportFields(const dxf::CMapStringToString* values) : m_active(values != nullptr)
{
    if (!values)
        return;
    dxf::POSITION at = values->GetStartPosition();
    while (at) {
        dxf::CString key, value;
        values->GetNextAssoc(at, key, value);
        // An empty value is not stored, so the template's own text stays in its place. When two
        // names fold to the same key, the one visited later wins.
        if (!value.IsEmpty())
            m_values[KeyOf(std::string_view(key.GetString(), static_cast<std::size_t>(key.GetLength())))] =
                std::string(value.GetString(), static_cast<std::size_t>(value.GetLength()));
    }
}

const std::string* CDXFImportFields::ForTag(std::string_view tag)
{
    if (!m_active)
        return nullptr;
    std::string key = KeyOf(tag);
    auto it = m_values.find(key);
    if (it != m_values.end())
        return &it->second;
    // A known field that merely has no value is not reported. Unknown tags are compared as
    // spelled, so two spellings of one name are listed separately.
    if (!Aliases().count(key)) {
        std::string shown(tag);
        bool seen = false;
        for (const std::string& u : m_unmatched)
            seen = seen || u == shown;
        if (!seen)
            m_unmatched.push_back(shown);
    }
    return nullptr;
}

std::string CDXFImportFields::Fill(std::string_view text, bool* changed)
{
    *changed = false;
    if (!m_active || text.find("{{") == std::string_view::npos)
        return std::string(text);
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find("{{", i);
        // With no opening, close becomes npos as well, so the one test below also covers an
        // opening that is never closed; the rest is then copied unchanged.
        std::size_t close = open == std::string_view::npos ? open : text.find("}}", open + 2);
        if (close == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        std::string_view name = text.substr(open + 2, close - open - 2);
        const std::string* value = ForTag(name);
        if (value) {
            out += *value;
            *changed = true;
        } else {
            out.append(text.substr(open, close + 2 - open));
        }
        // Continues after the placeholder in the source text, so braces inside an inserted value
        // are not expanded again.
        i = close + 2;
    }
    return out;
}
