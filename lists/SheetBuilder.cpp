/*
 * Prepares what the workbook readers need around a SheetBuilder: which sheets to read, the table
 * they go into, and cells made from stored numbers. SheetsToRead picks places in the list of names
 * and fails through TooManySheets or NoSuchSheet, so a caller that gets a result has at least one
 * sheet. NumberCell turns stored text into a cell or fails at the cell's location.
 */
#include "SheetBuilder.h"

#include "platform/DXFChars.h"

#include <cstdio>

namespace dxfsheet {

std::string Shown(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string NameList(const std::vector<std::string>& names)
{
    std::string list;
    // The first name is tested for before the last, so a name standing alone gets no "and".
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + Printable(names[i]);
    return list;
}

[[noreturn]] void NoSuchSheet(const std::string& path, const std::string& wanted, const std::vector<std::string>& names)
{
    if (names.empty())
        Fail(Location(path), MessageId::NoSheetInWorkbook);
    Fail(Location(path), MessageId::NoSuchSheet, {Quoted(wanted), NameList(names)});
}

TableCell NumberCell(const std::string& stored, const Location& where)
{
    TableCell cell;
    const char* first = stored.data();
    const char* last = first + stored.size();
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    auto result = dxf::RealFromChars(first, last, value);
    // Text left over after the number fails just as no number does, so "12abc" is not taken as 12.
    if (result.ec != std::errc() || result.ptr != last)
        Fail(where, MessageId::StoredNotNumber, {Quoted(stored)});
    cell.isNumber = true;
    cell.number = value;
    cell.text = Shown(value);
    return cell;
}

// The texts a spreadsheet shows for a formula that failed.
bool IsErrorText(const std::string& text)
{
    static const char* const kErrors[] = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!", "#NAME?", "#NUM!", "#N/A"};
    for (const char* e : kErrors)
        if (text == e)
            return true;
    // "Err:" and exactly three digits: "Err:502" passes, "Err:5" and "Err:50x" do not.
    return text.size() == 7 && text.compare(0, 4, "Err:") == 0 && text.find_first_not_of("0123456789", 4) == std::string::npos;
}

[[noreturn]] void TooManySheets(const std::string& path)
{
    Fail(Location(path), MessageId::TooManySheets, {std::to_string(kMostSheets)});
}

std::vector<size_t> SheetsToRead(const std::string& path, const std::string& wanted, const std::vector<std::string>& names)
{
    if (names.size() > kMostSheets)
        TooManySheets(path);
    std::vector<size_t> chosen;
    for (size_t i = 0; i < names.size(); ++i)
        if (wanted.empty() || (names[i] == wanted && chosen.empty()))
            chosen.push_back(i);
    if (chosen.empty())
        NoSuchSheet(path, wanted, names);
    return chosen;
}

InputTable WorkbookTable(const std::string& path, const std::string& wanted)
{
    InputTable table;
    table.path = path;
    table.decimalComma = true;
    // An empty name means that no sheet was asked for, here as in SheetsToRead.
    table.sheetAskedFor = !wanted.empty();
    return table;
}

}  // namespace dxfsheet
