// The walks over the rows of a table (under its header) and of a JSON array, each row as the cells of the
// list's columns.
#pragma once

#include "CellValues.h"
#include "HeaderFinder.h"
#include "Schedules.h"
#include "ScheduleColumns.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace dxfsheet {
namespace reading {

std::string RowName(const InputTable& table);
// "line 12" of a text file, "row 12" of a sheet, in each language.
Argument RowSaid(const InputTable& table, int line);
// The rows of a list in messages: "bar" ("no bars found"), and in Polish the genitive plural ("prętów").
extern const Phrase kBarRows, kProfileRows;
// "diameter (...), length (...) and grade (...)": the columns of a list, in each language.
inline Argument ColumnsSaid(const std::vector<InputColumn>& columns)
{
    return Argument(Listed(columns, " and "), Listed(columns, " i "));
}
// A "?" where a letter stood: at the start of a word, or before a letter or digit ("? 20", "B500?P"), not
// the question mark that ends a sentence.
bool LostCharacter(const std::string& text);

// Reads the rows under the header one at a time and gives each, as the cells of the input columns, to
// onRow; rows are not kept, so a large list is held only as its text and what onRow keeps of it.
template <typename OnRow, typename OnTotals>
void ForEachTableRow(InputTable& table, const std::vector<InputColumn>& columns, const int (&numbers)[3],
                     const Phrase& rowsName, const char* lengthUnit, Warnings& warnings, OnRow onRow, OnTotals onTotals)
{
    table.ChooseSheet([&](const std::vector<TableRow>& rows) { return FindHeader(rows, columns) != kNoHeader; },
                      Argument("the columns " + Listed(columns, " and "), Listed(columns, " i ")));
    const Location file{table.path, 0, 0, "", table.sheet};
    std::vector<TableRow> head;  // the rows the header is looked for in
    for (TableRow row; head.size() < kRowsAboveHeader && table.Next(row);)
        head.push_back(row);
    if (head.empty())
        Fail(file, MessageId::NoHeaderRow, {ColumnsSaid(columns)});
    const size_t found = FindHeader(head, columns);
    const size_t headerIndex = found == kNoHeader ? 0 : found;
    TableRow header = head[headerIndex];
    size_t firstRow = headerIndex + 1;
    if (firstRow < head.size() && JoinUnits(header, head[firstRow], columns))
        ++firstRow;
    if (headerIndex > 0)
        warnings.Add(table.At(head.front().line, 0, ""), MessageId::AboveHeaderNotRead, {RowSaid(table, header.line)});

    // Empty cells at the end of the header, as a trailing separator leaves, are no columns.
    size_t width = header.cells.size();
    while (width > 0 && HeaderText(header, width - 1).empty())
        --width;
    table.LimitWidth(width);
    std::optional<Location> lengthWithoutUnit;  // a length column whose header gives no unit
    std::vector<int> columnOf(columns.size(), -1);  // the header cell of each input column
    std::vector<Location> columnAt(columns.size());
    std::vector<bool> read(width, false);
    for (size_t f = 0; f < width; ++f) {
        const std::string name = HeaderText(header, f);
        Location where = table.At(header.line, static_cast<int>(f) + 1, name);
        if (name.empty())
            continue;
        const Match match = FindColumn(name, columns);
        if (match.column < 0 && match.wrongUnit < 0) {
            read[f] = IsRemarks(name);
            if (!read[f])
                warnings.Add(where, MessageId::ColumnNotKnown, {rowsName});
            continue;
        }
        const size_t c = static_cast<size_t>(MatchColumn(name, columns, where, "column"));
        if (columnOf[c] >= 0)
            Fail(where, MessageId::SecondColumn,
                 {KeyOf(columns[c]),
                  table.sheet.empty() ? std::to_string(columnOf[c] + 1) : ColumnLetters(columnOf[c] + 1)});
        columnOf[c] = static_cast<int>(f);
        columnAt[c] = where;
        read[f] = true;
        if (static_cast<int>(c) == numbers[1] && !match.unitGiven)
            lengthWithoutUnit = where;
    }
    if (table.headerWatcher) {
        std::vector<std::string> keys(width);
        for (size_t s = 0; s < columns.size(); ++s)
            if (columnOf[s] >= 0)
                keys[static_cast<size_t>(columnOf[s])] = KeyOf(columns[s]);
        table.headerWatcher(table, header.line, keys);
    }
    for (size_t s = 0; s < columns.size(); ++s)
        if (columnOf[s] < 0 && !columns[s].optional)
            Fail(table.At(header.line, 0, ""), MessageId::ColumnMissing, {columns[s].shown});
    // A length column without a unit in its header is said to be read in the list's unit, unless its first
    // cell carries that unit itself ("594 cm").
    if (lengthWithoutUnit) {
        const TableRow* first = firstRow < head.size() ? &head[firstRow] : nullptr;
        const size_t f = static_cast<size_t>(columnOf[static_cast<size_t>(numbers[1])]);
        const bool shown = first && f < first->cells.size() && !first->cells[f].isNumber &&
                           SplitCellUnit(first->cells[f].text).unit == lengthUnit;
        if (!shown)
            warnings.Add(*lengthWithoutUnit, MessageId::LengthsWithoutUnit, {lengthUnit});
    }

    // A number that reads two ways ("1,250") takes the decimal mark the numbers of the whole table show,
    // looked for once, when the first such number is met.
    std::optional<DecimalMark> settled;
    const int headerLine = header.line;
    const std::function<DecimalMark()> fileMark = [&] {
        if (!settled) {
            DecimalEvidence evidence;
            InputTable again = table.FromStart();
            try {
                for (TableRow record; again.Next(record);) {
                    if (record.line <= headerLine)
                        continue;
                    for (size_t s = 0; s < columns.size(); ++s) {
                        const int f = columnOf[s];
                        if (f >= 0 && *columns[s].units && static_cast<size_t>(f) < record.cells.size() &&
                            !record.cells[static_cast<size_t>(f)].isNumber)
                            evidence.Add(SplitCellUnit(record.cells[static_cast<size_t>(f)].text).number);
                    }
                }
            } catch (const InputError&) {
                // The file's own fault is reported where the reading of its rows meets it.
            }
            settled = evidence.Settled();
        }
        return *settled;
    };

    std::vector<bool> toldUnread(width + 1, false);  // the last for values right of the header
    size_t rowsFound = 0;
    Row row(columns.size());
    static const TableCell kEmpty;
    auto take = [&](const TableRow& record) {
        const size_t used = static_cast<size_t>(record.lastValue);
        if (used > width) {
            if (table.sheet.empty()) {
                Fail(table.At(record.line, static_cast<int>(width) + 1, ""),
                     table.commaSeparated ? MessageId::FieldsBeyondHeaderComma : MessageId::FieldsBeyondHeader,
                     {std::to_string(used), std::to_string(width)});
            }
            if (!toldUnread[width]) {
                toldUnread[width] = true;
                warnings.Add(table.At(record.line, static_cast<int>(used), ""), MessageId::ValueRightOfHeader);
            }
        }
        for (size_t f = 0; f < width && f < used; ++f) {
            if (!read[f] && !toldUnread[f] && HasValue(record.cells[f]) && HeaderText(header, f).empty()) {
                toldUnread[f] = true;
                warnings.Add(table.At(record.line, static_cast<int>(f) + 1, ""), MessageId::ValueInUnnamedColumn);
            }
        }
        for (size_t s = 0; s < columns.size(); ++s) {
            if (columnOf[s] < 0)
                continue;
            const size_t f = static_cast<size_t>(columnOf[s]);
            row[s].column = &columnAt[s];
            row[s].line = record.line;
            row[s].table = f < record.cells.size() ? &record.cells[f] : &kEmpty;
            row[s].decimalComma = table.decimalComma;
            row[s].units = columns[s].units;
            row[s].fileMark = &fileMark;
        }
        // Code page 1250 has no "?" of its own to lose: one inside a word stands for a letter it lacked.
        if (table.fromCp1250)
            for (size_t s = 0; s < columns.size(); ++s)
                if (columnOf[s] >= 0 && columns[s].shown && !*columns[s].units && LostCharacter(row[s].table->text))
                    warnings.Add(row[s].Where(), MessageId::LostCharacter, {Quoted(TrimmedText(row[s].table->text))});
        bool numbered = false, whole = true;
        for (int n : numbers) {
            numbered = numbered || row[static_cast<size_t>(n)].Given();
            whole = whole && row[static_cast<size_t>(n)].Given();
        }
        // A row of totals is no bar; what it gives is checked against the bars above it.
        const bool totals = !whole && std::any_of(record.cells.begin(), record.cells.end(), IsTotals);
        if (numbered && totals)
            for (size_t f = 0; f < record.cells.size(); ++f)
                if (IsTotals(record.cells[f])) {
                    warnings.Add(table.At(record.line, 0, ""), MessageId::TotalsRowNotRead,
                                 {Quoted(TrimmedText(record.cells[f].text))});
                    onTotals(row);
                    return;
                }
        if (!numbered) {
            warnings.Add(table.At(record.line, 0, ""), MessageId::RowWithoutNumbers,
                         {KeyOf(columns[numbers[0]]), KeyOf(columns[numbers[1]]), KeyOf(columns[numbers[2]])});
            if (totals)
                onTotals(row);
            return;
        }
        ++rowsFound;
        onRow(row);
    };
    for (size_t r = firstRow; r < head.size(); ++r)
        take(head[r]);
    head.clear();
    head.shrink_to_fit();
    for (TableRow record; table.Next(record);)
        take(record);
    if (rowsFound == 0)
        Fail(file, MessageId::NoRowsUnderHeader, {rowsName, RowSaid(table, header.line)});
}

template <typename OnRow>
void ForEachJsonRow(const JsonDocument& document, const JsonNode& array, const std::string& path,
                    const std::vector<InputColumn>& columns, const Phrase& rowsName, OnRow onRow)
{
    if (array.kind != JsonNode::Kind::Array)
        Fail(document.At(array.offset, path), MessageId::ExpectedGot,
             {Phrase{"an array of rows", "tablica wierszy"}, array.KindSaid()});
    if (array.items.empty())
        Fail(document.At(array.offset, path), MessageId::NoJsonRows, {rowsName});
    for (size_t r = 0; r < array.items.size(); ++r) {
        const JsonNode& item = array.items[r];
        const std::string rowPath = path + "[" + std::to_string(r) + "]";
        if (item.kind != JsonNode::Kind::Object)
            Fail(document.At(item.offset, rowPath), MessageId::ExpectedGot,
                 {Phrase{"a row object", "obiekt wiersza"}, item.KindSaid()});
        Row row(columns.size());
        std::vector<std::string> keyOf(columns.size());
        for (size_t m = 0; m < item.members.size(); ++m) {
            const std::string& key = item.members[m].first;
            Location where = document.At(item.keyOffsets[m], rowPath + "." + key);
            const size_t c = static_cast<size_t>(MatchColumn(key, columns, where, "key"));
            if (row[c].json)
                Fail(where, MessageId::SecondKey, {KeyOf(columns[c]), Quoted(keyOf[c])});
            keyOf[c] = key;
            row[c].json = &item.members[m].second;
            row[c].where = document.At(item.members[m].second.offset, rowPath + "." + key);
        }
        for (size_t s = 0; s < columns.size(); ++s)
            if (!row[s].json && !columns[s].optional)
                Fail(document.At(item.offset, rowPath), MessageId::KeyMissing, {columns[s].shown});
        onRow(row);
    }
}

}  // namespace reading
}  // namespace dxfsheet
