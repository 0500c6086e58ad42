// One sheet of a workbook as it is read, whoever read the file (the XML readers here, or the web page's
// own): cells placed in runs, hidden columns left out, merged cells filled, and the limits that keep a
// small file from claiming the machine.
#pragma once

#include "Table.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace dxfsheet {

// A spreadsheet program's own limits; no file it writes goes past them.
constexpr int kLastRow = 1048576;
constexpr int kLastColumn = 16384;
constexpr size_t kLongestText = 32767;
// Cells with a value, each repetition counted: far beyond any bar list (400,000 rows of ten columns),
// and what keeps a small file that claims millions of them from taking the machine.
constexpr long long kMostCells = 4000000;
/// Returns how a stored number is shown in messages: "%.15g".
std::string Shown(double value);

/// Returns the names as a message lists them: "A, B and C".
std::string NameList(const std::vector<std::string>& names);

/// Throws the error of a sheet asked for that the workbook does not hold.
[[noreturn]] void NoSuchSheet(const std::string& path, const std::string& wanted, const std::vector<std::string>& names);

/// Returns the places, among the workbook's sheets of these names, of the sheets to read: the first of the
/// name asked for, or all of them when none is; throws as NoSuchSheet when there is none to read.
std::vector<size_t> SheetsToRead(const std::string& path, const std::string& wanted, const std::vector<std::string>& names);

/// Returns the table of a workbook's sheets before they are read: the file's path, decimal commas allowed.
InputTable WorkbookTable(const std::string& path, const std::string& wanted);

/// Returns the cell of a number as the file stores it; fails naming the cell when it is not one.
TableCell NumberCell(const std::string& stored, const Location& where);

/// True for the texts a spreadsheet shows for a formula that failed (#VALUE!, Err:502 ...).
bool IsErrorText(const std::string& text);

// Merged cells: the first one's value stands in all of them.
struct Merge
{
    int row, column, lastRow, lastColumn;
};

// One sheet as it is read: its rows, the columns it hides, the cells it merges, and the count of cells
// with a value against the limit.
class SheetBuilder
{
public:
    SheetBuilder(const std::string& path, TableSheet& sheet) : m_path(path), m_sheet(sheet) {}

    void HideColumns(long long first, long long last)
    {
        if (first <= kLastColumn && last >= first)
            m_hidden.push_back({static_cast<int>(first), static_cast<int>(std::min<long long>(last, kLastColumn))});
    }

    void AddMerge(const Merge& merge) { m_merges.push_back(merge); }

    Location At(int row, long long column) const
    {
        return Location{m_path, row, static_cast<int>(std::min<long long>(column, kLastColumn)), "", m_sheet.name};
    }

    // Puts count alike cells in the row being read, from column on; empty cells only make room.
    void Place(SheetRow& row, long long column, long long count, const TableCell& cell)
    {
        if (!HasValue(cell))
            return;
        if (column + count - 1 > kLastColumn)
            Fail(At(row.line, kLastColumn), "a value right of column XFD, the last a spreadsheet has; the file is damaged");
        Count(count * row.repeat);
        AddRun(row, static_cast<int>(column), static_cast<int>(column + count - 1), cell);
    }

    // Keeps the row when it holds a value.
    void Finish(SheetRow&& row)
    {
        if (row.runs.empty())
            return;
        if (static_cast<long long>(row.line) + row.repeat - 1 > kLastRow)
            throw InputError(m_path + ": sheet " + Quoted(m_sheet.name) + " has more than " + std::to_string(kLastRow) +
                             " rows");
        m_sheet.rows.push_back(std::move(row));
    }

    // Gives the first cell's value to the other cells of each merge, in the rows that hold a value of
    // their own: a row of copies alone is no row.
    void ApplyMerges()
    {
        std::vector<SheetRow>& rows = m_sheet.rows;
        auto rowAt = [&](int line) {
            return std::lower_bound(rows.begin(), rows.end(), line,
                                    [](const SheetRow& r, int l) { return r.line + r.repeat - 1 < l; });
        };
        for (const Merge& m : m_merges) {
            const auto top = rowAt(m.row);
            if (top == rows.end() || top->line > m.row)
                continue;
            const CellRun* first = nullptr;
            for (const CellRun& run : top->runs)
                if (run.column <= m.column && m.column < run.column + run.count)
                    first = &run;
            if (!first)
                continue;
            TableCell copy = first->cell;
            copy.merged = true;
            for (auto r = top; r != rows.end() && r->line <= m.lastRow; ++r) {
                const int from = r == top ? m.column + 1 : m.column;
                if (from > m.lastColumn)
                    continue;
                Count(static_cast<long long>(m.lastColumn - from + 1) * r->repeat);
                AddRun(*r, from, m.lastColumn, copy);
            }
        }
    }

private:
    // Hidden columns are what the engineer does not see in the list: their cells are left out.
    void AddRun(SheetRow& row, int from, int to, const TableCell& cell)
    {
        if (!m_hiddenSorted) {
            // Sorted and joined once, so that each run finds its hidden ranges by a binary search.
            std::sort(m_hidden.begin(), m_hidden.end());
            std::vector<std::pair<int, int>> joined;
            for (const auto& h : m_hidden)
                if (!joined.empty() && h.first <= joined.back().second + 1)
                    joined.back().second = std::max(joined.back().second, h.second);
                else
                    joined.push_back(h);
            m_hidden.swap(joined);
            m_hiddenSorted = true;
        }
        auto hidden = std::lower_bound(m_hidden.begin(), m_hidden.end(), from,
                                       [](const std::pair<int, int>& h, int column) { return h.second < column; });
        for (; hidden != m_hidden.end() && hidden->first <= to; ++hidden) {
            if (hidden->first > from)
                row.runs.push_back(CellRun{from, hidden->first - from, cell});
            from = std::max(from, hidden->second + 1);
        }
        if (from <= to)
            row.runs.push_back(CellRun{from, to - from + 1, cell});
    }

    void Count(long long cells)
    {
        m_cells += cells;
        if (m_cells > kMostCells)
            throw InputError(m_path + ": sheet " + Quoted(m_sheet.name) + " holds more than " +
                             std::to_string(kMostCells) + " cells with a value, far more than any schedule");
    }

    const std::string& m_path;
    TableSheet& m_sheet;
    std::vector<std::pair<int, int>> m_hidden;  // first and last column of each hidden range
    bool m_hiddenSorted = false;
    std::vector<Merge> m_merges;
    long long m_cells = 0;
};


}  // namespace dxfsheet
