/*
 * Turns the rows of bar and profile lists, from a CSV table or a JSON array, into BarRow and
 * ProfileRow values. Both sources go through the same path: a table of InputColumn entries says
 * which names and units are accepted, RowsOfCsv or RowsOfJson puts each value in a Cell at its
 * column's place, and ReadBar or ReadProfile converts and checks the cells. Cells point into the
 * caller's table or document, which must stay alive until the rows are read. CheckBarSchedule
 * tests limits that span several rows; the readers do not call it, so the caller has to, on the
 * finished list.
 */
#include "Schedules.h"

#include <cstdio>

namespace dxfsheet {

// The size is written out, so a name too many does not compile, while a name too few would leave a
// null pointer at the end.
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
// shown: the names as a message lists them.
struct InputColumn
{
    // Candidates are compared with the folded form of a header, so they must be written here as
    // FoldName returns them; a name in any other spelling would never match.
    const char* names;
    // The first unit listed is the one a message names as right, so "szt|szt.|pcs" tells the user
    // szt.
    const char* units;
    const char* shown;
    bool optional;
};

// These values index both kBarColumns and the cells of a Row, so the two lists must keep the same
// order. Swapping two entries in one of them alone would read lengths as counts without any error
// from the compiler.
enum BarColumn { kBarDiameter, kBarLength, kBarCount, kBarGrade };
const InputColumn kBarColumns[] = {
    {"diameter|srednica|fi", "mm", "diameter (\xC5\x9Brednica, fi)", false},
    {"length|dlugosc", "cm", "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"count|ilosc|szt", "szt|szt.|pcs", "count (ilo\xC5\x9B\xC4\x87, szt)", false},
    {"grade|gatunek|stal", "", "grade (gatunek, stal)", false},
};

// The same pairing as for bars: the position in kProfileColumns is the enum value, and ReadProfile
// picks its cells by it.
enum ProfileColumn { kProfileCount, kProfileName, kProfileLength, kProfileUnitWeight, kProfileMaterial, kProfileRemarks };
const InputColumn kProfileColumns[] = {
    {"count|ilosc", "szt|szt.|pcs", "count (ilo\xC5\x9B\xC4\x87)", false},
    {"profile|profil", "", "profile (profil)", false},
    {"length|dlugosc", "mm", "length (d\xC5\x82ugo\xC5\x9B\xC4\x87)", false},
    {"unit_weight|ciezar|masa", "kg/m|kg/mb", "unit_weight (ci\xC4\x99\xC5\xBC""ar, masa)", false},
    {"material", "", "material (materia\xC5\x82)", false},
    {"remarks|uwagi", "", "remarks (uwagi)", true},
};

// Takes the array by reference so that N is deduced and its length cannot disagree with the table;
// the row readers can then serve both tables through one vector type.
template <size_t N>
std::vector<InputColumn> AsList(const InputColumn (&columns)[N])
{
    return std::vector<InputColumn>(columns, columns + N);
}

// Cuts at each '|' and at the closing zero, which ends the last part as a separator would. Empty
// parts are dropped, so "" gives an empty list; callers that take front() must first know the list
// holds something.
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

// Needs at least one name in the column, since front() of an empty list is undefined.
std::string KeyOf(const InputColumn& c) { return Split(c.names).front(); }

// "diameter (...), length (...) or grade (gatunek, stal)"
std::string Listed(const std::vector<InputColumn>& columns, const char* last = " or ")
{
    std::string text;
    // The first name gets no separator, the final one gets last, and those between get a comma.
    // Three columns A, B, C give "A, B or C", and a single one gives just "A".
    for (size_t i = 0; i < columns.size(); ++i)
        text += (i == 0 ? "" : i + 1 == columns.size() ? last : ", ") + std::string(columns[i].shown);
    return text;
}

// Splits "Length [cm]" into the name and the unit in brackets.
void SplitUnit(const std::string& header, std::string& name, std::string& unit)
{
    // The whole header is the name until a bracket pair is found at its end, so each early return
    // leaves a valid result with no unit.
    name = header;
    unit.clear();
    size_t end = header.find_last_not_of(" \t");
    if (end == std::string::npos)
        return;
    // Only a bracket that closes the header counts. For "Length [cm]" end is 10 and at is 7, which
    // gives the name "Length " with its trailing blank and the unit "cm". A bracket in the middle
    // of a header stays part of the name.
    char close = header[end];
    char open = close == ']' ? '[' : close == ')' ? '(' : 0;
    size_t at = open ? header.rfind(open, end) : std::string::npos;
    if (at == std::string::npos)
        return;
    name = header.substr(0, at);
    unit = header.substr(at + 1, end - at - 1);
}

// Finds the column a header or a JSON key names; fails on a name no column has and on a wrong unit.
int MatchColumn(const std::string& header, const std::vector<InputColumn>& columns, const Location& where,
                const char* nameKind)
{
    std::string name, unit;
    SplitUnit(header, name, unit);
    // Only the name is folded here; the unit is folded apart from it, and kept as written for the
    // message.
    const std::string folded = FoldName(name);
    for (size_t i = 0; i < columns.size(); ++i) {
        for (const std::string& candidate : Split(columns[i].names)) {
            if (folded != candidate)
                continue;
            // A header without a unit, or with empty brackets, is accepted and taken to be in the
            // column's own unit. No value is ever converted: a unit is either an accepted spelling
            // or an error.
            if (unit.empty())
                return static_cast<int>(i);
            const std::string foldedUnit = FoldName(unit);
            for (const std::string& accepted : Split(columns[i].units))
                if (foldedUnit == accepted)
                    return static_cast<int>(i);
            const std::string key = KeyOf(columns[i]);
            // Tested before front() is used below, because a column without units splits into an
            // empty list.
            if (!*columns[i].units)
                Fail(where, "the " + key + " takes no unit");
            Fail(where, "the " + key + " is given in " + Split(columns[i].units).front() + ", not in " + unit);
        }
    }
    Fail(where, std::string("unknown ") + nameKind + "; expected " + Listed(columns));
}

// One value of one row, from a CSV cell or a JSON member (neither when an optional column is left out).
struct Cell
{
    // The place reported when the value is wrong. It stays at its default for an optional column
    // that was left out.
    Location where;
    const CsvField* csv = nullptr;
    bool decimalComma = false;
    const JsonNode* json = nullptr;
};

// Both sources end in the same NumberRule. JSON must hold a real number, so a quoted "12" fails on
// its kind, while CSV text is parsed with the file's decimal sign. A cell with neither source is
// parsed as empty text.
double NumberOf(const Cell& cell, const NumberRule& rule)
{
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::Number)
            Fail(cell.where, std::string("expected ") + rule.expected + ", got " + cell.json->KindName());
        return CheckNumber(cell.json->number, cell.json->integral, cell.json->text, rule, cell.where);
    }
    return ParseNumber(cell.csv ? cell.csv->text : "", cell.decimalComma, rule, cell.where);
}

