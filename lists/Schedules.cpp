#include "Schedules.h"

#include "Paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <functional>
#include <cctype>
#include <regex>
#include <set>
#include <utility>

namespace dxfsheet {

const char* const kTitleFields[18] = {
    "design_unit_1",       "design_unit_2",    "subject",        "object",
    "address",             "drawing_title",    "designer_title", "designer_first_name",
    "designer_surname",    "checker_title",    "checker_first_name", "checker_surname",
    "order_number",        "phase",            "date",           "issue",
    "drawing_number",      "scale",
};

namespace {

// One column of an input table. names: the folded names a header may use, '|' between them, the
// first being the column's key and JSON name; units: what a header may give in [] or (), "" for none;
// shown: the names as a message lists them, nullptr for a column that is only checked.
struct InputColumn
{
    const char* names;
    const char* units;
    const char* shown;
    bool optional;
};

// The columns a schedule draws come first; then those only checked against what it computes.
enum BarColumn {
    kBarDiameter, kBarLength, kBarCount, kBarGrade, kBarPosition, kBarMass, kBarUnitMass, kBarTotalLength, kBarElement,
    kBarElementCount
};
const InputColumn kBarColumns[] = {
    {"diameter|srednica|fi|phi|d|dia|sr|srednica_preta|bar_diameter", "mm", "diameter (\xC5\x9Brednica, fi)", false},
    {"length|dlugosc|dl|l|dlugosc_preta|dl_preta|dlugosc_jednego_preta|dlugosc_1_preta|bar_length", "cm",
     "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"count|ilosc|liczba|szt|n|ilosc_pretow|liczba_pretow|ilosc_sztuk|liczba_sztuk|quantity|qty|pcs", "szt|pcs",
     "count (ilo\xC5\x9B\xC4\x87, szt)", false},
    {"grade|gatunek|gatunek_stali|klasa_stali|stal|steel|steel_grade|material", "", "grade (gatunek, stal)", false},
    {"position|nr|lp|l_p|poz|pozycja|no|numer|nr_poz|nr_pozycji|nr_preta|numer_preta|pos|mark|bar_mark", "", nullptr, true},
    {"mass|masa|ciezar|weight|masa_pretow|masa_calkowita|ciezar_calkowity|masa_ogolem", "kg", nullptr, true},
    {"unit_mass|masa_jednostkowa|ciezar_jednostkowy|unit_weight|masa_1_m|masa|ciezar|mass|weight", "kg/m|kg/mb", nullptr, true},
    {"total_length|dlugosc_calkowita|dlugosc_ogolem|dlugosc_calk|dl_calk|dl_calkowita|dl_ogolem|laczna_dlugosc|"
     "dlugosc_laczna|suma_dlugosci|dlugosc_razem",
     "m|mb", nullptr, true},
    {"element|element_konstrukcyjny|pozycja_elementu|belka|slup|elem", "", nullptr, true},
    {"element_count|ilosc_elementow|liczba_elementow|elements|ilosc_elem|liczba_elem", "szt|pcs", nullptr, true},
};
// What no row of a bar list goes without; a row that has none of them is a total or a note.
const int kBarNumbers[] = {kBarDiameter, kBarLength, kBarCount};

enum ProfileColumn {
    kProfileCount, kProfileName, kProfileLength, kProfileUnitWeight, kProfileMaterial, kProfileRemarks,
    kProfilePosition, kProfileTotalLength, kProfileTotalWeight
};
const InputColumn kProfileColumns[] = {
    {"count|ilosc|liczba|szt|n|ilosc_sztuk|liczba_sztuk|quantity|qty|pcs", "szt|pcs", "count (ilo\xC5\x9B\xC4\x87)", false},
    {"profile|profil|wyszczegolnienie|przekroj|section", "", "profile (profil)", false},
    {"length|dlugosc|dl|l", "mm", "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"unit_weight|ciezar|masa|ciezar_jednostkowy|masa_jednostkowa|unit_mass|ciezar_1_mb|masa_1_mb|masa_1_m",
     "kg/m|kg/mb", "unit_weight (ci\xC4\x99\xC5\xBC""ar, masa)", false},
    {"material|gatunek|gatunek_stali|stal|steel|grade", "", "material (materia\xC5\x82)", false},
    {"remarks|uwagi|uwaga|notes", "", "remarks (uwagi)", true},
    {"position|nr|lp|l_p|poz|pozycja|no|numer|nr_poz|pos|mark", "", nullptr, true},
    {"running_metres|suma|suma_mb|mb|dlugosc_calkowita|dlugosc_ogolem|total_length", "m|mb", nullptr, true},
    {"total_weight|ciezar_ogolny|ciezar_calkowity|masa_calkowita|masa_ogolem|ciezar|masa|weight|mass", "kg", nullptr, true},
};
const int kProfileNumbers[] = {kProfileCount, kProfileLength, kProfileUnitWeight};

template <size_t N>
std::vector<InputColumn> AsList(const InputColumn (&columns)[N])
{
    return std::vector<InputColumn>(columns, columns + N);
}

std::vector<std::string> Split(const char* list)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char* p = list;; ++p) {
        if (*p == '|' || *p == 0) {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
            if (*p == 0)
                return parts;
        } else {
            part += *p;
        }
    }
}

std::string KeyOf(const InputColumn& c) { return Split(c.names).front(); }

