// A table as the schedules read it: rows of cells from a CSV file or from a sheet of a spreadsheet, each
// row knowing where it stands, so that a message can name the line and column or the cell.
#pragma once

#include "Csv.h"
#include "Encoding.h"
#include "Input.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dxfsheet {

struct TableCell
{
    std::string text;       // UTF-8; a number as written, or as the spreadsheet stores it
    bool isNumber = false;  // a spreadsheet's number (or a formula's numeric result)
    double number = 0;
    bool noResult = false;  // a formula whose result the file does not hold
    bool error = false;     // a formula's error value, such as #VALUE! (its text)
    bool merged = false;    // a copy of the first cell of merged cells
};

/// True when the cell holds something: a number, a formula, an error value or a text not all blank.
bool HasValue(const TableCell& cell);

struct TableRow
{
    int line = 0;                  // the CSV line or the spreadsheet row
    std::vector<TableCell> cells;  // cells[0] stands in column 1; cut at the width the table is limited to
    int lastValue = 0;             // the column of the last cell with a value, 0 for none
};

/// Cells of a sheet as the file gives them: count alike cells from column on, so that a repeated cell
/// costs what one does.
struct CellRun
{
    int column = 1;
    int count = 1;
    TableCell cell;
};

/// A row of a sheet with a value, repeated as the file says; runs later in the list stand over earlier ones.
struct SheetRow
{
    int line = 0;
    int repeat = 1;
    std::vector<CellRun> runs;
};

struct TableSheet
{
    std::string name;
    bool hidden = false;
    std::vector<SheetRow> rows;  // rows without a value left out, in order
};

/// A table's rows, read one at a time: a spreadsheet's all at once from its XML, a CSV file's as they
/// are asked for, so that a large list is held only once, as its text.
class InputTable;

/// Sees every row of a table as it is read, in the file's order (the web page shows them).
using RowWatcher = std::function<void(const InputTable&, const TableRow&)>;
/// Sees the header a list's columns were found by: its line, and for each column of the file (from 0)
/// the key of the list's column it became, "" for one not read.
using HeaderWatcher = std::function<void(const InputTable&, int line, const std::vector<std::string>& keys)>;

class InputTable
{
public:
    InputTable();
    ~InputTable();
    InputTable(InputTable&&) noexcept;
    InputTable& operator=(InputTable&&) noexcept;

    std::string path;
    std::string sheet;          // the sheet's name; "" for a CSV file
    bool decimalComma = false;  // a text number may have a decimal comma
    bool commaSeparated = false;
    bool fromCp1250 = false;       // a CSV file read as code page 1250
    std::optional<Message> note;   // what the line that says what was written adds: the sheet taken, the encoding
    std::vector<TableSheet> sheets;  // a workbook's sheets: the one asked for, or all of them
    bool sheetAskedFor = false;      // sheets holds the one --sheet names
    RowWatcher watcher;              // when set, told of each row Next gives
    HeaderWatcher headerWatcher;     // when set, told of the header the columns were found by

    /// Reads the CSV text (already UTF-8) instead of the rows.
    void ReadCsv(std::string text);
    /// Takes the sheet of a workbook to read: the one asked for, else the first shown one whose first rows
    /// holdsList accepts (said in the note when it is not the first); looking names what holdsList looks
    /// for, for the message when no sheet has it. Does nothing for a CSV file.
    void ChooseSheet(const std::function<bool(const std::vector<TableRow>&)>& holdsList, const Argument& looking);
    /// The first rows of the table, for finding its header; nothing is read from a CSV file.
    std::vector<TableRow> Head(size_t count) const;
    /// Puts the next row with a value in row; false after the last.
    bool Next(TableRow& row);
    /// Returns a reader of the same rows from the first, which leaves this one where it is; it reads the
    /// sheet of this table, which must outlive it.
    InputTable FromStart() const;
    /// Rows from now on hold no more than this many cells (lastValue still says where the last value stands).
    void LimitWidth(size_t columns) { m_width = columns; }

    /// The place of a cell (column from 1; 0 for the whole row).
    Location At(int line, int column, const std::string& what) const
    {
        return Location{path, line, column, what, sheet};
    }

private:
    void Expand(const SheetRow& from, int repetition, size_t width, TableRow& row) const;
    bool NextRow(TableRow& row);

    std::unique_ptr<CsvReader> m_csv;
    CsvRecord m_record;  // its strings serve every row in turn
    const TableSheet* m_sheet = nullptr;
    size_t m_next = 0;    // the next row of the sheet
    int m_repetition = 0;  // of that row
    size_t m_width = static_cast<size_t>(-1);
    mutable long long m_cellsGiven = 0;  // of a sheet's rows given out, each up to its last value or the width
};

struct TableOptions
{
    Encoding encoding = Encoding::Detect;  // of a CSV file
    std::string sheet;                     // of a spreadsheet; "" for the one holding the list
    RowWatcher watcher;                    // told of each row read
    HeaderWatcher headerWatcher;           // told of the header found
};

/// Opens a bar or profile list: a .xlsx or .ods spreadsheet (known by its content), else a CSV file.
InputTable ReadTable(const std::string& path, const TableOptions& options);

/// The same, for a file already read.
InputTable TableOfBytes(const std::string& path, std::string bytes, const TableOptions& options);

}  // namespace dxfsheet