// Strips blanks and tabs at both ends only; line breaks and inner blanks stay. Text of nothing but
// blanks becomes empty, which is what lets TextOf treat it as no value.
std::string TrimmedText(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Returns the value as written (UTF-8) and checks it can be drawn.
std::string TextOf(const Cell& cell, bool required, const char* expected, CString& converted)
{
    std::string text;
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::String)
            Fail(cell.where, std::string("expected ") + expected + ", got " + cell.json->KindName());
        text = TrimmedText(cell.json->text);
    } else if (cell.csv) {
        text = TrimmedText(cell.csv->text);
    }
    // Checked after trimming, so a cell holding only blanks counts as missing when the value is
    // required.
    if (required && text.empty())
        Fail(cell.where, std::string("no value; expected ") + expected);
    // The conversion is done even when the caller wants only the UTF-8 text, because it is also
    // the check that the text can be drawn.
    converted = ToCp1250(text, cell.where);
    return text;
}

CString TextOf(const Cell& cell, bool required, const char* expected)
{
    CString converted;
    TextOf(cell, required, expected, converted);
    return converted;
}

using Row = std::vector<Cell>;

// Works in two passes: the header settles which field feeds which column, then each record is laid
// out in column order. The result therefore does not depend on the order of the columns in the
// file. The returned cells point at the fields of table.
std::vector<Row> RowsOfCsv(const CsvTable& table, const std::vector<InputColumn>& columns)
{
    if (table.records.empty())
        Fail(Location{table.path, 0, 0, ""}, "no header row; expected the columns " + Listed(columns, " and "));
    const CsvRecord& header = table.records.front();
    std::vector<int> columnOf(columns.size(), -1);  // the header field of each input column
    // Each header field must name a known column, so an extra column is an error and not skipped.
    for (size_t f = 0; f < header.fields.size(); ++f) {
        const std::string name = TrimmedText(header.fields[f].text);
        Location where{table.path, header.line, header.fields[f].column, name};
        if (name.empty())
            Fail(where, "a column without a name; expected " + Listed(columns));
        ToCp1250(name, where);  // a header that is not UTF-8 says so before it is called unknown
        int c = MatchColumn(name, columns, where, "column");
        // Different names can lead to the same column: "srednica" and "fi" both mean the diameter,
        // and the second one is refused here. The stored index counts from 0, hence the 1 added
        // for the message.
        if (columnOf[c] >= 0)
            Fail(where, "a second " + KeyOf(columns[c]) + " column; the first is column " +
                            std::to_string(columnOf[c] + 1));
        columnOf[c] = static_cast<int>(f);
    }
    // Can only be decided once the whole header has been read, as the columns may come in any
    // order. Column 0 in the location stands for the line as a whole.
    for (size_t s = 0; s < columns.size(); ++s)
        if (columnOf[s] < 0 && !columns[s].optional)
            Fail(Location{table.path, header.line, 0, ""}, "the column " + std::string(columns[s].shown) + " is missing");

    std::vector<Row> rows;
    for (size_t r = 1; r < table.records.size(); ++r) {
        const CsvRecord& record = table.records[r];
        // Must come before the fields are indexed by header position, since a short record would
        // be read past its end.
        if (record.fields.size() != header.fields.size()) {
            const bool more = record.fields.size() > header.fields.size();
            std::string message = std::to_string(record.fields.size()) + " fields, but the header has " +
                                  std::to_string(header.fields.size()) + " columns";
            // With commas as separators, 12,5 arrives as two fields, so a header of four columns
            // meets a record of five. The hint is given only for surplus fields, as a split number
            // can never make a record shorter.
            if (more && table.separator == ',')
                message += "; a decimal comma splits a number in a file separated by commas: "
                           "separate the columns with ; instead";
            // With surplus fields the location points at the first one too many, column 5 under a
            // header of four; with too few there is no field to point at, so it is 0.
            Fail(Location{table.path, record.line, more ? static_cast<int>(header.fields.size()) + 1 : 0, ""}, message);
        }
        Row row(columns.size());
        for (size_t s = 0; s < columns.size(); ++s) {
            // An optional column that is absent keeps its default Cell, with neither csv nor json
            // set.
            if (columnOf[s] < 0)
                continue;
            const CsvField& field = record.fields[static_cast<size_t>(columnOf[s])];
            row[s].where = Location{table.path, record.line, field.column,
                                    TrimmedText(header.fields[static_cast<size_t>(columnOf[s])].text)};
            row[s].csv = &field;
            // A comma can be a decimal sign only where it does not separate fields, so it is
            // allowed only in files separated by semicolons.
            row[s].decimalComma = table.separator == ';';
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Gives the same Row layout as RowsOfCsv, but matches names again for each object, since every
// object may list its keys in its own order and spelling. The cells point at nodes inside array,
// which must outlive them.
std::vector<Row> RowsOfJson(const JsonDocument& document, const JsonNode& array, const std::string& path,
                            const std::vector<InputColumn>& columns)
{
    if (array.kind != JsonNode::Kind::Array)
        Fail(document.At(array.offset, path), "expected an array of rows, got " + array.KindName());
    std::vector<Row> rows;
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
            // The result is not needed; the call makes a key that cannot be converted fail with
            // that reason before MatchColumn calls it unknown.
            ToCp1250(key, where);
            int c = MatchColumn(key, columns, where, "key");
            // A set json pointer doubles as the mark that the column was already given. An object
            // with both "length" and "dlugosc" stops here, and keyOf supplies the spelling used
            // first.
            if (row[c].json)
                Fail(where, "a second " + KeyOf(columns[c]) + "; the first is " + Quoted(keyOf[c]));
            keyOf[c] = key;
            row[c].json = &item.members[m].second;
            // Errors about the key point at the key, while errors about the value, found later by
            // ReadBar or ReadProfile, point at the value itself.
            row[c].where = document.At(item.members[m].second.offset, rowPath + "." + key);
        }
        for (size_t s = 0; s < columns.size(); ++s)
            if (!row[s].json && !columns[s].optional)
                Fail(document.At(item.offset, rowPath), "the " + std::string(columns[s].shown) + " is missing");
        rows.push_back(std::move(row));
    }
    return rows;
}

const NumberRule kBarDiameterRule{"a bar diameter in mm"};
const NumberRule kBarLengthRule{"a bar length in cm greater than 0"};
// The count rules set a second field that the length and weight rules leave at its default; the
// casts to int in ReadBar and ReadProfile depend on these values being whole.
const NumberRule kBarCountRule{"a whole number of bars, 1 or more", true};
const NumberRule kProfileCountRule{"a whole number of pieces, 1 or more", true};
const NumberRule kProfileLengthRule{"a length in mm greater than 0"};
const NumberRule kProfileUnitWeightRule{"a weight in kg/m greater than 0"};

// %g drops trailing zeros, so 12 is shown as "12" and 5.5 as "5.5".
std::string Millimetres(double d)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", d);
    return buffer;
}