// "diameter (...), length (...) or grade (gatunek, stal)": the columns that are drawn.
std::string Listed(const std::vector<InputColumn>& columns, const char* last = " or ")
{
    std::vector<const char*> shown;
    for (const InputColumn& c : columns)
        if (c.shown)
            shown.push_back(c.shown);
    std::string text;
    for (size_t i = 0; i < shown.size(); ++i)
        text += (i == 0 ? "" : i + 1 == shown.size() ? last : ", ") + std::string(shown[i]);
    return text;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string TrimmedText(const std::string& text)
{
    size_t first = 0, last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Splits "Length [cm]" into the name and the unit in brackets.
void SplitUnit(const std::string& header, std::string& name, std::string& unit)
{
    name = TrimmedText(header);
    unit.clear();
    if (name.empty())
        return;
    char close = name.back();
    char open = close == ']' ? '[' : close == ')' ? '(' : 0;
    size_t at = open ? name.rfind(open) : std::string::npos;
    if (at == std::string::npos)
        return;
    unit = TrimmedText(name.substr(at + 1, name.size() - at - 2));
    name = TrimmedText(name.substr(0, at));
}

// What a header names: the column, or -1; a name of a column with a unit it does not take says so.
struct Match
{
    int column = -1;
    int wrongUnit = -1;  // the first column of that name, when none takes the unit
    bool unitGiven = false;
};

Match FindColumn(const std::string& header, const std::vector<InputColumn>& columns)
{
    std::string name, unit;
    SplitUnit(header, name, unit);
    const std::string folded = FoldName(name), foldedUnit = FoldName(unit);
    Match match;
    match.unitGiven = !foldedUnit.empty();
    for (size_t i = 0; i < columns.size(); ++i) {
        bool named = false;
        for (const std::string& candidate : Split(columns[i].names))
            named = named || folded == candidate;
        if (!named)
            continue;
        bool fits = foldedUnit.empty();
        for (const std::string& accepted : Split(columns[i].units))
            fits = fits || foldedUnit == accepted;
        if (fits) {
            match.column = static_cast<int>(i);
            return match;
        }
        if (match.wrongUnit < 0)
            match.wrongUnit = static_cast<int>(i);
    }
    return match;
}

// Finds the column a header or a JSON key names; fails on a name no column has and on a wrong unit.
int MatchColumn(const std::string& header, const std::vector<InputColumn>& columns, const Location& where,
                const char* nameKind)
{
    const Match match = FindColumn(header, columns);
    if (match.column >= 0)
        return match.column;
    if (match.wrongUnit >= 0) {
        const InputColumn& c = columns[static_cast<size_t>(match.wrongUnit)];
        std::string name, unit;
        SplitUnit(header, name, unit);
        if (!*c.units)
            Fail(where, "the " + KeyOf(c) + " takes no unit");
        Fail(where, "the " + KeyOf(c) + " is given in " + Split(c.units).front() + ", not in " + unit);
    }
    Fail(where, std::string("unknown ") + nameKind + "; expected " + Listed(columns));
}

// One value of one row, from a table's cell or a JSON member (neither when the value is left out).
struct Cell
{
    Location where;                    // a JSON value's place
    const Location* column = nullptr;  // a table cell's column, whose row is line
    int line = 0;
    const TableCell* table = nullptr;
    bool decimalComma = false;
    const char* units = "";                                   // a table column's units, '|' between them
    const std::function<DecimalMark()>* fileMark = nullptr;  // what the table's numbers settle of its decimal mark
    const JsonNode* json = nullptr;

    Location Where() const
    {
        if (!column)
            return where;
        Location at = *column;
        at.line = line;
        return at;
    }
    // The place, worked out only when a message needs it.
    Locator Here() const
    {
        if (!column)
            return Locator(where);
        return Locator([this] { return Where(); });
    }

    bool Given() const
    {
        if (json)
            return true;
        return table && HasValue(*table);
    }
    // The value as the file has it, for messages.
    std::string Written() const { return json ? json->text : table ? TrimmedText(table->text) : ""; }
};

void RefuseMissingResult(const Cell& cell)
{
    if (cell.table && cell.table->noResult)
        Fail(cell.Where(), "a formula whose result the file does not hold; open the file in a spreadsheet program "
                         "and save it, so that the results are stored");
    if (cell.table && cell.table->error)
        Fail(cell.Where(), "the formula's result is the error value " + Printable(cell.table->text) +
                               "; mend the formula in the spreadsheet and save the file again");
}

// The units a cell may carry after its number, as a spreadsheet saved "as displayed" writes them: the
// units of every column, compared as names ("szt." as "szt").
const std::vector<std::string>& CellUnits()
{
    static const std::vector<std::string> kUnits = [] {
        std::vector<std::string> units;
        for (const std::vector<InputColumn>& columns : {AsList(kBarColumns), AsList(kProfileColumns)})
            for (const InputColumn& c : columns)
                for (const std::string& unit : Split(c.units))
                    if (std::find(units.begin(), units.end(), unit) == units.end())
                        units.push_back(unit);
        return units;
    }();
    return kUnits;
}

// A number's text split from the unit after it ("44,02 kg", "594 cm", "3 szt."): the unit folded, ""
// when no unit a list uses follows the number (the text is then the number's own).
struct NumberWithUnit
{
    std::string number;
    std::string unit;
};

NumberWithUnit SplitCellUnit(const std::string& text)
{
    const std::string trimmed = TrimmedText(text);
    size_t at = trimmed.size();
    while (at > 0 && (std::isalpha(static_cast<unsigned char>(trimmed[at - 1])) || trimmed[at - 1] == '/' ||
                      trimmed[at - 1] == '.'))
        --at;
    const std::string number = TrimmedText(trimmed.substr(0, at));
    std::string unit = FoldName(trimmed.substr(at));
    while (!unit.empty() && unit.back() == '.')
        unit.pop_back();
    const std::vector<std::string>& known = CellUnits();
    if (unit.empty() || number.empty() || number.back() < '0' || number.back() > '9' ||
        std::find(known.begin(), known.end(), unit) == known.end())
        return {trimmed, ""};
    return {number, unit};
}

// True when the unit is one the column is in (or there is none).
bool ColumnTakes(const char* units, const std::string& unit)
{
    if (unit.empty())
        return true;
    const std::vector<std::string> taken = Split(units);
    return std::find(taken.begin(), taken.end(), unit) != taken.end();
}

std::string UnitOf(const char* units) { return Split(units).empty() ? "" : Split(units).front(); }

double NumberOf(const Cell& cell, const NumberRule& rule)
{
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::Number)
            Fail(cell.Where(), std::string("expected ") + rule.expected + ", got " + cell.json->KindName());
        return CheckNumber(cell.json->number, cell.json->integral, cell.json->text, rule, cell.Here());
    }
    RefuseMissingResult(cell);
    if (cell.table && cell.table->isNumber)
        return CheckNumber(cell.table->number, std::floor(cell.table->number) == cell.table->number, cell.table->text,
                           rule, cell.Here());
    const NumberWithUnit split = SplitCellUnit(cell.table ? cell.table->text : "");
    if (!ColumnTakes(cell.units, split.unit))
        Fail(cell.Where(), std::string("expected ") + rule.expected + ", got " + Quoted(cell.Written()) + ", which is in " +
                               split.unit + ", while the column is in " + UnitOf(cell.units));
    return ParseNumber(split.number, cell.decimalComma, rule, cell.Here(),
                       cell.fileMark ? *cell.fileMark : std::function<DecimalMark()>());
}

// A number of a checked column, or false (with a warning) when it is none.
bool CheckedNumber(const Cell& cell, const char* what, Warnings& warnings, double& value)
{
    static const NumberRule kAny{"a number", false, true, true};
    if (cell.table && cell.table->noResult) {
        warnings.Add(cell.Where(), "the " + std::string(what) + " is a formula whose result the file does not hold, so "
                                 "it is not checked; open the file in a spreadsheet program and save it");
        return false;
    }
    if (cell.table && cell.table->error) {
        warnings.Add(cell.Where(), "the " + std::string(what) + " is the error value " + Printable(cell.table->text) +
                                     ", so it is not checked; mend the formula in the spreadsheet");
        return false;
    }
    if (cell.table && !cell.table->isNumber && !ColumnTakes(cell.units, SplitCellUnit(cell.table->text).unit)) {
        warnings.Add(cell.Where(), "the " + std::string(what) + " " + Quoted(cell.Written()) + " is in " +
                                     SplitCellUnit(cell.table->text).unit + ", while the column is in " +
                                     UnitOf(cell.units) + ", so it is not checked");
        return false;
    }
    try {
        value = NumberOf(cell, kAny);
        return true;
    } catch (const InputError&) {
        warnings.Add(cell.Where(), "the " + std::string(what) + " " + Quoted(cell.Written()) +
                                     " is not a number, so it is not checked");
        return false;
    }
}

