/*
 * Picks a reader for a list by the file's content and hands out its rows one by one. TableOfBytes
 * looks for a zip archive first, refuses the old binary spreadsheet, and takes whatever is left as
 * CSV text, whose separator sets the comma flags. Next then serves the stored rows, or the CSV
 * reader's records once ReadCsv has made one.
 */
#include "Table.h"

#include "Csv.h"
#include "Spreadsheet.h"

namespace dxfsheet {

InputTable::InputTable() = default;
InputTable::~InputTable() = default;
InputTable::InputTable(InputTable&&) noexcept = default;
InputTable& InputTable::operator=(InputTable&&) noexcept = default;

void InputTable::ReadCsv(std::string text)
{
    m_csv = std::make_unique<CsvReader>(path, std::move(text));
    decimalComma = m_csv->Separator() == ';';
    commaSeparated = m_csv->Separator() == ',';
}

bool InputTable::Next(TableRow& row)
{
    if (!m_csv) {
        if (m_next >= rows.size())
            return false;
        row = rows[m_next++];
        return true;
    }
    // One record's strings serve every row, so that reading allocates only for longer fields.
    CsvRecord& record = m_record;
    if (!m_csv->Next(record))
        return false;
    row.line = record.line;
    row.cells.resize(record.fields.size());
    for (size_t f = 0; f < record.fields.size(); ++f) {
        // Swapping leaves the row's old buffer in the record for a later read to fill, so a caller
        // that passes the same row again lets both strings be reused.
        row.cells[f].text.swap(record.fields[f].text);
        row.cells[f].isNumber = false;
        row.cells[f].noResult = false;
    }
    return true;
}

InputTable TableOfBytes(const std::string& path, std::string bytes, const TableOptions& options)
{
    if (IsZipArchive(bytes))
        return ReadSpreadsheet(path, bytes, options.sheet);
    if (bytes.compare(0, 4, "\xD0\xCF\x11\xE0") == 0)
        throw InputError(path + ": a spreadsheet of the old binary kind (.xls), which is not read; save it as "
                                ".xlsx or .ods, or as CSV");
    if (!options.sheet.empty())
        throw InputError(path + ": the sheet " + Quoted(options.sheet) + " is asked for, but this is a text (CSV) "
                                "file without sheets");
    InputTable table;
    // Set before ReadCsv, which hands path to the CSV reader.
    table.path = path;
    table.ReadCsv(DecodeText(std::move(bytes), options.encoding, path));
    return table;
}

InputTable ReadTable(const std::string& path, const TableOptions& options)
{
    return TableOfBytes(path, ReadWholeFile(path), options);
}

}  // namespace dxfsheet
