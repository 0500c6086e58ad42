// A small strict CSV reader: fields quoted as RFC 4180 does, ',', ';' or a tab between them (cells copied
// from a spreadsheet program come tab-separated), and for every field the line and column it stands in,
// so that a message can point at it.
#pragma once

#include "Message.h"

#include <string>
#include <utility>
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

/// Reads the records of a CSV text one at a time, so that a large file is never held twice. The
/// separator is ';' when the first record has one outside quotes, else a tab when it has one, else ','. A UTF-8 byte order mark is
/// skipped; lines end in LF, CR LF or CR. Throws an InputError naming the line and column of a quote in
/// the middle of a field, text after a closing quote, or a quote not closed.
class CsvReader
{
public:
    CsvReader(std::string path, std::string text);
    char Separator() const { return m_separator; }
    /// Goes back to the first record.
    void Rewind();
    /// Reads the next record that is not blank into record; false at the end of the text.
    bool Next(CsvRecord& record);

private:
    bool AtLineEnd() const;
    void SkipLineEnd();
    void Record(CsvRecord& record);
    [[noreturn]] void FailAt(int line, int column, MessageId id, std::vector<Argument> arguments = {}) const;
    void Field(int column, std::string& text);
    void QuotedField(int column, std::string& text);

    std::string m_path;
    std::string m_text;
    size_t m_start = 0;  // after a byte order mark
    size_t m_at = 0;
    int m_line = 1;
    char m_separator = ',';
};

}  // namespace dxfsheet