// Returns the value as written (UTF-8) and checks it can be drawn.
std::string TextOf(const Cell& cell, bool required, const char* expected, CString& converted)
{
    std::string text;
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::String)
            Fail(cell.Where(), std::string("expected ") + expected + ", got " + cell.json->KindName());
        text = TrimmedText(cell.json->text);
    } else if (cell.table) {
        RefuseMissingResult(cell);
        text = TrimmedText(cell.table->text);
    }
    if (required && text.empty())
        Fail(cell.Where(), std::string("no value; expected ") + expected);
    converted = ToCp1250(text, cell.Here());
    return text;
}

CString TextOf(const Cell& cell, bool required, const char* expected)
{
    CString converted;
    TextOf(cell, required, expected, converted);
    return converted;
}

using Row = std::vector<Cell>;

// How many of the first rows may stand above the header (a title, a date) before it is looked for no more.
constexpr size_t kRowsAboveHeader = 20;

// Columns of the engineer's own notes: no bar schedule draws them, so they are left out without a word.
const char* const kRemarkNames[] = {"uwagi", "uwaga", "opis", "notes", "note", "remarks", "remark", "komentarz",
                                    "komentarze", "comments"};

bool IsRemarks(const std::string& header)
{
    std::string name, unit;
    SplitUnit(header, name, unit);
    const std::string folded = FoldName(name);
    return std::find_if(std::begin(kRemarkNames), std::end(kRemarkNames),
                        [&](const char* remark) { return folded == remark; }) != std::end(kRemarkNames);
}

// The header's own text of a cell: a copy of merged cells names no column of its own.
std::string HeaderText(const TableRow& header, size_t f)
{
    return f < header.cells.size() && !header.cells[f].merged ? TrimmedText(header.cells[f].text) : "";
}

constexpr size_t kNoHeader = static_cast<size_t>(-1);

// The header is the first row that names every column a schedule cannot go without; kNoHeader when none does.
size_t FindHeader(const std::vector<TableRow>& head, const std::vector<InputColumn>& columns)
{
    for (size_t r = 0; r < head.size(); ++r) {
        std::vector<bool> found(columns.size(), false);
        for (size_t f = 0; f < head[r].cells.size(); ++f) {
            const Match match = FindColumn(HeaderText(head[r], f), columns);
            const int c = match.column >= 0 ? match.column : match.wrongUnit;
            if (c >= 0)
                found[static_cast<size_t>(c)] = true;
        }
        bool whole = true;
        for (size_t c = 0; c < columns.size(); ++c)
            whole = whole && (found[c] || columns[c].optional);
        if (whole)
            return r;
    }
    return kNoHeader;
}

// A unit as the row under a header gives it: "[mm]", "(kg/m)", or a unit some column takes, bare.
bool IsUnit(const std::string& text, const std::vector<InputColumn>& columns)
{
    const std::string t = TrimmedText(text);
    if (t.size() >= 2 && t.size() <= 12 && ((t.front() == '[' && t.back() == ']') || (t.front() == '(' && t.back() == ')')))
        return true;
    const std::string folded = FoldName(t);
    for (const InputColumn& c : columns)
        for (const std::string& unit : Split(c.units))
            if (folded == unit)
                return true;
    return false;
}

// A header of two rows, names over units, read as one: each unit is put after the name above it. False,
// and the header as it was, when the row below holds anything but units.
bool JoinUnits(TableRow& header, const TableRow& below, const std::vector<InputColumn>& columns)
{
    bool any = false;
    for (const TableCell& cell : below.cells) {
        if (cell.merged || !HasValue(cell))
            continue;
        if (cell.isNumber || !IsUnit(cell.text, columns))
            return false;
        any = true;
    }
    if (!any)
        return false;
    for (size_t f = 0; f < below.cells.size(); ++f) {
        const TableCell& cell = below.cells[f];
        if (cell.merged || !HasValue(cell) || HeaderText(header, f).empty())
            continue;
        const std::string unit = TrimmedText(cell.text);
        header.cells[f].text = HeaderText(header, f) + " " + (unit.front() == '[' || unit.front() == '(' ? unit : "[" + unit + "]");
    }
    return true;
}

// The word a row of totals begins with; a row that says it and lacks a bar's numbers is no bar.
bool IsTotals(const TableCell& cell)
{
    static const char* const kTotals[] = {"razem", "suma", "ogolem", "lacznie", "total", "totals", "sum"};
    if (cell.isNumber || cell.text.empty())
        return false;
    std::string folded = FoldName(cell.text);
    if (!folded.empty() && folded.back() == ':')
        folded.pop_back();
    return std::find_if(std::begin(kTotals), std::end(kTotals), [&](const char* t) { return folded == t; }) !=
           std::end(kTotals);
}

std::string RowName(const InputTable& table) { return table.sheet.empty() ? "line" : "row"; }

// A "?" where a letter stood: at the start of a word, or before a letter or digit ("? 20", "B500?P"), not
// the question mark that ends a sentence.
bool LostCharacter(const std::string& text)
{
    for (size_t at = 0; (at = text.find('?', at)) != std::string::npos; ++at) {
        const bool startsWord = at == 0 || IsSpace(text[at - 1]);
        const bool beforeWord = at + 1 < text.size() && !IsSpace(text[at + 1]) && text[at + 1] != '?' &&
                                text[at + 1] != '!' && text[at + 1] != '.' && text[at + 1] != ',' && text[at + 1] != ')';
        if (startsWord || beforeWord)
            return true;
    }
    return false;
}

