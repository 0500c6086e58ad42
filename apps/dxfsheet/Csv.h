// A small strict CSV reader: fields quoted as RFC 4180 does, ',' or ';' between them, and for every
// field the line and column it stands in, so that a message can point at it.
#pragma once

#include <string>
#include <vector>

namespace dxfsheet {

struct CsvField
{
    std::string text;  // unquoted, "" inside quotes made one "
    int column = 0;    // 1 for the first field of a record
};

struct CsvRecord
{
    int line = 0;  // the line the record begins on (a quoted field may span lines)
    std::vector<CsvField> fields;
};

struct CsvTable
{
    std::string path;
    char separator = ',';
    std::vector<CsvRecord> records;  // the header first; blank records are left out
};

/// Reads a CSV file. The separator is ';' when the first record has one outside quotes, else ','.
/// A UTF-8 byte order mark is skipped; lines end in LF, CR LF or CR. Throws an InputError naming the
/// line and column of a quote in the middle of a field, text after a closing quote, or a quote not closed.
CsvTable ReadCsv(const std::string& path);

/// The same, from text already read.
CsvTable ParseCsv(const std::string& path, const std::string& text);

}  // namespace dxfsheet
