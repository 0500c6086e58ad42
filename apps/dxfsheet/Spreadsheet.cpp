/*
 * Reads one sheet of an .xlsx or .ods workbook, given as bytes in memory, into an InputTable.
 * ReadSpreadsheet opens the bytes as an Archive and looks at which main part it holds to choose
 * ReadXlsx or ReadOds. Each of these picks the sheet, walks its rows and turns every cell into
 * text, a number or a formula without a result. Rows and columns are counted from 1, rows without
 * values are left out, and each kept row carries its own line number so that later messages still
 * match the spreadsheet. Input that cannot be used ends in an exception that names the file.
 */
#include "Spreadsheet.h"

#include "platform/DXFChars.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>

namespace dxfsheet {

namespace {

// Far beyond any bar list, and within what a spreadsheet program itself holds.
constexpr size_t kLargestPart = 256u * 1024 * 1024;
constexpr int kLastRow = 1048576;
constexpr int kLastColumn = 16384;

// Names are compared without their namespace prefix: writers choose prefixes freely.
const char* LocalName(const char* name)
{
    // "table:table-cell" gives "table-cell", and a name without a colon is returned whole. The
    // result points into the argument.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool Is(const pugi::xml_node& node, const char* local) { return std::strcmp(LocalName(node.name()), local) == 0; }

// Returns the first match, or a null node. pugixml lets a null node be searched and read as empty,
// so calls can be chained without a test at each step.
pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node child : node.children())
        if (Is(child, local))
            return child;
    return {};
}

// The first attribute with this local name wins, whatever its prefix. Case matters: asking for
// "id" finds "r:id" but not "sheetId".
pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(LocalName(a.name()), local) == 0)
            return a;
    return {};
}

std::string Shown(double value)
{
    char buffer[40];
    // Fifteen digits hide the rounding noise of a double: 0.30000000000000004 is shown as 0.3.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

// One zip archive held in memory.
class Archive
{
public:
    // The bytes are not copied (the 0 tells libzip not to take them over), so they must outlive
    // the Archive. A constructor that throws runs no destructor, so the failing path has to
    // release everything itself.
    Archive(const std::string& path, const std::string& bytes) : m_path(path)
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source)
            m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
        if (!m_zip) {
            // An opened archive owns its source, but after a failed open the source still belongs
            // to the caller and would leak.
            if (source)
                zip_source_free(source);
            // The text belongs to the error object, so it is copied before that object is
            // released.
            const std::string why = zip_error_strerror(&error);
            zip_error_fini(&error);
            throw InputError(path + ": not a readable spreadsheet (" + why + "); save it again as .xlsx or .ods, or as CSV");
        }
        zip_error_fini(&error);
    }
    // Closes without writing anything back, which suits an archive opened read-only. Copying is
    // disabled because two owners would discard the same handle twice.
    ~Archive() { zip_discard(m_zip); }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool Has(const std::string& name) const { return zip_name_locate(m_zip, name.c_str(), 0) >= 0; }

    // Reads and parses one member; fails naming the member when it is missing or not XML.
    void Xml(const std::string& name, pugi::xml_document& document) const
    {
        const zip_int64_t index = zip_name_locate(m_zip, name.c_str(), 0);
        zip_stat_t stat;
        if (index < 0 || zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw InputError(m_path + ": the spreadsheet has no " + name + "; save it again as .xlsx or .ods");
        // The unpacked size is checked before the buffer is allocated, so a small archive that
        // declares a huge member is refused without claiming the memory.
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kLargestPart)
            throw InputError(m_path + ": " + name + " is larger than 256 MB, too large for a schedule");
        std::string text(static_cast<size_t>(stat.size), '\0');
        zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
        zip_int64_t got = file ? zip_fread(file, text.data(), text.size()) : -1;
        if (file)
            zip_fclose(file);
        // A short read counts as damage too; otherwise the rest of the buffer would reach the
        // parser as zero bytes.
        if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size)
            throw InputError(m_path + ": " + name + " cannot be unpacked; the file is damaged");
        // The default options leave out the XML declaration, comments and processing instructions,
        // so first_child() of the document is the root element, as the readers below assume.
        // load_buffer copies the text, so the local string may go.
        pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!parsed)
            throw InputError(m_path + ": " + name + " is not well-formed XML (" + parsed.description() +
                             " at byte " + std::to_string(parsed.offset) + "); the file is damaged");
    }

