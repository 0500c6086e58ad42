// Where a list's header is, what its names and units name, and the rows that are no rows of a list.
#pragma once

#include "Input.h"
#include "ScheduleColumns.h"
#include "Table.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dxfsheet {
namespace reading {

bool IsSpace(char c);
std::string TrimmedText(const std::string& text);

// What a header names: the column, or -1; a name of a column with a unit it does not take says so.
struct Match
{
    int column = -1;
    int wrongUnit = -1;  // the first column of that name, when none takes the unit
    bool unitGiven = false;
};

Match FindColumn(const std::string& header, const std::vector<InputColumn>& columns);
// Finds the column a header or a JSON key names; fails on a name no column has and on a wrong unit.
int MatchColumn(const std::string& header, const std::vector<InputColumn>& columns, const Location& where,
                const char* nameKind);

// How many of the first rows may stand above the header (a title, a date) before it is looked for no more.
constexpr size_t kRowsAboveHeader = 20;

bool IsRemarks(const std::string& header);
// The header's own text of a cell: a copy of merged cells names no column of its own.
std::string HeaderText(const TableRow& header, size_t f);

constexpr size_t kNoHeader = static_cast<size_t>(-1);

// The header is the first row that names every column a schedule cannot go without; kNoHeader when none does.
size_t FindHeader(const std::vector<TableRow>& head, const std::vector<InputColumn>& columns);
// A header of two rows, names over units, read as one: each unit is put after the name above it. False,
// and the header as it was, when the row below holds anything but units.
bool JoinUnits(TableRow& header, const TableRow& below, const std::vector<InputColumn>& columns);
// The word a row of totals begins with; a row that says it and lacks a bar's numbers is no bar.
bool IsTotals(const TableCell& cell);

}  // namespace reading
}  // namespace dxfsheet
