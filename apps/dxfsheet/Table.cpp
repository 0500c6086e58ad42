#include "Table.h"

#include "Csv.h"
#include "Spreadsheet.h"

namespace dxfsheet {

InputTable TableOfBytes(const std::string& path, const std::string& bytes, const TableOptions& options)
{
    if (IsZipArchive(bytes))
        return ReadSpreadsheet(path, bytes, options.sheet);
    if (bytes.compare(0, 4, "\xD0\xCF\x11\xE0") == 0)
        throw InputError(path + ": a spreadsheet of the old binary kind (.xls), which is not read; save it as "
                                ".xlsx or .ods, or as CSV");
    if (!options.sheet.empty())
        throw InputError(path + ": the sheet " + Quoted(options.sheet) + " is asked for, but this is a text (CSV) "
                                "file without sheets");
    const CsvTable csv = ParseCsv(path, DecodeText(bytes, options.encoding, path));
    InputTable table;
    table.path = path;
    table.decimalComma = csv.separator == ';';
    table.commaSeparated = csv.separator == ',';
    table.rows.reserve(csv.records.size());
    for (const CsvRecord& record : csv.records) {
        TableRow row;
        row.line = record.line;
        row.cells.resize(record.fields.size());
        for (size_t f = 0; f < record.fields.size(); ++f)
            row.cells[f].text = record.fields[f].text;
        table.rows.push_back(std::move(row));
    }
    return table;
}

InputTable ReadTable(const std::string& path, const TableOptions& options)
{
    return TableOfBytes(path, ReadWholeFile(path), options);
}

}  // namespace dxfsheet