private:
    std::string m_path;
    zip_t* m_zip = nullptr;
};

[[noreturn]] void NoSuchSheet(const std::string& path, const std::string& wanted, const std::vector<std::string>& names)
{
    // Handled apart, because the message below would otherwise end in an empty list of sheets.
    if (names.empty())
        throw InputError(path + ": the spreadsheet has no sheet");
    std::string list;
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + Printable(names[i]);
    throw InputError(path + ": no sheet " + Quoted(wanted) + "; the sheets are " + list);
}

// Puts a cell in its row, in its column; empty cells only make room.
void Place(TableRow& row, int column, TableCell cell)
{
    // Columns count from 1 while the vector counts from 0. The row only grows, and columns that
    // were skipped are left as empty cells, so a value in column 3 of a new row makes three cells.
    if (static_cast<int>(row.cells.size()) < column)
        row.cells.resize(static_cast<size_t>(column));
    row.cells[static_cast<size_t>(column - 1)] = std::move(cell);
}

// A formula without a stored result is not empty: it keeps its place and its row, so that the
// missing result is not lost.
bool Empty(const TableCell& cell) { return !cell.isNumber && !cell.noResult && cell.text.empty(); }

void Finish(InputTable& table, TableRow row)
{
    // Only trailing cells are cut; empty ones in the middle hold later values in their columns. A
    // row left with nothing is dropped, and the line numbers of the others do not change.
    while (!row.cells.empty() && Empty(row.cells.back()))
        row.cells.pop_back();
    if (!row.cells.empty())
        table.rows.push_back(std::move(row));
}

TableCell NumberCell(const std::string& stored, const Location& where)
{
    TableCell cell;
    const char* first = stored.data();
    const char* last = first + stored.size();
    // from_chars style parsing takes no leading plus sign, so it is stepped over first.
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    auto result = dxf::RealFromChars(first, last, value);
    // The whole text has to be used up: "12x" stops before the x and fails, as does an empty text.
    if (result.ec != std::errc() || result.ptr != last)
        Fail(where, "the number is stored as " + Quoted(stored) + ", which is not a number; the file is damaged");
    cell.isNumber = true;
    cell.number = value;
    // The text is made from the value and not taken from the file, so messages show a tidy form
    // while number keeps full precision.
    cell.text = Shown(value);
    return cell;
}

// ---- Office Open XML ----

// A cell reference such as "C7": column 3, row 7.
bool ParseReference(const char* reference, int& column, int& row)
{
    column = 0;
    row = 0;
    const char* p = reference;
    for (; *p >= 'A' && *p <= 'Z'; ++p)
        column = column * 26 + (*p - 'A' + 1);
    for (; *p >= '0' && *p <= '9'; ++p)
        row = row * 10 + (*p - '0');
    // Nothing may follow the digits, and both parts must be present: "C" leaves row at 0 and "7"
    // leaves column at 0. Small letters and $ signs are refused. The outputs are overwritten even
    // when the result is false.
    return *p == 0 && column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow;
}

// The text of a string item: its own t, or the t of each run; phonetic runs are not the text.
std::string RunText(const pugi::xml_node& item)
{
    std::string text;
    for (pugi::xml_node part : item.children()) {
        if (Is(part, "t"))
            text += part.text().get();
        else if (Is(part, "r"))
            text += Child(part, "t").text().get();
    }
    return text;
}

