// ReadSpreadsheet of the WebAssembly build: the page opened the workbook (the zip and the XML in
// JavaScript) and gives each sheet as cells by their places, with its hidden columns and merged ranges;
// from here on the sheet is built, checked and read by the command line's own code.
#include "WorkbookCells.h"

#include "SheetBuilder.h"
#include "Spreadsheet.h"

#include <algorithm>

namespace dxfsheet {

namespace {

// Borrowed, not owned: it points into the parsed request, which has to stay alive until
// ReadSpreadsheet returns. While it is null, ReadSpreadsheet refuses the file.
const JsonNode* g_workbook = nullptr;

// A member of the wrong kind counts as missing, so callers handle one case, nullptr, for both.
const JsonNode* Get(const JsonNode& object, const char* key, JsonNode::Kind kind)
{
    const JsonNode* node = object.Find(key);
    return node && node->kind == kind ? node : nullptr;
}

const std::vector<JsonNode>& Items(const JsonNode& object, const char* key)
{
    // Static because the function returns a reference: a missing list needs an empty vector that
    // outlives the call.
    static const std::vector<JsonNode> none;
    const JsonNode* node = Get(object, key, JsonNode::Kind::Array);
    return node ? node->items : none;
}

std::string TextOf(const JsonNode& object, const char* key)
{
    const JsonNode* node = Get(object, key, JsonNode::Kind::String);
    return node ? node->text : "";
}

// A count or a place the page gives: a whole number held within what a sum of them may reach.
long long WholeOf(const JsonNode& node, long long fallback)
{
    // Written as !(x >= 0) rather than x < 0 so that NaN, too, takes the fallback.
    if (node.kind != JsonNode::Kind::Number || !(node.number >= 0))
        return fallback;
    // The cap comes before the cast, since converting a double beyond the range of long long is
    // undefined. 2.7 gives 2, and 1e300 gives 2147483648.
    return static_cast<long long>(std::min(node.number, 2147483648.0));
}

long long WholeOf(const JsonNode& object, const char* key, long long fallback)
{
    const JsonNode* node = object.Find(key);
    return node ? WholeOf(*node, fallback) : fallback;
}

// The tag in t decides how v is read: n as a number, x as the message of a failure, e as an error
// value. With f, v is dropped and only noResult is set; other tags, or none, give text.
TableCell CellOf(const JsonNode& c, const Location& where)
{
    const std::string type = TextOf(c, "t");
    const std::string value = TextOf(c, "v");
    TableCell cell;
    if (type == "n")
        return NumberCell(value, where);
    if (type == "f") {
        cell.noResult = true;
    } else if (type == "x") {
        Fail(where, value);
    } else {
        cell.text = value;
        // An OpenDocument formula shows its failure as a text, which only its formula tells apart.
        const JsonNode* formula = Get(c, "formula", JsonNode::Kind::Boolean);
        cell.error = type == "e" || (formula && formula->boolean && IsErrorText(cell.text));
    }
    if (cell.text.size() > kLongestText)
        Fail(where, "a text longer than " + std::to_string(kLongestText) +
                        " characters, more than a spreadsheet cell holds; the file is damaged");
    return cell;
}

void BuildSheet(const std::string& path, const JsonNode& from, TableSheet& into)
{
    // Looked at only for a sheet that is being read, so an error in a sheet not chosen does not
    // stop the others.
    if (const JsonNode* error = Get(from, "error", JsonNode::Kind::String))
        throw InputError(path + ": " + error->text);
    SheetBuilder sheet(path, into);
    for (const JsonNode& range : Items(from, "hiddenColumns"))
        if (range.kind == JsonNode::Kind::Array && range.items.size() == 2)
            sheet.HideColumns(WholeOf(range.items[0], 0), WholeOf(range.items[1], 0));
    for (const JsonNode& m : Items(from, "merges"))
        if (m.kind == JsonNode::Kind::Array && m.items.size() == 4)
            sheet.AddMerge(Merge{static_cast<int>(std::min<long long>(WholeOf(m.items[0], 0), kLastRow)),
                                 static_cast<int>(std::min<long long>(WholeOf(m.items[1], 0), kLastColumn)),
                                 static_cast<int>(std::min<long long>(WholeOf(m.items[2], 0), kLastRow)),
                                 static_cast<int>(std::min<long long>(WholeOf(m.items[3], 0), kLastColumn))});
    for (const JsonNode& r : Items(from, "rows")) {
        SheetRow row;
        const long long line = WholeOf(r, "r", 0);
        if (line < 1 || line > kLastRow)
            throw InputError(path + ": the rows of sheet " + Quoted(into.name) + " are out of order; the file is damaged");
        row.line = static_cast<int>(line);
        const long long repeated = std::max<long long>(WholeOf(r, "repeat", 1), 1);
        // Cut to the rows left in the sheet: with r at kLastRow - 2 and a repeat of 5, row.repeat
        // becomes 3. The uncut count stays in repeated for the check below.
        row.repeat = static_cast<int>(std::min<long long>(repeated, kLastRow - line + 1));
        for (const JsonNode& c : Items(r, "cells")) {
            const long long column = std::max<long long>(WholeOf(c, "c", 1), 1);
            const TableCell cell = CellOf(c, sheet.At(row.line, column));
            sheet.Place(row, column, std::max<long long>(WholeOf(c, "n", 1), 1), cell);
        }
        // Only a row that holds runs is refused for passing the end; one without runs is just cut.
        // The check has to precede Finish, which takes the row by move.
        if (!row.runs.empty() && line + repeated - 1 > kLastRow)
            throw InputError(path + ": sheet " + Quoted(into.name) + " has more than " + std::to_string(kLastRow) +
                             " rows");
        sheet.Finish(std::move(row));
    }
    sheet.ApplyMerges();
}

}  // namespace

void SetWorkbookCells(const JsonNode* workbook) { g_workbook = workbook && workbook->kind == JsonNode::Kind::Object ? workbook : nullptr; }

// Compares with the signature of a zip local file header; input shorter than four bytes, even
// empty, compares unequal instead of throwing.
bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

InputTable ReadSpreadsheet(const std::string& path, const std::string&, const std::string& wanted)
{
    if (!g_workbook)
        throw InputError(path + ": not a readable spreadsheet; save it again as .xlsx or .ods, or as CSV");
    const std::vector<JsonNode>& sheets = Items(*g_workbook, "sheets");
    std::vector<std::string> names;
    // One name for each sheet, even an empty one, so that the indices from SheetsToRead fit sheets
    // as well.
    for (const JsonNode& sheet : sheets)
        names.push_back(TextOf(sheet, "name"));
    InputTable table = WorkbookTable(path, wanted);
    for (size_t i : SheetsToRead(path, wanted, names)) {
        const JsonNode* sheet = &sheets[i];
        const JsonNode* hidden = Get(*sheet, "hidden", JsonNode::Kind::Boolean);
        table.sheets.push_back(TableSheet{TextOf(*sheet, "name"), hidden && hidden->boolean, {}});
        // Filled in place after the push, as messages quote the name already set there. The
        // reference is used only until the next push_back, which may move the elements.
        BuildSheet(path, *sheet, table.sheets.back());
    }
    return table;
}

}  // namespace dxfsheet
