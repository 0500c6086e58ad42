/*
 * Opens a list from its bytes and hands out its rows one at a time, from a CSV reader or from one
 * chosen sheet of a workbook. The first bytes decide which: CSV rows are ready once ReadCsv has
 * run, while a workbook gives none until ChooseSheet has set m_sheet. Next and Head both build
 * sheet rows through Expand, so they add to the same count of cells given out.
 */
#include "Table.h"

#include "Csv.h"
#include "Spreadsheet.h"

#include <algorithm>

namespace dxfsheet {

InputTable::InputTable() = default;
InputTable::~InputTable() = default;
// Moving the vector of sheets leaves its elements where they are, so m_sheet still points at the
// chosen sheet afterwards.
InputTable::InputTable(InputTable&&) noexcept = default;
InputTable& InputTable::operator=(InputTable&&) noexcept = default;

bool HasValue(const TableCell& cell)
{
    // A formula without a result and an error value count even when their text is blank, so they
    // still extend the row's lastValue.
    return cell.isNumber || cell.noResult || cell.error || cell.text.find_first_not_of(" \t\r\n") != std::string::npos;
}

// The path must be set before this call, because the reader is built with it.
void InputTable::ReadCsv(std::string text)
{
    m_csv = std::make_unique<CsvReader>(path, std::move(text));
    // Only where commas part no fields may a number have a decimal comma.
    decimalComma = m_csv->Separator() != ',';
    commaSeparated = m_csv->Separator() == ',';
}

namespace {

std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    // Two names give "A and B", three give "A, B and C".
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + Printable(names[i]);
    return list;
}

}  // namespace

void InputTable::ChooseSheet(const std::function<bool(const std::vector<TableRow>&)>& holdsList,
                             const Argument& looking)
{
    // A sheet once taken stays: a second call changes nothing.
    if (m_csv || m_sheet)
        return;
    // The pointer goes into sheets, so that vector must not change once a sheet is taken. Both
    // counters start again with it, or reading would begin partway down the new sheet.
    auto take = [&](const TableSheet& chosen) {
        m_sheet = &chosen;
        sheet = chosen.name;
        m_next = 0;
        m_repetition = 0;
    };
    // A sheet asked for by name is read, hidden or not.
    if (sheetAskedFor && !sheets.empty())
        return take(sheets.front());
    std::vector<std::string> names, shown;
    for (const TableSheet& s : sheets) {
        names.push_back(s.name);
        if (!s.hidden)
            shown.push_back(s.name);
    }
    if (shown.empty())
        Fail(Location(path), MessageId::EveryHidden, {NameList(names), Argument::Control("sheet", ControlForm::Name)});
    const TableSheet* first = nullptr;
    for (const TableSheet& s : sheets) {
        if (s.hidden)
            continue;
        if (!first)
            first = &s;
        // Head reads through m_sheet, so a sheet has to be taken before it can be tried; the next
        // candidate simply replaces one that is refused.
        take(s);
        if (holdsList(Head(20))) {
            if (&s != first)
                note = MakeMessage(MessageId::SheetBeforeHoldsNoList, Severity::Warning, Location(),
                                   {Printable(s.name), Printable(first->name)});
            return;
        }
    }
    // One sheet to choose from: its own header gives the plainest message.
    if (shown.size() == 1)
        return take(*first);
    Fail(Location(path), MessageId::NoHeaderSheet,
         {looking, NameList(names), Argument::Control("sheet", ControlForm::Name)});
}

namespace {

// Cells of a sheet's rows given out, each row as long as its last value (or the header, when shorter):
// a value far right makes every row that long, and each cell of it is copied and looked at; 100,000
// bars of 500 columns would have as many.
constexpr long long kMostCellsGiven = 50000000;

}  // namespace

void InputTable::Expand(const SheetRow& from, int repetition, size_t width, TableRow& row) const
{
    row.line = from.line + repetition;
    int last = 0;
    // Runs without a value do not lengthen the row. A run with a value at column 3 and count 4
    // makes last 6.
    for (const CellRun& run : from.runs)
        if (HasValue(run.cell))
            last = std::max(last, run.column + run.count - 1);
    row.lastValue = last;
    // Only the cells are cut to the width; lastValue keeps the full column.
    const size_t size = std::min(static_cast<size_t>(last), width);
    // Counted before the cells are allocated, so a row that passes the limit fails without taking
    // its memory.
    m_cellsGiven += static_cast<long long>(size);
    if (m_cellsGiven > kMostCellsGiven)
        Fail(Location(path), MessageId::RowsTooManyCells, {Quoted(m_sheet->name), std::to_string(kMostCellsGiven)});
    row.cells.assign(size, TableCell{});
    for (const CellRun& run : from.runs) {
        const size_t begin = static_cast<size_t>(run.column - 1);
        // With size 5, a run at column 3 of count 4 fills indexes 2 to 4. A run that starts past
        // the cut has its end before its begin and fills nothing.
        const size_t end = std::min(size, begin + static_cast<size_t>(run.count));
        for (size_t c = begin; c < end; ++c)
            row.cells[c] = run.cell;
    }
}