// Follows the chain from the sheet's name to its relationship id in workbook.xml, from the id to a
// target in the relations part, and from the target to the sheet's own XML. Cells of type "s" hold
// only an index, so the shared texts are loaded before the rows.
InputTable ReadXlsx(const Archive& archive, const std::string& path, const std::string& wanted)
{
    pugi::xml_document workbook, relations;
    archive.Xml("xl/workbook.xml", workbook);
    archive.Xml("xl/_rels/workbook.xml.rels", relations);
    std::vector<std::string> names;
    std::string chosen, id;
    for (pugi::xml_node sheet : Child(workbook.first_child(), "sheets").children()) {
        if (!Is(sheet, "sheet"))
            continue;
        const std::string name = Attribute(sheet, "name").value();
        // Every name is collected, even after a sheet is chosen, because NoSuchSheet lists them
        // all.
        names.push_back(name);
        const bool hidden = std::strcmp(Attribute(sheet, "state").value(), "") != 0 &&
                            std::strcmp(Attribute(sheet, "state").value(), "visible") != 0;
        // Without a name the first visible sheet is taken; a sheet asked for by name may be
        // hidden. An empty id means nothing has been chosen yet, so the first match stays.
        if (id.empty() && (wanted.empty() ? !hidden : name == wanted)) {
            chosen = name;
            id = Attribute(sheet, "id").value();
        }
    }
    if (id.empty())
        NoSuchSheet(path, wanted, names);
    std::string target;
    for (pugi::xml_node relation : relations.first_child().children())
        if (Is(relation, "Relationship") && id == Attribute(relation, "Id").value())
            target = Attribute(relation, "Target").value();
    if (target.empty())
        throw InputError(path + ": the sheet " + Quoted(chosen) + " has no part of its own; the file is damaged");
    // A target is relative to the xl folder unless it starts with a slash. "worksheets/sheet1.xml"
    // and "/xl/worksheets/sheet1.xml" both become "xl/worksheets/sheet1.xml".
    target = target[0] == '/' ? target.substr(1) : "xl/" + target;

    std::vector<std::string> shared;
    // The part is optional: a workbook may hold only numbers or inline texts, and then the list
    // stays empty.
    if (archive.Has("xl/sharedStrings.xml")) {
        pugi::xml_document strings;
        archive.Xml("xl/sharedStrings.xml", strings);
        for (pugi::xml_node item : strings.first_child().children())
            if (Is(item, "si"))
                shared.push_back(RunText(item));
    }

    pugi::xml_document sheet;
    archive.Xml(target, sheet);
    InputTable table;
    table.path = path;
    table.sheet = chosen;
    table.decimalComma = true;
    int lastRow = 0;
    for (pugi::xml_node rowNode : Child(sheet.first_child(), "sheetData").children()) {
        if (!Is(rowNode, "row"))
            continue;
        TableRow row;
        // A row without a number follows the one before it, so after row 3 it is row 4. Numbers
        // must rise strictly, which rules out duplicates, while gaps are fine.
        row.line = Attribute(rowNode, "r").as_int(lastRow + 1);
        if (row.line <= lastRow || row.line > kLastRow)
            throw InputError(path + ": the rows of sheet " + Quoted(chosen) + " are out of order; the file is damaged");
        lastRow = row.line;
        int lastColumn = 0;
        for (pugi::xml_node c : rowNode.children()) {
            if (!Is(c, "c"))
                continue;
            // A cell without a reference stands right after the previous one. With a reference it
            // must lie in this row and to the right of the last cell, so no cell can overwrite
            // another.
            int column = lastColumn + 1, cellRow = row.line;
            if (pugi::xml_attribute reference = Attribute(c, "r"))
                if (!ParseReference(reference.value(), column, cellRow) || cellRow != row.line || column <= lastColumn)
                    throw InputError(path + ": sheet " + Quoted(chosen) + " has a cell " + Quoted(reference.value()) +
                                     " out of its place; the file is damaged");
            lastColumn = column;
            const Location where{path, row.line, column, "", chosen};
            const std::string type = Attribute(c, "t").value();
            const pugi::xml_node value = Child(c, "v");
            TableCell cell;
            // Tested first because an inline text sits in the is element and has no v, so the next
            // branch would take it for a cell without a value.
            if (type == "inlineStr") {
                cell.text = RunText(Child(c, "is"));
            } else if (!value || !*value.text().get()) {
                // An f element without a value is a formula whose result was not stored; a cell
                // with neither is simply blank.
                cell.noResult = static_cast<bool>(Child(c, "f"));
            } else if (type == "s") {
                const unsigned long index = value.text().as_ullong(~0ull);
                // Indices count from 0, so with three shared texts 0 to 2 are valid and 3 fails
                // here.
                if (index >= shared.size())
                    Fail(where, "the cell points to a text the file does not hold; the file is damaged");
                cell.text = shared[index];
            } else if (type == "str" || type == "e" || type == "d") {
                // Formula texts, error values such as #N/A and ISO dates are kept as the text
                // stored in the file.
                cell.text = value.text().get();
            } else if (type == "b") {
                cell.text = std::strcmp(value.text().get(), "1") == 0 ? "TRUE" : "FALSE";
            } else {
                // Reached for a type of "n" and for no type at all, which by the format's default
                // also means a number.
                cell = NumberCell(value.text().get(), where);
            }
            Place(row, column, std::move(cell));
        }
        Finish(table, std::move(row));
    }
    return table;
}