// Reads the rows under the header one at a time and gives each, as the cells of the input columns, to
// onRow; rows are not kept, so a large list is held only as its text and what onRow keeps of it.
template <typename OnRow, typename OnTotals>
void ForEachTableRow(InputTable& table, const std::vector<InputColumn>& columns, const int (&numbers)[3],
                     const char* rowsName, const char* lengthUnit, Warnings& warnings, OnRow onRow, OnTotals onTotals)
{
    table.ChooseSheet([&](const std::vector<TableRow>& rows) { return FindHeader(rows, columns) != kNoHeader; },
                      "the columns " + Listed(columns, " and "));
    const Location file{table.path, 0, 0, "", table.sheet};
    std::vector<TableRow> head;  // the rows the header is looked for in
    for (TableRow row; head.size() < kRowsAboveHeader && table.Next(row);)
        head.push_back(row);
    if (head.empty())
        Fail(file, "no header row; expected the columns " + Listed(columns, " and "));
    const size_t found = FindHeader(head, columns);
    const size_t headerIndex = found == kNoHeader ? 0 : found;
    TableRow header = head[headerIndex];
    size_t firstRow = headerIndex + 1;
    if (firstRow < head.size() && JoinUnits(header, head[firstRow], columns))
        ++firstRow;
    if (headerIndex > 0)
        warnings.Add(table.At(head.front().line, 0, ""),
                     "not read: what stands above the header (" + RowName(table) + " " + std::to_string(header.line) + ")");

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
                warnings.Add(where, std::string("not read: no column of a ") + rowsName + " list has this name");
            continue;
        }
        const size_t c = static_cast<size_t>(MatchColumn(name, columns, where, "column"));
        if (columnOf[c] >= 0)
            Fail(where, "a second " + KeyOf(columns[c]) + " column; the first is column " +
                            (table.sheet.empty() ? std::to_string(columnOf[c] + 1) : ColumnLetters(columnOf[c] + 1)));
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
            Fail(table.At(header.line, 0, ""), "the column " + std::string(columns[s].shown) + " is missing");
    // A length column without a unit in its header is said to be read in the list's unit, unless its first
    // cell carries that unit itself ("594 cm").
    if (lengthWithoutUnit) {
        const TableRow* first = firstRow < head.size() ? &head[firstRow] : nullptr;
        const size_t f = static_cast<size_t>(columnOf[static_cast<size_t>(numbers[1])]);
        const bool shown = first && f < first->cells.size() && !first->cells[f].isNumber &&
                           SplitCellUnit(first->cells[f].text).unit == lengthUnit;
        if (!shown)
            warnings.Add(*lengthWithoutUnit, std::string("no unit given; the lengths are read as ") + lengthUnit);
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
                std::string message = std::to_string(used) + " fields, but the header has " + std::to_string(width) +
                                      " columns";
                if (table.commaSeparated)
                    message += "; a decimal comma splits a number in a file separated by commas: "
                               "separate the columns with ; instead";
                Fail(table.At(record.line, static_cast<int>(width) + 1, ""), message);
            }
            if (!toldUnread[width]) {
                toldUnread[width] = true;
                warnings.Add(table.At(record.line, static_cast<int>(used), ""),
                             "not read: a value right of the last column with a name in the header");
            }
        }
        for (size_t f = 0; f < width && f < used; ++f) {
            if (!read[f] && !toldUnread[f] && HasValue(record.cells[f]) && HeaderText(header, f).empty()) {
                toldUnread[f] = true;
                warnings.Add(table.At(record.line, static_cast<int>(f) + 1, ""),
                             "not read: a value in a column without a name in the header");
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
                    warnings.Add(row[s].Where(), "the \"?\" in " + Quoted(TrimmedText(row[s].table->text)) +
                                                     " may stand for a character the spreadsheet could not save in "
                                                     "code page 1250, such as \"\xC3\x98\"; save the list as CSV UTF-8");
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
                    warnings.Add(table.At(record.line, 0, ""), "not read: a row of totals (" +
                                                                   Quoted(TrimmedText(record.cells[f].text)) + ")");
                    onTotals(row);
                    return;
                }
        if (!numbered) {
            warnings.Add(table.At(record.line, 0, ""), std::string("not read: a row without ") +
                                                           KeyOf(columns[numbers[0]]) + ", " + KeyOf(columns[numbers[1]]) +
                                                           " and " + KeyOf(columns[numbers[2]]) + " (a total, or a note?)");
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
        Fail(file, std::string("no ") + rowsName + "s found; the rows under the header (" + RowName(table) + " " +
                       std::to_string(header.line) + ") are empty");
}

template <typename OnRow>
void ForEachJsonRow(const JsonDocument& document, const JsonNode& array, const std::string& path,
                    const std::vector<InputColumn>& columns, const char* rowsName, OnRow onRow)
{
    if (array.kind != JsonNode::Kind::Array)
        Fail(document.At(array.offset, path), "expected an array of rows, got " + array.KindName());
    if (array.items.empty())
        Fail(document.At(array.offset, path), std::string("no ") + rowsName + "s found; give at least one row");
    for (size_t r = 0; r < array.items.size(); ++r) {
        const JsonNode& item = array.items[r];
        const std::string rowPath = path + "[" + std::to_string(r) + "]";
        if (item.kind != JsonNode::Kind::Object)
            Fail(document.At(item.offset, rowPath), "expected a row object, got " + item.KindName());
        Row row(columns.size());
        std::vector<std::string> keyOf(columns.size());
        for (size_t m = 0; m < item.members.size(); ++m) {
            const std::string& key = item.members[m].first;
            Location where = document.At(item.keyOffsets[m], rowPath + "." + key);
            const size_t c = static_cast<size_t>(MatchColumn(key, columns, where, "key"));
            if (row[c].json)
                Fail(where, "a second " + KeyOf(columns[c]) + "; the first is " + Quoted(keyOf[c]));
            keyOf[c] = key;
            row[c].json = &item.members[m].second;
            row[c].where = document.At(item.members[m].second.offset, rowPath + "." + key);
        }
        for (size_t s = 0; s < columns.size(); ++s)
            if (!row[s].json && !columns[s].optional)
                Fail(document.At(item.offset, rowPath), "the " + std::string(columns[s].shown) + " is missing");
        onRow(row);
    }
}

const NumberRule kBarDiameterRule{"a bar diameter in mm"};
const NumberRule kBarLengthRule{"a bar length in cm greater than 0"};
const NumberRule kBarCountRule{"a whole number of bars, 1 or more", true};
const NumberRule kProfileCountRule{"a whole number of pieces, 1 or more", true};
const NumberRule kProfileLengthRule{"a length in mm greater than 0"};
const NumberRule kProfileUnitWeightRule{"a weight in kg/m greater than 0"};

std::string Millimetres(double d)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", d);
    return buffer;
}

// The number of decimals a figure is written with, never more than the schedule prints.
int DecimalsOf(const Cell& cell, int printed)
{
    if (cell.table && cell.table->isNumber)
        return printed;
    const std::string text = cell.Written();
    const size_t mark = text.find_first_of(".,");
    const int written = mark == std::string::npos ? 0 : static_cast<int>(text.size() - mark - 1);
    return std::min(written, printed);
}

// An engineer's figure agrees when, at the precision it is written with (never finer than the schedule
// prints), it is one of the values it may fairly be: what the schedule computes or prints, or what the
// unit masses of the printed tables give.
bool Agrees(const Cell& cell, double given, const std::vector<double>& fair, int printed)
{
    const double tolerance = 0.5 * std::pow(10.0, -DecimalsOf(cell, printed));
    for (double value : fair)
        if (std::fabs(given - value) <= tolerance * (1 + 1e-9) + 1e-9 * std::fabs(value))
            return true;
    return false;
}

