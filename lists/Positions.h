// The positions a list numbers its rows with, and the engineer's marks of bars.
#pragma once

#include "CellValues.h"

#include <cstddef>
#include <string>

namespace dxfsheet {
namespace reading {

// The first position that is not the row's number in the schedule gets a warning; one is enough to show
// that the list is numbered in another way.
class PositionCheck
{
public:
    void Check(const Cell& cell, size_t number, Warnings& warnings)
    {
        if (m_told || !cell.Given())
            return;
        const std::string text = cell.Written();
        bool same = false;
        if (cell.table && cell.table->isNumber)
            same = cell.table->number == static_cast<double>(number);
        else if (cell.json && cell.json->kind == JsonNode::Kind::Number)
            same = cell.json->number == static_cast<double>(number);
        else
            same = text == std::to_string(number) || text == std::to_string(number) + ".";
        if (same)
            return;
        m_told = true;
        warnings.Add(cell.Where(), MessageId::PositionRenumbered, {Quoted(text), std::to_string(number)});
    }

private:
    bool m_told = false;
};

// The engineer's mark of a bar as the NR column prints it: the text of the cell, a number as written, and
// "12." as 12.
std::string MarkOf(const Cell& cell, CString& converted);

}  // namespace reading
}  // namespace dxfsheet