// ---- OpenDocument ----

void AppendParagraph(const pugi::xml_node& node, std::string& text)
{
    // Walks into spans, links and other nested elements, adding their text in document order. Runs
    // of blanks are stored as an element with a count, so one with c=3 adds three blanks and one
    // without a count adds one. Comments attached to the text are skipped.
    for (pugi::xml_node part : node.children()) {
        if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata)
            text += part.value();
        else if (Is(part, "s"))
            text.append(static_cast<size_t>(std::max(1, Attribute(part, "c").as_int(1))), ' ');
        else if (Is(part, "tab") || Is(part, "line-break"))
            text += Is(part, "tab") ? ' ' : '\n';
        else if (!Is(part, "annotation"))
            AppendParagraph(part, text);
    }
}

TableCell OdsCell(const pugi::xml_node& node, const Location& where)
{
    const std::string type = Attribute(node, "value-type").value();
    // For these types the exact number is in the value attribute, while the paragraph holds only
    // the formatted display: a cell showing 50% stores 0.5. All other types, dates and booleans
    // included, are read as displayed.
    if (type == "float" || type == "percentage" || type == "currency")
        return NumberCell(Attribute(node, "value").value(), where);
    TableCell cell;
    bool first = true;
    for (pugi::xml_node p : node.children()) {
        if (!Is(p, "p"))
            continue;
        // Several paragraphs in one cell are joined by line breaks, with none before the first.
        if (!first)
            cell.text += '\n';
        first = false;
        AppendParagraph(p, cell.text);
    }
    return cell;
}

// Walks the rows of one table and adds those with values to it. The format gives rows no numbers,
// so m_nextRow counts them across all nested groups, and each row element has to be visited in
// document order.
class OdsReader
{
public:
    explicit OdsReader(InputTable& table) : m_table(table) {}

