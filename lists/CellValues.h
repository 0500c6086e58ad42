// One value of one row, from a table's cell or a JSON member: its number, with or without a unit, or its text.
#pragma once

#include "HeaderFinder.h"
#include "Input.h"
#include "Json.h"
#include "Table.h"

#include <functional>
#include <string>
#include <vector>

namespace dxfsheet {
namespace reading {

// One value of one row, from a table's cell or a JSON member (neither when the value is left out).
struct Cell
{
    Location where;                    // a JSON value's place
    const Location* column = nullptr;  // a table cell's column, whose row is line
    int line = 0;
    const TableCell* table = nullptr;
    bool decimalComma = false;
    const char* units = "";                                   // a table column's units, '|' between them
    const std::function<DecimalMark()>* fileMark = nullptr;  // what the table's numbers settle of its decimal mark
    const JsonNode* json = nullptr;

    Location Where() const
    {
        if (!column)
            return where;
        Location at = *column;
        at.line = line;
        return at;
    }
    // The place, worked out only when a message needs it.
    Locator Here() const
    {
        if (!column)
            return Locator(where);
        return Locator([this] { return Where(); });
    }

    bool Given() const
    {
        if (json)
            return true;
        return table && HasValue(*table);
    }
    // The value as the file has it, for messages.
    std::string Written() const { return json ? json->text : table ? TrimmedText(table->text) : ""; }
};

void RefuseMissingResult(const Cell& cell);

// A number's text split from the unit after it ("44,02 kg", "594 cm", "3 szt."): the unit folded, ""
// when no unit a list uses follows the number (the text is then the number's own).
struct NumberWithUnit
{
    std::string number;
    std::string unit;
};

NumberWithUnit SplitCellUnit(const std::string& text);

double NumberOf(const Cell& cell, const NumberRule& rule);
// A number of a checked column, or false (with a warning) when it is none.
bool CheckedNumber(const Cell& cell, const Phrase& what, Warnings& warnings, double& value);
// Returns the value as written (UTF-8) and checks it can be drawn.
std::string TextOf(const Cell& cell, bool required, const Phrase& expected, CString& converted);
CString TextOf(const Cell& cell, bool required, const Phrase& expected);

using Row = std::vector<Cell>;

}  // namespace reading
}  // namespace dxfsheet
