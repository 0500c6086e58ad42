#include "CellValues.h"

#include <cmath>

namespace dxfsheet {
namespace reading {

void RefuseMissingResult(const Cell& cell)
{
    if (cell.table && cell.table->noResult)
        Fail(cell.Where(), "a formula whose result the file does not hold; open the file in a spreadsheet program "
                         "and save it, so that the results are stored");
    if (cell.table && cell.table->error)
        Fail(cell.Where(), "the formula's result is the error value " + Printable(cell.table->text) +
                               "; mend the formula in the spreadsheet and save the file again");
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

namespace {

// True when the unit is one the column is in (or there is none).
bool ColumnTakes(const char* units, const std::string& unit)
{
    if (unit.empty())
        return true;
    const std::vector<std::string> taken = Split(units);
    return std::find(taken.begin(), taken.end(), unit) != taken.end();
}

std::string UnitOf(const char* units) { return Split(units).empty() ? "" : Split(units).front(); }

}  // namespace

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

}  // namespace reading

}  // namespace dxfsheet