// Reads the cells in a fixed order, so when several are wrong the diameter is reported first, then
// length, count and grade.
BarRow ReadBar(const Row& row)
{
    BarRow bar;
    // The places are kept in the row because CheckBarSchedule reports errors after the cells are
    // gone.
    bar.diameterAt = row[kBarDiameter].where;
    bar.gradeAt = row[kBarGrade].where;
    bar.diameter = NumberOf(row[kBarDiameter], kBarDiameterRule);
    bool known = false;
    // Exact comparison works here because the known diameters are whole or half millimetres, which
    // a double holds without rounding.
    for (double d : KnownDiameters())
        known = known || d == bar.diameter;
    if (!known) {
        std::string list;
        for (double d : KnownDiameters())
            list += (list.empty() ? "" : ", ") + Millimetres(d);
        Fail(bar.diameterAt, "no unit mass is known for a bar of " + Millimetres(bar.diameter) +
                                 " mm; expected one of " + list);
    }
    bar.length = NumberOf(row[kBarLength], kBarLengthRule);
    bar.count = static_cast<int>(NumberOf(row[kBarCount], kBarCountRule));
    // The grade is kept twice: gradeText in UTF-8 for messages, and grade in the code page form
    // that CheckBarSchedule compares.
    bar.gradeText = TextOf(row[kBarGrade], true, "a steel grade, such as B500SP", bar.grade);
    return bar;
}

