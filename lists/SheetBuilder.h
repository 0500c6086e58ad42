// One sheet of a workbook as it is read, whoever read the file (the XML readers here, or the web page's
// own): cells placed in runs, hidden columns left out, merged cells filled, and the limits that keep a
// small file from claiming the machine.
#pragma once

#include "Table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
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
// Bytes of text in a sheet's cells, each repeated or merged cell counted: every cell is copied out as its
// row is read, so a text shared by many cells costs what the copies do; 16 bytes a cell at the cell limit.
// Numbers are left out: their text is short, and bounded by the cell limit.
constexpr long long kMostTextBytes = 64LL * 1024 * 1024;
// Merged ranges of more than one cell in a sheet: a schedule merges a few hundred at most.
constexpr size_t kMostMerges = 100000;
// Sheets of a workbook: each is looked into for the list, so their count bounds that work.
constexpr size_t kMostSheets = 1000;

/// Throws the error of a workbook holding more than kMostSheets sheets.
[[noreturn]] void TooManySheets(const std::string& path);

/// What the sheets of one workbook take of the cell and text limits together: a workbook of many sheets
/// costs no more than one.
struct WorkbookCount
{
    long long cells = 0;
    long long textBytes = 0;
};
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
// with a value and of their text against the limits, the sheet's own and the workbook's (when given).
class SheetBuilder
{
public:
    SheetBuilder(const std::string& path, TableSheet& sheet, WorkbookCount* workbook = nullptr)
        : m_path(path), m_sheet(sheet), m_workbook(workbook ? workbook : &m_own)
    {
    }

    void HideColumns(long long first, long long last)
    {
        if (first <= kLastColumn && last >= first)
            m_hidden.push_back({static_cast<int>(first), static_cast<int>(std::min<long long>(last, kLastColumn))});
    }

    // A one-cell merge changes nothing and is left out, uncounted.
    void AddMerge(const Merge& merge)
    {
        if (merge.lastRow == merge.row && merge.lastColumn == merge.column)
            return;
        if (m_merges.size() >= kMostMerges)
            Fail(Location(m_path), MessageId::TooManyMerges, {Quoted(m_sheet.name), std::to_string(kMostMerges)});
        m_merges.push_back(merge);
    }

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
            Fail(At(row.line, kLastColumn), MessageId::ValueBeyondLastColumn);
        Count(count * row.repeat, cell);
        AddRun(row, static_cast<int>(column), static_cast<int>(column + count - 1), cell);
    }

    // Keeps the row when it holds a value.
    void Finish(SheetRow&& row)
    {
        if (row.runs.empty())
            return;
        if (static_cast<long long>(row.line) + row.repeat - 1 > kLastRow)
            Fail(Location(m_path), MessageId::SheetTooManyRows, {Quoted(m_sheet.name), std::to_string(kLastRow)});
        Order(row.runs);
        m_sheet.rows.push_back(std::move(row));
    }

    // Gives the first cell's value to the other cells of each merge, in the rows that hold a value of
    // their own: a row of copies alone is no row. The first cell's value is its row's own, not a copy
    // from another merge.
    void ApplyMerges()
    {
        std::vector<SheetRow>& rows = m_sheet.rows;
        std::vector<size_t> own(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            own[i] = rows[i].runs.size();
        auto rowAt = [&](int line) {
            return std::lower_bound(rows.begin(), rows.end(), line,
                                    [](const SheetRow& r, int l) { return r.line + r.repeat - 1 < l; });
        };
        for (const Merge& m : m_merges) {
            const auto top = rowAt(m.row);
            if (top == rows.end() || top->line > m.row)
                continue;
            // The row's own runs stand in column order, apart: the last one starting at or left of the column.
            const auto begin = top->runs.begin(), end = begin + static_cast<std::ptrdiff_t>(own[top - rows.begin()]);
            const auto after = std::upper_bound(begin, end, m.column, [](int column, const CellRun& run) { return column < run.column; });
            if (after == begin || m.column >= (after - 1)->column + (after - 1)->count)
                continue;
            TableCell copy = (after - 1)->cell;
            copy.merged = true;
            for (auto r = top; r != rows.end() && r->line <= m.lastRow; ++r) {
                const int from = r == top ? m.column + 1 : m.column;
                if (from > m.lastColumn)
                    continue;
                Count(static_cast<long long>(m.lastColumn - from + 1) * r->repeat, copy);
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

    void Count(long long cells, const TableCell& cell)
    {
        const long long text = cell.isNumber ? 0 : cells * static_cast<long long>(cell.text.size());
        m_cells += cells;
        m_textBytes += text;
        if (m_workbook != &m_own) {
            m_workbook->cells += cells;
            m_workbook->textBytes += text;
        }
        if (m_workbook->cells > kMostCells || m_workbook->textBytes > kMostTextBytes || m_cells > kMostCells ||
            m_textBytes > kMostTextBytes)
            PastLimit();
    }

    [[noreturn]] void PastLimit() const
    {
        const Location file(m_path);
        const std::string sheet = Quoted(m_sheet.name);
        const std::string cells = std::to_string(kMostCells);
        const std::string megabytes = std::to_string(kMostTextBytes / (1024 * 1024));
        if (m_cells > kMostCells)
            Fail(file, MessageId::SheetTooManyCells, {sheet, cells});
        if (m_workbook->cells > kMostCells)
            Fail(file, MessageId::SheetsTooManyCells, {sheet, cells});
        if (m_textBytes > kMostTextBytes)
            Fail(file, MessageId::SheetTooMuchText, {sheet, megabytes});
        Fail(file, MessageId::SheetsTooMuchText, {sheet, megabytes});
    }

    // Puts a row's runs in column order, apart, keeping what each column shows: a later run stands over an
    // earlier one. The readers here place them so already; the page's cells may come in any order.
    static void Order(std::vector<CellRun>& runs)
    {
        bool ordered = true;
        for (size_t i = 1; i < runs.size() && ordered; ++i)
            ordered = runs[i].column >= runs[i - 1].column + runs[i - 1].count;
        if (ordered)
            return;
        std::vector<CellRun> shown;
        std::map<int, int> covered;  // first and last column of what later runs cover, apart
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            int from = run->column;
            const int to = run->column + run->count - 1;
            auto c = covered.upper_bound(from);
            if (c != covered.begin() && std::prev(c)->second >= from - 1)
                --c;
            int first = from, last = to;
            for (; c != covered.end() && c->first <= to + 1;) {
                if (c->first > from)
                    shown.push_back(CellRun{from, std::min(c->first - 1, to) - from + 1, run->cell});
                from = std::max(from, c->second + 1);
                first = std::min(first, c->first);
                last = std::max(last, c->second);
                c = covered.erase(c);
            }
            if (from <= to)
                shown.push_back(CellRun{from, to - from + 1, run->cell});
            covered[first] = last;
        }
        std::sort(shown.begin(), shown.end(), [](const CellRun& a, const CellRun& b) { return a.column < b.column; });
        runs.swap(shown);
    }

    const std::string& m_path;
    TableSheet& m_sheet;
    std::vector<std::pair<int, int>> m_hidden;  // first and last column of each hidden range
    bool m_hiddenSorted = false;
    std::vector<Merge> m_merges;
    long long m_cells = 0;
    long long m_textBytes = 0;  // of the cells that are no numbers
    WorkbookCount m_own;        // stands for the workbook when none is given
    WorkbookCount* m_workbook;
};


}  // namespace dxfsheet
