// A table as the schedules read it: rows of cells from a CSV file or from a sheet of a spreadsheet, each
// row knowing where it stands, so that a message can name the line and column or the cell.
#pragma once

#include "Encoding.h"
#include "Input.h"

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

struct InputTable
{
    std::string path;
    std::string sheet;          // the sheet's name; "" for a CSV file
    bool decimalComma = false;  // a text number may have a decimal comma
    bool commaSeparated = false;
    std::vector<TableRow> rows;  // rows without any value left out

    /// The place of a cell (column from 1; 0 for the whole row).
    Location At(const TableRow& row, int column, const std::string& what) const
    {
        return Location{path, row.line, column, what, sheet};
    }
};

struct TableOptions
{
    Encoding encoding = Encoding::Detect;  // of a CSV file
    std::string sheet;                     // of a spreadsheet; "" for the first
};

/// Reads a bar or profile list: a .xlsx or .ods spreadsheet (known by its content), else a CSV file.
InputTable ReadTable(const std::string& path, const TableOptions& options);

/// The same, for a file already read.
InputTable TableOfBytes(const std::string& path, const std::string& bytes, const TableOptions& options);

}  // namespace dxfsheet
