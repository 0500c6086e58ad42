// ReadSpreadsheet of the WebAssembly build: the page opened the workbook (zip and XML in JavaScript)
// and gives its sheets as cells by their places; from here on the reading is the command line's.
#include "WorkbookCells.h"

#include "Spreadsheet.h"
#include "platform/DXFChars.h"

#include <cstdio>

namespace dxfsheet {

namespace {

const JsonNode* g_workbook = nullptr;

const JsonNode* Get(const JsonNode& object, const char* key, JsonNode::Kind kind)
{
    const JsonNode* node = object.Find(key);
    return node && node->kind == kind ? node : nullptr;
}

int IntOf(const JsonNode& object, const char* key, int fallback)
{
    const JsonNode* node = Get(object, key, JsonNode::Kind::Number);
    return node && node->number >= 1 && node->number <= 1048576 ? static_cast<int>(node->number) : fallback;
}

std::string Shown(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

}  // namespace

void SetWorkbookCells(const JsonNode* workbook, const JsonDocument&)
{
    g_workbook = workbook && workbook->kind == JsonNode::Kind::Object ? workbook : nullptr;
}

bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

InputTable ReadSpreadsheet(const std::string& path, const std::string&, const std::string& wanted)
{
    const JsonNode* sheets = g_workbook ? Get(*g_workbook, "sheets", JsonNode::Kind::Array) : nullptr;
    if (!sheets)
        throw InputError(path + ": not a readable spreadsheet; save it again as .xlsx or .ods, or as CSV");
    const JsonNode* chosen = nullptr;
    std::vector<std::string> names;
    for (const JsonNode& sheet : sheets->items) {
        const JsonNode* name = Get(sheet, "name", JsonNode::Kind::String);
        const JsonNode* hidden = Get(sheet, "hidden", JsonNode::Kind::Boolean);
        names.push_back(name ? name->text : "");
        if (!chosen && (wanted.empty() ? !(hidden && hidden->boolean) : (name && name->text == wanted)))
            chosen = &sheet;
    }
    if (!chosen) {
        if (names.empty())
            throw InputError(path + ": the spreadsheet has no sheet");
        std::string list;
        for (size_t i = 0; i < names.size(); ++i)
            list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + Printable(names[i]);
        throw InputError(path + ": no sheet " + Quoted(wanted) + "; the sheets are " + list);
    }
    InputTable table;
    table.path = path;
    table.sheet = Get(*chosen, "name", JsonNode::Kind::String) ? chosen->Find("name")->text : "";
    table.decimalComma = true;
    if (const JsonNode* error = Get(*chosen, "error", JsonNode::Kind::String))
        throw InputError(path + ": " + error->text);
    const JsonNode* rows = Get(*chosen, "rows", JsonNode::Kind::Array);
    for (const JsonNode& rowNode : rows ? rows->items : std::vector<JsonNode>()) {
        TableRow row;
        row.line = IntOf(rowNode, "r", 1);
        const JsonNode* cells = Get(rowNode, "cells", JsonNode::Kind::Array);
        for (const JsonNode& c : cells ? cells->items : std::vector<JsonNode>()) {
            const int column = IntOf(c, "c", 1);
            const JsonNode* type = Get(c, "t", JsonNode::Kind::String);
            const JsonNode* value = Get(c, "v", JsonNode::Kind::String);
            TableCell cell;
            const std::string t = type ? type->text : "s";
            const std::string v = value ? value->text : "";
            const Location where{path, row.line, column, "", table.sheet};
            if (t == "n") {
                double number = 0;
                const char* first = v.data() + (!v.empty() && v[0] == '+' ? 1 : 0);
                auto r = dxf::RealFromChars(first, v.data() + v.size(), number);
                if (r.ec != std::errc() || r.ptr != v.data() + v.size())
                    Fail(where, "the number is stored as " + Quoted(v) + ", which is not a number; the file is damaged");
                cell.isNumber = true;
                cell.number = number;
                cell.text = Shown(number);
            } else if (t == "f") {
                cell.noResult = true;
            } else if (t == "x") {
                Fail(where, v);
            } else {
                cell.text = v;
            }
            if (static_cast<int>(row.cells.size()) < column)
                row.cells.resize(static_cast<size_t>(column));
            row.cells[static_cast<size_t>(column - 1)] = std::move(cell);
        }
        const int repeat = IntOf(rowNode, "repeat", 1);
        for (int k = 0; k < repeat; ++k) {
            TableRow copy = row;
            copy.line = row.line + k;
            table.rows.push_back(std::move(copy));
        }
    }
    return table;
}

}  // namespace dxfsheet