ProfileRow ReadProfile(const Row& row)
{
    ProfileRow profile;
    profile.count = static_cast<int>(NumberOf(row[kProfileCount], kProfileCountRule));
    profile.profile = TextOf(row[kProfileName], true, "a profile, such as HEB 200");
    profile.length = NumberOf(row[kProfileLength], kProfileLengthRule);
    profile.unitWeight = NumberOf(row[kProfileUnitWeight], kProfileUnitWeightRule);
    profile.material = TextOf(row[kProfileMaterial], true, "a steel grade, such as S235JR");
    // Remarks are the one optional column, so a missing or blank value gives an empty string and
    // no error.
    profile.remarks = TextOf(row[kProfileRemarks], false, "a remark");
    return profile;
}

// The unit masses live in the library; the protected table is read through a subclass.
class UnitMassTable : public CDXFUtils
{
public:
    UnitMassTable() : CDXFUtils(nullptr) {}
    using CDXFUtils::MasaJednostkowa;
};

std::string Ordinal(size_t n)
{
    static const char* const kOrdinals[] = {"first", "second", "third", "fourth", "fifth"};
    return n >= 1 && n <= 5 ? kOrdinals[n - 1] : std::to_string(n) + "th";
}

// Only used to point back at an earlier row inside a message; a location without a line number
// falls back to its descriptive path.
std::string Where(const Location& where)
{
    return where.line > 0 ? "line " + std::to_string(where.line) : where.what;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::vector<double>& KnownDiameters()
{
    // The table holds whole and half millimetres.
    static const std::vector<double> diameters = [] {
        UnitMassTable table;
        std::vector<double> found;
        // Tries 0.5, 1, 1.5 and so on up to 100 mm and keeps those with a positive mass. The list
        // comes out in ascending order, which is also the order shown in ReadBar's message.
        for (int half = 1; half <= 200; ++half)
            if (table.MasaJednostkowa(half / 2.0) > 0)
                found.push_back(half / 2.0);
        return found;
    }();
    return diameters;
}

std::vector<BarRow> BarsFromCsv(const CsvTable& table)
{
    std::vector<BarRow> bars;
    for (const Row& row : RowsOfCsv(table, AsList(kBarColumns)))
        bars.push_back(ReadBar(row));
    return bars;
}

std::vector<ProfileRow> ProfilesFromCsv(const CsvTable& table)
{
    std::vector<ProfileRow> profiles;
    for (const Row& row : RowsOfCsv(table, AsList(kProfileColumns)))
        profiles.push_back(ReadProfile(row));
    return profiles;
}

std::vector<BarRow> BarsFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path)
{
    std::vector<BarRow> bars;
    for (const Row& row : RowsOfJson(document, array, path, AsList(kBarColumns)))
        bars.push_back(ReadBar(row));
    return bars;
}