    void Rows(const pugi::xml_node& parent)
    {
        for (pugi::xml_node node : parent.children()) {
            if (Is(node, "table-row"))
                Row(node);
            else if (Is(node, "table-header-rows") || Is(node, "table-row-group") || Is(node, "table-rows"))
                Rows(node);
        }
    }

private:
    void Row(const pugi::xml_node& node)
    {
        const int repeated = std::max(1, Attribute(node, "number-rows-repeated").as_int(1));
        TableRow row;
        row.line = m_nextRow;
        int column = 1;
        for (pugi::xml_node c : node.children()) {
            // Cells covered by a merged one still take up a column; skipping them would shift
            // everything to their right.
            if (!Is(c, "table-cell") && !Is(c, "covered-table-cell"))
                continue;
            const int times = std::max(1, Attribute(c, "number-columns-repeated").as_int(1));
            TableCell cell = OdsCell(c, Location{m_table.path, m_nextRow, column, "", m_table.sheet});
            // An empty cell is not placed, however often it repeats, but the column still moves on
            // below.
            if (!Empty(cell))
                for (int k = 0; k < times && column + k <= kLastColumn; ++k)
                    Place(row, column + k, cell);
            // A count beyond the sheet's width moves the position just past the last column, so
            // the cells that follow are no longer placed.
            column = times > kLastColumn ? kLastColumn + 1 : column + times;
        }
        while (!row.cells.empty() && Empty(row.cells.back()))
            row.cells.pop_back();
        // Empty rows come repeated by the million at the end of a sheet; rows with values are real rows.
        if (!row.cells.empty()) {
            if (static_cast<long>(m_nextRow) + repeated - 1 > kLastRow)
                throw InputError(m_table.path + ": sheet " + Quoted(m_table.sheet) + " has more than " +
                                 std::to_string(kLastRow) + " rows");
            for (int k = 0; k < repeated; ++k) {
                row.line = m_nextRow + k;
                m_table.rows.push_back(row);
            }
        }
        // Runs for empty rows too, which keeps later line numbers right. The position stops at
        // 1048577, one past the last row: filler of 1048565 rows from row 12 ends exactly there,
        // and a row with a value after it fails the check above.
        m_nextRow = static_cast<int>(std::min<long>(static_cast<long>(m_nextRow) + repeated, kLastRow + 1));
    }

    InputTable& m_table;
    int m_nextRow = 1;
};

InputTable ReadOds(const Archive& archive, const std::string& path, const std::string& wanted)
{
    pugi::xml_document content;
    archive.Xml("content.xml", content);
    // If one of these elements is missing the result is a null node, the loop finds no table, and
    // NoSuchSheet reports that the spreadsheet has no sheet.
    const pugi::xml_node spreadsheet = Child(Child(content.first_child(), "body"), "spreadsheet");
    std::vector<std::string> names;
    pugi::xml_node chosen;
    for (pugi::xml_node sheet : spreadsheet.children()) {
        if (!Is(sheet, "table"))
            continue;
        const std::string name = Attribute(sheet, "name").value();
        names.push_back(name);
        // Without a name the first table is taken. The loop goes on after a match so that names is
        // complete for the message.
        if (!chosen && (wanted.empty() || name == wanted))
            chosen = sheet;
    }
    if (!chosen)
        NoSuchSheet(path, wanted, names);
    InputTable table;
    table.path = path;
    table.sheet = Attribute(chosen, "name").value();
    table.decimalComma = true;
    // The path and sheet name must be set before this call, because the reader copies them from
    // the table into the location of each cell.
    OdsReader(table).Rows(chosen);
    return table;
}

}  // namespace

// These four bytes open the first entry of a zip file. Shorter input compares unequal and gives
// false, and so does an archive without entries, which begins with a different signature.
bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

// Expects bytes that passed IsZipArchive; others fail when the Archive is built. An empty sheet
// name leaves the choice to the reader of the format.
InputTable ReadSpreadsheet(const std::string& path, const std::string& bytes, const std::string& sheet)
{
    Archive archive(path, bytes);
    if (archive.Has("xl/workbook.xml"))
        return ReadXlsx(archive, path, sheet);
    if (archive.Has("content.xml"))
        return ReadOds(archive, path, sheet);
    throw InputError(path + ": a zip archive, but neither a .xlsx nor an .ods spreadsheet; save the list as one "
                            "of them, or as CSV");
}

}  // namespace dxfsheet
