/*
 * Turns one cell of an engineer's list into a number or a text, whether it came from a table or
 * from JSON. A JSON value must already have the right kind, while a table cell is first refused if
 * its formula gave no result or an error, then read as a stored number or parsed from text with an
 * optional unit. Bad input ends in Fail, which throws an InputError; CheckedNumber alone turns
 * these failures into warnings, so a figure that is only compared does not stop the reading.
 */
#include "CellValues.h"

#include <cmath>

namespace dxfsheet {
namespace reading {

// Both tests need a table cell, so JSON values and values left out pass through.
void RefuseMissingResult(const Cell& cell)
{
    if (cell.table && cell.table->noResult)
        Fail(cell.Where(), MessageId::NoFormulaResult);
    if (cell.table && cell.table->error)
        Fail(cell.Where(), MessageId::FormulaErrorValue, {Printable(cell.table->text)});
}

namespace {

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

}  // namespace

NumberWithUnit SplitCellUnit(const std::string& text)
{
    const std::string trimmed = TrimmedText(text);
    size_t at = trimmed.size();
    // Walks back from the end over letters, '/' and '.', so "44,02 kg" stops at the blank and
    // gives "44,02" and "kg". The cast keeps bytes of UTF-8 characters from reaching isalpha as
    // negative values, which is undefined.
    while (at > 0 && (std::isalpha(static_cast<unsigned char>(trimmed[at - 1])) || trimmed[at - 1] == '/' ||
                      trimmed[at - 1] == '.'))
        --at;
    const std::string number = TrimmedText(trimmed.substr(0, at));
    std::string unit = FoldName(trimmed.substr(at));
    while (!unit.empty() && unit.back() == '.')
        unit.pop_back();
    const std::vector<std::string>& known = CellUnits();
    // The whole text comes back unless a digit stands before a known unit. "12." therefore keeps
    // its point: the walk takes the '.', the loop above strips it, and the unit is empty. The unit
    // is folded by now, so a column's units must be listed in folded form to match.
    if (unit.empty() || number.empty() || number.back() < '0' || number.back() > '9' ||
        std::find(known.begin(), known.end(), unit) == known.end())
        return {trimmed, ""};
    return {number, unit};
}

namespace {

// True when the unit is one the column is in (or there is none).
bool ColumnTakes(const char* units, const std::string& unit)
{
    if (unit.empty())
        return true;
    const std::vector<std::string> taken = Split(units);
    return std::find(taken.begin(), taken.end(), unit) != taken.end();
}

// The first unit listed stands for the column in messages.
std::string UnitOf(const char* units) { return Split(units).empty() ? "" : Split(units).front(); }

}  // namespace

double NumberOf(const Cell& cell, const NumberRule& rule)
{
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::Number)
            Fail(cell.Where(), MessageId::ExpectedGot, {rule.expected, cell.json->KindSaid()});
        return CheckNumber(cell.json->number, cell.json->integral, cell.json->text, rule, cell.Here());
    }
    RefuseMissingResult(cell);
    // A stored number skips the unit check and the decimal mark; it counts as integral when floor
    // leaves it unchanged, as with 3.0 but not 3.5.
    if (cell.table && cell.table->isNumber)
        return CheckNumber(cell.table->number, std::floor(cell.table->number) == cell.table->number, cell.table->text,
                           rule, cell.Here());
    const NumberWithUnit split = SplitCellUnit(cell.table ? cell.table->text : "");
    // Units are only checked, not converted: the parser below gets the bare number.
    if (!ColumnTakes(cell.units, split.unit))
        Fail(cell.Where(), MessageId::CellUnitWrong, {rule.expected, Quoted(cell.Written()), split.unit, UnitOf(cell.units)});
    return ParseNumber(split.number, cell.decimalComma, rule, cell.Here(),
                       cell.fileMark ? *cell.fileMark : std::function<DecimalMark()>());
}

// A number of a checked column, or false (with a warning) when it is none.
bool CheckedNumber(const Cell& cell, const Phrase& what, Warnings& warnings, double& value)
{
    static const NumberRule kAny{{"a number", "liczba"}, false, true, true};
    if (cell.table && cell.table->noResult) {
        warnings.Add(cell.Where(), MessageId::CheckedNoResult, {what});
        return false;
    }
    if (cell.table && cell.table->error) {
        warnings.Add(cell.Where(), MessageId::CheckedErrorValue, {what, Printable(cell.table->text)});
        return false;
    }
    // NumberOf would refuse these cells too, but the catch below would then report them all as
    // "not a number"; testing first keeps the exact reason.
    if (cell.table && !cell.table->isNumber && !ColumnTakes(cell.units, SplitCellUnit(cell.table->text).unit)) {
        warnings.Add(cell.Where(), MessageId::CheckedUnitWrong,
                     {what, Quoted(cell.Written()), SplitCellUnit(cell.table->text).unit, UnitOf(cell.units)});
        return false;
    }
    try {
        // value is assigned only once NumberOf returns, so it keeps its old content whenever the
        // result is false.
        value = NumberOf(cell, kAny);
        return true;
    } catch (const InputError&) {
        warnings.Add(cell.Where(), MessageId::CheckedNotNumber, {what, Quoted(cell.Written())});
        return false;
    }
}

// Returns the value as written (UTF-8) and checks it can be drawn.
std::string TextOf(const Cell& cell, bool required, const Phrase& expected, CString& converted)
{
    std::string text;
    if (cell.json) {
        if (cell.json->kind != JsonNode::Kind::String)
            Fail(cell.Where(), MessageId::ExpectedGot, {expected, cell.json->KindSaid()});
        text = TrimmedText(cell.json->text);
    } else if (cell.table) {
        RefuseMissingResult(cell);
        text = TrimmedText(cell.table->text);
    }
    // The text is trimmed by now, so a cell of blanks counts as missing; an optional one goes on
    // as an empty text.
    if (required && text.empty())
        Fail(cell.Where(), MessageId::NoValue, {expected});
    // Runs for optional texts too, and throws on a character the drawing cannot hold.
    converted = ToCp1250(text, cell.Here());
    return text;
}

CString TextOf(const Cell& cell, bool required, const Phrase& expected)
{
    CString converted;
    TextOf(cell, required, expected, converted);
    return converted;
}

}  // namespace reading

}  // namespace dxfsheet