std::vector<ProfileRow> ProfilesFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path)
{
    std::vector<ProfileRow> profiles;
    for (const Row& row : RowsOfJson(document, array, path, AsList(kProfileColumns)))
        profiles.push_back(ReadProfile(row));
    return profiles;
}

void CheckBarSchedule(const std::vector<BarRow>& rows)
{
    // Grades compare exactly, as the schedule keeps them; a grade differing only in letter case would
    // be a second grade that shares the first one's diameters.
    std::vector<const BarRow*> grades;  // the first row of each grade
    // First pass: collects the distinct grades. The pointers refer to elements of rows, so the
    // vector must not change while they are in use.
    for (const BarRow& row : rows) {
        bool known = false;
        for (const BarRow* first : grades) {
            if (first->grade == row.grade) {
                known = true;
                break;
            }
            if (first->grade.CompareNoCase(row.grade) == 0)
                Fail(row.gradeAt, "the grade " + Quoted(row.gradeText) + " differs from " + Quoted(first->gradeText) +
                                      " (" + Where(first->gradeAt) + ") only in letter case; write both alike");
        }
        if (known)
            continue;
        // Checked before adding, so the list never exceeds three and grades[0] to grades[2] exist
        // for the message.
        if (grades.size() == 3)
            Fail(row.gradeAt, "a fourth steel grade, " + Quoted(row.gradeText) + "; a schedule holds three: " +
                                  grades[0]->gradeText + ", " + grades[1]->gradeText + " and " + grades[2]->gradeText);
        grades.push_back(&row);
    }

    // The limit depends on the final number of grades, hence the second pass. With three grades,
    // one that uses 8, 10, 12 and 16 mm fails at 16 as its fourth diameter; with two grades the
    // same rows pass.
    const size_t columns = grades.size() == 3 ? 3 : 4;
    for (const BarRow* grade : grades) {
        std::vector<double> diameters;
        for (const BarRow& row : rows) {
            if (row.grade != grade->grade)
                continue;
            bool seen = false;
            for (double d : diameters)
                seen = seen || d == row.diameter;
            // A diameter already met for this grade needs no further column, however many rows use
            // it.
            if (seen)
                continue;
            diameters.push_back(row.diameter);
            if (diameters.size() > columns)
                Fail(row.diameterAt, "a " + Ordinal(diameters.size()) + " diameter (" + Millimetres(row.diameter) +
                                         " mm) for the grade " + grade->gradeText + "; the schedule has " +
                                         (columns == 3 ? "3 diameter columns per grade when it holds three grades"
                                                       : "4 diameter columns per grade"));
        }
    }
}

}  // namespace dxfsheet