// Each repetition counts as a row of its own. The width limit is not applied and the reading
// position does not move, so Next still starts where it stood.
std::vector<TableRow> InputTable::Head(size_t count) const
{
    std::vector<TableRow> head;
    if (!m_sheet)
        return head;
    for (const SheetRow& r : m_sheet->rows)
        for (int k = 0; k < r.repeat && head.size() < count; ++k) {
            head.emplace_back();
            Expand(r, k, static_cast<size_t>(-1), head.back());
        }
    return head;
}

// The watchers and the note are not carried over, so rows read a second time are not reported
// again. The count of cells given out starts from zero.
InputTable InputTable::FromStart() const
{
    InputTable again;
    again.path = path;
    again.sheet = sheet;
    again.decimalComma = decimalComma;
    again.commaSeparated = commaSeparated;
    again.fromCp1250 = fromCp1250;
    if (m_csv) {
        again.m_csv = std::make_unique<CsvReader>(*m_csv);
        // The copied reader stands where this one does, hence the rewind.
        again.m_csv->Rewind();
    }
    again.m_sheet = m_sheet;
    again.m_width = m_width;
    return again;
}

bool InputTable::Next(TableRow& row)
{
    if (!NextRow(row))
        return false;
    if (watcher)
        watcher(*this, row);
    return true;
}

bool InputTable::NextRow(TableRow& row)
{
    if (!m_csv) {
        if (!m_sheet || m_next >= m_sheet->rows.size())
            return false;
        const SheetRow& from = m_sheet->rows[m_next];
        Expand(from, m_repetition, m_width, row);
        // The stored row stays current until its last repetition is out: with repeat 3 it serves
        // three calls before m_next moves on.
        if (++m_repetition >= from.repeat) {
            m_repetition = 0;
            ++m_next;
        }
        return true;
    }
    // One record's strings serve every row, so that reading allocates only for longer fields.
    CsvRecord& record = m_record;
    if (!m_csv->Next(record))
        return false;
    row.line = record.line;
    row.lastValue = 0;
    const size_t size = std::min(record.fields.size(), m_width);
    row.cells.resize(size);
    // Goes through the fields past the width too, since lastValue must see them: four fields with
    // a width of 2 and a value in the fourth give two cells and lastValue 4.
    for (size_t f = 0; f < record.fields.size(); ++f) {
        if (record.fields[f].text.find_first_not_of(" \t\r\n") != std::string::npos)
            row.lastValue = static_cast<int>(f) + 1;
        if (f >= size)
            continue;
        TableCell& cell = row.cells[f];
        // The swap hands the cell's old buffer back to the record for the next read. The flags are
        // cleared because the caller may pass a row that was filled before.
        cell.text.swap(record.fields[f].text);
        cell.isNumber = cell.noResult = cell.error = cell.merged = false;
    }
    return true;
}

namespace {

InputTable TableOfText(const std::string& path, std::string bytes, const TableOptions& options);

}  // namespace

InputTable TableOfBytes(const std::string& path, std::string bytes, const TableOptions& options)
{
    InputTable table = TableOfText(path, std::move(bytes), options);
    table.watcher = options.watcher;
    table.headerWatcher = options.headerWatcher;
    return table;
}

namespace {

InputTable TableOfText(const std::string& path, std::string bytes, const TableOptions& options)
{
    // The binary formats are told apart before any decoding, and the bytes are moved away below,
    // so these tests must come first.
    if (IsZipArchive(bytes))
        return ReadSpreadsheet(path, bytes, options.sheet);
    if (bytes.compare(0, 4, "\xD0\xCF\x11\xE0") == 0)
        Fail(Location(path), MessageId::OldXls);
    if (!options.sheet.empty())
        Fail(Location(path), MessageId::SheetOfCsv, {Quoted(options.sheet)});
    InputTable table;
    table.path = path;
    DecodedText how;
    table.ReadCsv(DecodeText(std::move(bytes), options.encoding, path, &how));
    table.fromCp1250 = how.used == Encoding::Cp1250;
    table.note = how.note;
    return table;
}

}  // namespace

InputTable ReadTable(const std::string& path, const TableOptions& options)
{
    return TableOfBytes(path, ReadWholeFile(path), options);
}

}  // namespace dxfsheet
