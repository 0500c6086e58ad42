#include "RowWalk.h"

namespace dxfsheet {
namespace reading {

std::string RowName(const InputTable& table) { return table.sheet.empty() ? "line" : "row"; }

Argument RowSaid(const InputTable& table, int line)
{
    return Argument(RowName(table) + " " + std::to_string(line), "wiersz " + std::to_string(line));
}

const Phrase kBarRows{"bar", "pr\xC4\x99t\xC3\xB3w"}, kProfileRows{"profile", "profili"};

// A "?" where a letter stood: at the start of a word, or before a letter or digit ("? 20", "B500?P"), not
// the question mark that ends a sentence.
bool LostCharacter(const std::string& text)
{
    for (size_t at = 0; (at = text.find('?', at)) != std::string::npos; ++at) {
        const bool startsWord = at == 0 || IsSpace(text[at - 1]);
        const bool beforeWord = at + 1 < text.size() && !IsSpace(text[at + 1]) && text[at + 1] != '?' &&
                                text[at + 1] != '!' && text[at + 1] != '.' && text[at + 1] != ',' && text[at + 1] != ')';
        if (startsWord || beforeWord)
            return true;
    }
    return false;
}

}  // namespace reading

using namespace reading;

bool IsProfileList(InputTable& table)
{
    const std::vector<InputColumn> columns = AsList(kProfileColumns);
    TableRow row;
    for (size_t r = 0; r < kRowsAboveHeader && table.Next(row); ++r)
        for (const TableCell& cell : row.cells)
            if (FindColumn(TrimmedText(cell.text), columns).column == kProfileName)
                return true;
    return false;
}

}  // namespace dxfsheet
