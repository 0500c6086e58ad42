// The title block's fields a template is filled with: an attribute by its tag, a text by "{{name}}".
#pragma once

#include "DXFMap.h"
#include "DXFString.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CDXFImportFields
{
public:
    /// values: field names (the sheet's English ones, their Polish names, or any other) to values;
    /// nullptr fills nothing and lists no tag.
    explicit CDXFImportFields(const dxf::CMapStringToString* values);

    /// The value of the field a tag names: nullptr when the field has none (the template's text stays).
    /// A tag that names no field at all is remembered for the closing message.
    const std::string* ForTag(std::string_view tag);
    /// A text with each "{{name}}" of a field with a value replaced; *changed tells whether any was.
    std::string Fill(std::string_view text, bool* changed);
    /// The tags and placeholders that named no field, in the order first met.
    const std::vector<std::string>& Unmatched() const { return m_unmatched; }

    /// The key a name stands for: case and Polish letters folded, blanks and dashes as '_', a Polish
    /// name as the English one.
    static std::string KeyOf(std::string_view name);

private:
    bool m_active;
    std::unordered_map<std::string, std::string> m_values;  // by key
    std::vector<std::string> m_unmatched;
};
