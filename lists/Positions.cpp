/*
 * Turns the cell of a bar's mark into text and its converted form, refusing JSON values that are
 * neither numbers nor strings.
 */
#include "Positions.h"

namespace dxfsheet {
namespace reading {

std::string MarkOf(const Cell& cell, CString& converted)
{
    std::string text = cell.Written();
    if (cell.json && cell.json->kind != JsonNode::Kind::Number && cell.json->kind != JsonNode::Kind::String)
        Fail(cell.Where(), MessageId::ExpectedGot,
             {Phrase{"a bar mark, such as 12 or 12a", "numer pr\xC4\x99ta, np. 12 albo 12a"}, cell.json->KindSaid()});
    RefuseMissingResult(cell);
    // Only digits may stand before the point: "12a." and "." stay whole.
    if (text.size() > 1 && text.back() == '.' && text.find_first_not_of("0123456789") == text.size() - 1)
        text.pop_back();
    converted = ToCp1250(text, cell.Here());
    return text;
}

}  // namespace reading

}  // namespace dxfsheet
