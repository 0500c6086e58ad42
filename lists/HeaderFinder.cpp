#include "HeaderFinder.h"

namespace dxfsheet {
namespace reading {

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

namespace {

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

}  // namespace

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
            Fail(where, MessageId::TakesNoUnit, {KeyOf(c)});
        Fail(where, MessageId::GivenInOtherUnit, {KeyOf(c), Split(c.units).front(), unit});
    }
    Fail(where, std::string(nameKind) == "key" ? MessageId::UnknownKey : MessageId::UnknownColumn,
         {Argument(Listed(columns), Listed(columns, " albo "))});
}

namespace {

// Columns of the engineer's own notes: no bar schedule draws them, so they are left out without a word.
const char* const kRemarkNames[] = {"uwagi", "uwaga", "opis", "notes", "note", "remarks", "remark", "komentarz",
                                    "komentarze", "comments"};

}  // namespace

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

namespace {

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

}  // namespace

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

}  // namespace reading

}  // namespace dxfsheet
