// A table as the schedules read it: rows of cells from a CSV file or from a sheet of a spreadsheet, each
// row knowing where it stands, so that a message can name the line and column or the cell.
#pragma once

#include "Csv.h"
#include "Encoding.h"
#include "Input.h"

#include <memory>
#include <string>
#include <vector>

namespace dxfsheet {

struct TableCell
{
    std::string text;       // UTF-8; a number as written, or as the spreadsheet stores it
    bool isNumber = false;  // a spreadsheet's number (or a formula's numeric result)
    double number = 0;
    bool noResult = false;  // a formula whose result the file does not hold
};

struct TableRow
{
    int line = 0;                  // the CSV line or the spreadsheet row
    std::vector<TableCell> cells;  // cells[0] stands in column 1
};

/// A table's rows, read one at a time: a spreadsheet's all at once from its XML, a CSV file's as they
/// are asked for, so that a large list is held only once, as its text.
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
    std::vector<TableRow> rows;  // a spreadsheet's rows without any value left out

    /// Reads the CSV text (already UTF-8) instead of the rows.
    void ReadCsv(std::string text);
    /// Puts the next row with a value in row; false after the last.
    bool Next(TableRow& row);

    /// The place of a cell (column from 1; 0 for the whole row).
    Location At(int line, int column, const std::string& what) const
    {
        return Location{path, line, column, what, sheet};
    }

private:
    std::unique_ptr<CsvReader> m_csv;
    CsvRecord m_record;  // its strings serve every row in turn
    size_t m_next = 0;
};

struct TableOptions
{
    Encoding encoding = Encoding::Detect;  // of a CSV file
    std::string sheet;                     // of a spreadsheet; "" for the first
};

/// Opens a bar or profile list: a .xlsx or .ods spreadsheet (known by its content), else a CSV file.
InputTable ReadTable(const std::string& path, const TableOptions& options);

/// The same, for a file already read.
InputTable TableOfBytes(const std::string& path, std::string bytes, const TableOptions& options);

}  // namespace dxfsheet