// The schedule's printed figures are read back as numbers.
double Printed(const CString& text) { return std::atof(text.GetString()); }

// The first position that is not the row's number in the schedule gets a warning; one is enough to show
// that the list is numbered in another way.
class PositionCheck
{
public:
    void Check(const Cell& cell, size_t number, Warnings& warnings)
    {
        if (m_told || !cell.Given())
            return;
        const std::string text = cell.Written();
        bool same = false;
        if (cell.table && cell.table->isNumber)
            same = cell.table->number == static_cast<double>(number);
        else if (cell.json && cell.json->kind == JsonNode::Kind::Number)
            same = cell.json->number == static_cast<double>(number);
        else
            same = text == std::to_string(number) || text == std::to_string(number) + ".";
        if (same)
            return;
        m_told = true;
        warnings.Add(cell.Where(), "the position " + Quoted(text) + " is number " + std::to_string(number) +
                                     " in the schedule, which numbers its rows 1, 2, 3 ... in the order they come");
    }

private:
    bool m_told = false;
};

// One bar as read, before the schedule takes it.
struct ReadBarRow
{
    double diameter = 0;
    double length = 0;
    int count = 0;
    CString grade;
    std::string gradeText;  // as written, for messages
    CString mark;           // the engineer's own mark, empty for none
    std::string markText;
    CString element;        // the element it belongs to, when the list names elements
    std::string elementText;
    int elements = 0;       // the number of identical elements the row gives, 0 for none
};

// The engineer's mark of a bar as the NR column prints it: the text of the cell, a number as written, and
// "12." as 12.
std::string MarkOf(const Cell& cell, CString& converted)
{
    std::string text = cell.Written();
    if (cell.json && cell.json->kind != JsonNode::Kind::Number && cell.json->kind != JsonNode::Kind::String)
        Fail(cell.Where(), "expected a bar mark, such as 12 or 12a, got " + cell.json->KindName());
    RefuseMissingResult(cell);
    if (text.size() > 1 && text.back() == '.' && text.find_first_not_of("0123456789") == text.size() - 1)
        text.pop_back();
    converted = ToCp1250(text, cell.Here());
    return text;
}

ReadBarRow ReadBar(const Row& row, size_t number, Warnings& warnings)
{
    using Plan = CDXFReinforcementPlan;
    ReadBarRow bar;
    bar.diameter = NumberOf(row[kBarDiameter], kBarDiameterRule);
    const std::vector<double>& known = Plan::Diameters();
    if (std::find(known.begin(), known.end(), bar.diameter) == known.end()) {
        std::string list;
        for (double d : known)
            list += (list.empty() ? "" : ", ") + Millimetres(d);
        Fail(row[kBarDiameter].Where(), "no unit mass is known for a bar of " + Millimetres(bar.diameter) +
                                            " mm; expected one of " + list);
    }
    bar.length = NumberOf(row[kBarLength], kBarLengthRule);
    bar.count = static_cast<int>(NumberOf(row[kBarCount], kBarCountRule));
    bar.gradeText = TextOf(row[kBarGrade], true, "a steel grade, such as B500SP", bar.grade);

    if (row[kBarPosition].Given())
        bar.markText = MarkOf(row[kBarPosition], bar.mark);
    if (row[kBarElement].Given())
        bar.elementText = TextOf(row[kBarElement], false, "the name of an element, such as B-1", bar.element);
    static const NumberRule kElementsRule{"a whole number of identical elements, 1 or more", true};
    if (row[kBarElementCount].Given())
        bar.elements = static_cast<int>(NumberOf(row[kBarElementCount], kElementsRule));
    auto theBar = [&] {
        return "bar " + std::to_string(number) + " (" + Millimetres(bar.diameter) + " mm, " + Millimetres(bar.length) +
               " cm, count " + std::to_string(bar.count) + ")";
    };
    const CDXFReinforcingSteelRow asTaken(bar.diameter, bar.length, bar.count, bar.grade);
    const CString printedLength = Plan::LengthText(bar.length);
    if (Printed(printedLength) != bar.length)
        warnings.Add(row[kBarLength].Where(), "the length " + row[kBarLength].Written() +
                                                  " cm is not a whole centimetre; the schedule prints it as " +
                                                  printedLength.GetString() + ", while the totals take " +
                                                  Millimetres(bar.length));
    const double totalLength = Plan::MetresOf(asTaken);
    const double printedTotal = Printed(Plan::MetresText(totalLength));
    const double unitMass = Plan::UnitMass(bar.diameter);
    std::vector<double> unitMasses = Plan::TableUnitMasses(bar.diameter);
    unitMasses.insert(unitMasses.begin(), unitMass);
    std::vector<double> masses;
    for (double u : unitMasses)
        for (double metres : {totalLength, printedTotal})
            masses.push_back(metres * u);
    double given;
    if (row[kBarTotalLength].Given() && CheckedNumber(row[kBarTotalLength], "total length", warnings, given) &&
        !Agrees(row[kBarTotalLength], given, {totalLength, printedTotal}, 2))
        warnings.Add(row[kBarTotalLength].Where(), "the total length " + row[kBarTotalLength].Written() +
                                                       " m differs from " + Plan::MetresText(totalLength).GetString() +
                                                       " m, which the schedule computes for " + theBar());
    if (row[kBarMass].Given() && CheckedNumber(row[kBarMass], "mass", warnings, given) &&
        !Agrees(row[kBarMass], given, masses, 2))
        warnings.Add(row[kBarMass].Where(), "the mass " + row[kBarMass].Written() + " kg differs from " +
                                                Plan::MassText(totalLength * unitMass).GetString() +
                                                " kg, which the schedule computes for " + theBar() + " at " +
                                                Plan::UnitMassText(unitMass).GetString() + " kg/m");
    if (row[kBarUnitMass].Given() && CheckedNumber(row[kBarUnitMass], "unit mass", warnings, given) &&
        !Agrees(row[kBarUnitMass], given, unitMasses, 3))
        warnings.Add(row[kBarUnitMass].Where(), "the unit mass " + row[kBarUnitMass].Written() +
                                                    " kg/m differs from " + Plan::UnitMassText(unitMass).GetString() +
                                                    " kg/m, which the schedule takes for " + theBar());
    return bar;
}

CDXFProfileSteelRow ReadProfile(const Row& row, size_t number, PositionCheck& positions, Warnings& warnings)
{
    CString profile, material;
    const int count = static_cast<int>(NumberOf(row[kProfileCount], kProfileCountRule));
    const std::string name = TextOf(row[kProfileName], true, "a profile, such as HEB 200", profile);
    const double length = NumberOf(row[kProfileLength], kProfileLengthRule);
    const double unitWeight = NumberOf(row[kProfileUnitWeight], kProfileUnitWeightRule);
    material = TextOf(row[kProfileMaterial], true, "a steel grade, such as S235JR");
    const CDXFProfileSteelRow taken(count, profile, length, unitWeight, material,
                                    TextOf(row[kProfileRemarks], false, "a remark"));

    positions.Check(row[kProfilePosition], number, warnings);
    auto theRow = [&] {
        return "row " + std::to_string(number) + " (" + std::to_string(count) + " x " + name + ", " +
               Millimetres(length) + " mm)";
    };
    const double metres = CDXFProfilePlan::MetresOf(taken);
    const double weight = CDXFProfilePlan::WeightOf(taken);
    double given;
    if (row[kProfileTotalLength].Given() && CheckedNumber(row[kProfileTotalLength], "total length", warnings, given) &&
        !Agrees(row[kProfileTotalLength], given, {metres}, 2))
        warnings.Add(row[kProfileTotalLength].Where(), "the total length " + row[kProfileTotalLength].Written() +
                                                         " m differs from " + CDXFProfilePlan::NumberText(metres).GetString() +
                                                         " m, which the schedule computes for " + theRow());
    if (row[kProfileTotalWeight].Given() && CheckedNumber(row[kProfileTotalWeight], "weight", warnings, given) &&
        !Agrees(row[kProfileTotalWeight], given, {weight}, 2))
        warnings.Add(row[kProfileTotalWeight].Where(), "the weight " + row[kProfileTotalWeight].Written() +
                                                         " kg differs from " + CDXFProfilePlan::NumberText(weight).GetString() +
                                                         " kg, which the schedule computes for " + theRow());
    return taken;
}

std::string Ordinal(size_t n)
{
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    return n >= 1 && n <= 5 ? kOrdinals[n - 1] : std::to_string(n) + "th";
}

std::string Where(const Location& where)
{
    if (!where.sheet.empty() && where.line > 0)
        return "cell " + ColumnLetters(where.column) + std::to_string(where.line);
    return where.line > 0 ? "line " + std::to_string(where.line) : where.what;
}

// Grades are compared without letter case, blanks, hyphens and dots.
std::string GradeKey(const std::string& grade)
{
    std::string key;
    for (char c : grade)
        if (c != ' ' && c != '-' && c != '_' && c != '.')
            key += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return key;
}

// Refuses a row beyond the most a list may have, naming its row.
void RefuseBeyondLimit(size_t rowsBefore, const Cell& cell, const char* rowsName)
{
    if (rowsBefore < kMaxListRows)
        return;
    Location at = cell.Where();
    if (cell.column) {
        at.column = 0;
        at.what.clear();
    }
    Fail(at, "more than " + std::to_string(kMaxListRows) + " " + rowsName +
                 "; split the list into schedules of at most that many rows");
}

void TakeProfile(CDXFProfileRows& rows, const CDXFProfileSteelRow& row, const Cell& cell)
{
    RefuseBeyondLimit(rows.Rows().size(), cell, "profile rows");
    rows.Add(row);  // every number is checked, so every total is finite
}

// Gives the bars to the schedule's own rows one by one and, once all are read, refuses what its plan
// cannot show whole: a fourth steel grade, two grades that differ only in letter case, more diameters in
// a grade than it has columns for. The places of the rows a refusal may name are kept: the first row of
// each grade and diameter.
class BarCheck
{
public:
    BarCheck(RebarSchedule& schedule, Warnings& warnings) : m_schedule(schedule), m_warnings(warnings) {}

    // The bars taken so far, of every schedule.
    size_t Rows() const { return m_rows; }

    // elementCell: the row's element column, when the list has one; elementsCell: its number of identical
    // elements.
    void Add(const ReadBarRow& bar, const Cell& gradeCell, const Cell& diameterCell, const Cell& markCell,
             const Cell& elementCell, const Cell& elementsCell)
    {
        Part& part = PartOf(bar, elementCell, elementsCell, gradeCell);
        CDXFReinforcementRows& bars = *part.bars;
        const int grades = bars.Rows().empty() ? 0 : bars.GradeCount();
        RefuseBeyondLimit(m_rows++, gradeCell, "bars");
        if (bars.Add(bar.diameter, bar.length, bar.count, bar.grade, bar.mark) == CDXFRowFate::FourthGrade)
            Fail(gradeCell.Where(), "a fourth steel grade, " + Quoted(bar.gradeText) + "; a schedule holds three" +
                                        part.Of() + ": " + Text(bars.GradeName(1)) + ", " + Text(bars.GradeName(2)) +
                                        " and " + Text(bars.GradeName(3)));
        const int row = static_cast<int>(bars.Rows().size());
        if (part.seen.insert({std::string(bar.grade.GetString()), bar.diameter}).second)
            part.places[row] = Place{gradeCell.Where(), diameterCell.Where(), bar.gradeText};
        WarnSpelling(bar, gradeCell);
        // What the bars since the last row of totals come to, as the schedule computes and prints them and
        // as the printed tables' unit masses give them.
        using Plan = CDXFReinforcementPlan;
        const double metres = Plan::MetresOf(bars.Rows().back());
        const std::vector<double> tables = Plan::TableUnitMasses(bar.diameter);
        m_since.bars += 1;
        m_since.metres += metres;
        m_since.printedMetres += Printed(Plan::MetresText(metres));
        m_since.mass += metres * Plan::UnitMass(bar.diameter);
        m_since.printedMass += Printed(Plan::MassText(metres * Plan::UnitMass(bar.diameter)));
        m_since.tablesMass += metres * (tables.empty() ? 0 : tables.back());
        // Where each mark stands, for the message that names two alike; a list without marks keeps none.
        if (markCell.column || markCell.json || !part.marks.empty()) {
            part.marks.push_back(markCell.Where());
            part.markTexts.push_back(bar.markText);
        }
        if (bars.GradeCount() > grades) {
            const std::string warning = GradeWarning(bar.gradeText);
            if (!warning.empty() && m_advised.insert(bar.gradeText).second)
                m_warnings.Add(gradeCell.Where(), warning);
        }
    }

    // Checks a row of totals of the list against the bars since the one before: its mass and its total
    // length, each warned by its cell with both values.
    void Totals(const Row& row)
    {
        using Plan = CDXFReinforcementPlan;
        const Sums& sums = m_since;
        const std::string bars = std::to_string(sums.bars) + (sums.bars == 1 ? " bar" : " bars");
        // A sum whose result the file does not hold is left as it is: the bars' own cells say so already.
        auto checkable = [](const Cell& cell) {
            return cell.Given() && !(cell.table && (cell.table->noResult || cell.table->error));
        };
        double given;
        if (checkable(row[kBarMass]) && CheckedNumber(row[kBarMass], "total mass", m_warnings, given) &&
            !Agrees(row[kBarMass], given, {sums.mass, sums.printedMass, sums.tablesMass}, 2))
            m_warnings.Add(row[kBarMass].Where(), "the total mass " + row[kBarMass].Written() + " kg differs from " +
                                                      Plan::MassText(sums.mass).GetString() + " kg, which the schedule "
                                                      "computes for the " + bars + " above it");
        if (checkable(row[kBarTotalLength]) && CheckedNumber(row[kBarTotalLength], "total length", m_warnings, given) &&
            !Agrees(row[kBarTotalLength], given, {sums.metres, sums.printedMetres}, 2))
            m_warnings.Add(row[kBarTotalLength].Where(), "the total length " + row[kBarTotalLength].Written() +
                                                             " m differs from " + Plan::MetresText(sums.metres).GetString() +
                                                             " m, which the schedule computes for the " + bars +
                                                             " above it");
        m_since = Sums();
    }

    // Refuses the first row, in the order they came, that a schedule cannot show whole; notes each grade
    // that is wider than the standard layout, once.
    void Finish() const
    {
        std::set<std::string> told;
        for (const std::unique_ptr<Part>& part : m_parts)
            Finish(*part, told);
    }

private:
    struct Place
    {
        Location grade, diameter;
        std::string gradeText;
    };

    // The bars of one schedule: the whole list's, or one element's.
    struct Part
    {
        CDXFReinforcementRows* bars = nullptr;
        RebarElement* element = nullptr;  // null for the whole list
        Location firstElements;           // where its number of identical elements was given
        std::set<std::pair<std::string, double>> seen;
        std::map<int, Place> places;     // the first row of each grade and diameter
        std::vector<Location> marks;     // each row's mark cell, when the list has marks
        std::vector<std::string> markTexts;

        // " of the element B-1", for messages
        std::string Of() const { return element ? " of the element " + element->nameText : ""; }
    };

    Part& PartOf(const ReadBarRow& bar, const Cell& elementCell, const Cell& elementsCell, const Cell& gradeCell)
    {
        const bool named = elementCell.column || elementCell.json;
        if (!named && m_parts.empty()) {
            m_parts.push_back(std::make_unique<Part>());
            m_parts.back()->bars = &m_schedule.bars;
        }
        if (!named && !m_parts.back()->element)
            return *m_parts.back();
        // A list that names elements: a row without one belongs to the element named after the sheet.
        std::string name = bar.elementText;
        CString converted = bar.element;
        if (name.empty()) {
            name = m_schedule.defaultElement;
            converted = ToCp1250(name, elementCell.Here());
            if (!m_toldUnnamed) {
                m_toldUnnamed = true;
                m_warnings.Add(named ? elementCell.Where() : gradeCell.Where(), "no element named; the rows without one are "
                                                                     "the element " + Quoted(name) +
                                                                     ", named after the sheet");
            }
        }
        auto found = m_partOf.find(name);
        if (found == m_partOf.end()) {
            m_schedule.parts.emplace_back();
            RebarElement& element = m_schedule.parts.back();
            element.name = converted;
            element.nameText = name;
            m_parts.push_back(std::make_unique<Part>());
            m_parts.back()->bars = &element.bars;
            m_parts.back()->element = &element;
            found = m_partOf.emplace(name, m_parts.back().get()).first;
        }
        Part& part = *found->second;
        if (bar.elements > 0) {
            if (part.element->elements == 1 && part.firstElements.file.empty()) {
                part.element->elements = bar.elements;
                part.firstElements = elementsCell.Where();
            } else if (bar.elements != part.element->elements) {
                m_warnings.Add(elementsCell.Where(), "the element " + Quoted(name) + " has " +
                                                         std::to_string(part.element->elements) +
                                                         " identical elements (" + Where(part.firstElements) +
                                                         "); this row's " + std::to_string(bar.elements) +
                                                         " is left out");
            }
        }
        return part;
    }

    void Finish(const Part& part, std::set<std::string>& told) const
    {
        CDXFReinforcementOptions options = m_schedule.options;
        if (part.element)
            options.element = part.element->name;
        const CDXFReinforcementPlan plan(*part.bars, 0, 1, options);
        for (int g = 1; g <= plan.Grades(); ++g)
            if (plan.Wide(g) && told.insert(Text(plan.Grade(g))).second)
                m_schedule.notes.push_back(Text(plan.Grade(g)) + ": " + std::to_string(plan.ColumnsOf(g)) +
                                           " diameter columns, wider than the standard " +
                                           std::to_string(plan.Columns()) +
                                           (part.element ? " (" + part.element->nameText + ")" : ""));
        for (const CDXFBarNote& note : plan.Notes()) {
            // A grade's or a diameter's first row has its place kept.
            auto place = [&] { return part.places.at(note.row); };
            switch (note.fault) {
            case CDXFBarFault::GradeCaseOnly: {
                const Place at = place();
                const Place& first = part.places.at(note.other);
                Fail(at.grade, "the grade " + Quoted(at.gradeText) + " differs from " + Quoted(first.gradeText) + " (" +
                                   Where(first.grade) + ") only in letter case; write both alike");
            }
            case CDXFBarFault::TooManyDiameters: {
                const Place at = place();
                const int columns = plan.Columns();
                Fail(at.diameter,
                     "a " + Ordinal(static_cast<size_t>(columns) + 1) + " diameter (" +
                         Millimetres(plan.Row(note.row).m_diameter) + " mm) for the grade " + at.gradeText +
                         "; the schedule has " + std::to_string(columns) + " diameter columns per grade" +
                         (plan.Grades() == CDXFReinforcementRows::kMaxGrades ? " when it holds three grades" : ""));
            }
            case CDXFBarFault::DuplicateMark: {
                const size_t row = static_cast<size_t>(note.row - 1);
                if (row >= part.marks.size())
                    break;
                const std::string instead = "; the schedule" + part.Of() +
                                            " numbers its rows 1, 2, 3 ... in the order they come";
                if (note.other == 0)
                    m_warnings.Add(part.marks[row], "no mark, while the rows before have one" + instead);
                else
                    m_warnings.Add(part.marks[row], "the mark " + Quoted(part.markTexts[row]) + " is also that of " +
                                                        Where(part.marks[static_cast<size_t>(note.other - 1)]) + instead);
                break;
            }
            case CDXFBarFault::NoUnitMass:
                break;  // refused as each row is read
            }
        }
    }


    static bool SameButCase(const std::string& a, const std::string& b)
    {
        auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
                   return upper(x) == upper(y);
               });
    }

    // A grade spelt with other blanks or punctuation than one before it ("B500 SP", "B500-SP" beside
    // "B500SP") makes a group of its own: said once, at its first row. Letter case alone is the plan's
    // fault, refused in Finish.
    void WarnSpelling(const ReadBarRow& bar, const Cell& gradeCell)
    {
        if (!m_spellings.insert(bar.gradeText).second)
            return;
        const std::string key = GradeKey(bar.gradeText);
        for (const auto& earlier : m_firstOfGrade)
            if (GradeKey(earlier.first) == key && !SameButCase(earlier.first, bar.gradeText)) {
                m_warnings.Add(gradeCell.Where(), "the grade " + Quoted(bar.gradeText) + " differs from " +
                                                      Quoted(earlier.first) + " (" + Where(earlier.second) +
                                                      ") only in blanks or punctuation, so the schedule gives it a "
                                                      "group of its own; write both alike");
                break;
            }
        m_firstOfGrade.emplace_back(bar.gradeText, gradeCell.Where());
    }

    static std::string Text(const CString& grade) { return DXFCp1250ToUtf8(grade.GetString()); }

    RebarSchedule& m_schedule;
    Warnings& m_warnings;
    std::vector<std::unique_ptr<Part>> m_parts;  // in the order their first rows come
    std::map<std::string, Part*> m_partOf;      // by element name
    bool m_toldUnnamed = false;
    size_t m_rows = 0;
    std::set<std::string> m_advised;  // grades a warning was given of
    struct Sums
    {
        int bars = 0;
        double metres = 0, printedMetres = 0, mass = 0, printedMass = 0, tablesMass = 0;
    };
    Sums m_since;  // the bars since the last row of totals
    std::set<std::string> m_spellings;                               // each grade as written
    std::vector<std::pair<std::string, Location>> m_firstOfGrade;  // and where it first stands
};

}  // namespace

void BarsFromTable(InputTable& table, Warnings& warnings, RebarSchedule& schedule)
{
    if (schedule.defaultElement.empty())
        schedule.defaultElement = table.sheet.empty() ? Utf8Of(PathOf(table.path).stem()) : table.sheet;
    BarCheck check(schedule, warnings);
    ForEachTableRow(
        table, AsList(kBarColumns), kBarNumbers, "bar", "cm", warnings,
        [&](const Row& row) {
            check.Add(ReadBar(row, check.Rows() + 1, warnings), row[kBarGrade], row[kBarDiameter],
                      row[kBarPosition], row[kBarElement], row[kBarElementCount]);
        },
        [&](const Row& row) { check.Totals(row); });
    check.Finish();
}

void ProfilesFromTable(InputTable& table, Warnings& warnings, CDXFProfileRows& rows)
{
    PositionCheck positions;
    ForEachTableRow(
        table, AsList(kProfileColumns), kProfileNumbers, "profile", "mm", warnings,
        [&](const Row& row) {
            TakeProfile(rows, ReadProfile(row, rows.Rows().size() + 1, positions, warnings), row[kProfileCount]);
        },
        [](const Row&) {});
}

void BarsFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path, Warnings& warnings,
                  RebarSchedule& schedule)
{
    if (schedule.defaultElement.empty())
        schedule.defaultElement = path;
    BarCheck check(schedule, warnings);
    ForEachJsonRow(document, array, path, AsList(kBarColumns), "bar", [&](const Row& row) {
        check.Add(ReadBar(row, check.Rows() + 1, warnings), row[kBarGrade], row[kBarDiameter],
                  row[kBarPosition], row[kBarElement], row[kBarElementCount]);
    });
    check.Finish();
}

void ProfilesFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path,
                      Warnings& warnings, CDXFProfileRows& rows)
{
    PositionCheck positions;
    ForEachJsonRow(document, array, path, AsList(kProfileColumns), "profile", [&](const Row& row) {
        TakeProfile(rows, ReadProfile(row, rows.Rows().size() + 1, positions, warnings), row[kProfileCount]);
    });
}

void CheckConcrete(const RebarSchedule& schedule, const Location& where, const Argument& how, Warnings& warnings)
{
    if (schedule.concrete.IsEmpty())
        warnings.Add(where, MessageId::NoConcrete, {how});
}

std::string GradeWarning(const std::string& grade)
{
    using Plan = CDXFReinforcementPlan;
    if (Plan::Smooth(CString(grade.c_str())))
        return "";
    const std::string key = GradeKey(grade);
    // Smooth steel written with a suffix, an older name or a class: the first pattern that fits names
    // the schedule's smooth grade that gets the smooth sign. Longer names are tried first, so that
    // St3SX-b is not taken for St3S.
    struct LooksSmooth
    {
        std::regex pattern;
        std::string write;
    };
    static const std::vector<LooksSmooth> kLooksSmooth = [] {
        // Older names and classes of smooth steels, by the grade written today.
        static const struct
        {
            const char* grade;
            const char* aliases;
        } kAliases[] = {{"St0S", "ST0|A0"}, {"St3SX", "AI"}, {"St3S", "ST3|S235.*"}};
        std::vector<std::string> grades;
        for (const CString& smooth : Plan::SmoothGrades())
            grades.push_back(smooth.GetString());
        std::stable_sort(grades.begin(), grades.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        std::vector<LooksSmooth> patterns;
        for (const std::string& smooth : grades) {
            std::string pattern = GradeKey(smooth) + ".*";
            for (const auto& alias : kAliases)
                if (smooth == alias.grade)
                    pattern += std::string("|") + alias.aliases;
            patterns.push_back({std::regex(pattern), smooth});
        }
        return patterns;
    }();
    for (const LooksSmooth& smooth : kLooksSmooth)
        if (std::regex_match(key, smooth.pattern))
            return "the grade " + Quoted(grade) + " is drawn as ribbed steel; write " + smooth.write +
                   " to get the smooth sign";
    // Ribbed steel: B500SP, RB500W, BSt500S and the like; the classes A-II to A-IIIN; the alloy grades
    // 34GS, 18G2, 20G2Y and the like.
    static const std::regex kRibbed("(R?B|BST)[0-9]{3}[A-Z0-9]*|A(II|III|IIIN)|[0-9]{2}G[0-9]?[A-Z0-9]*");
    if (std::regex_match(key, kRibbed))
        return "";
    std::string smoothList;
    for (const CString& smooth : Plan::SmoothGrades())
        smoothList += (smoothList.empty() ? "" : ", ") + std::string(smooth.GetString());
    return "the grade " + Quoted(grade) + " is neither a smooth grade (" + smoothList + ") nor a known "
           "ribbed one; it is drawn as ribbed steel";
}

}  // namespace dxfsheet

namespace dxfsheet {

bool IsProfileList(InputTable& table)
{
    const std::vector<InputColumn> columns = AsList(kProfileColumns);
    TableRow row;
    for (size_t r = 0; r < kRowsAboveHeader && table.Next(row); ++r)
        for (const TableCell& cell : row.cells)
            if (FindColumn(TrimmedText(cell.text), columns).column == kProfileName)
                return true;
    return false;
}

}  // namespace dxfsheet
