/*
 * Reads the sheets of a zipped workbook, Office Open XML or OpenDocument, into an InputTable.
 * ReadSpreadsheet picks the format by the members the archive holds and hands over to ReadXlsx or
 * ReadOds. Both list the sheets, let SheetsToRead choose, and read each chosen one through a
 * SheetBuilder: hidden columns first, then the rows in ascending order, and ApplyMerges last.
 * ReadXml adds each part to one count of nodes, and one WorkbookCount goes through all sheets
 * read, so these limits hold for the workbook as a whole.
 */
#include "Spreadsheet.h"

#include "SheetBuilder.h"
#include "Zip.h"

#include "platform/DXFChars.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>

namespace dxfsheet {

namespace {

// Elements and attributes of the XML parts of one workbook together, counted as their '<' and '=': a
// parsed node takes some 64 bytes, so this keeps a parsed part near 256 MB at most, and the parts read
// one after another cost no more; a sheet of 60,000 rows of ten columns has fewer.
constexpr size_t kMostNodes = 4000000;

// Names are compared without their namespace prefix: writers choose prefixes freely.
const char* LocalName(const char* name)
{
    // "office:value-type" gives "value-type"; a name without a prefix comes back as it is. The
    // result points into the given name.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// A null node is no element, so callers need not test for one first.
bool Is(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), local) == 0;
}

// Takes the first direct child of the name. The null node returned when there is none has no
// children and no text, so lookups can be chained without a test at each step.
pugi::xml_node Child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node child : node.children())
        if (Is(child, local))
            return child;
    return {};
}

// A null attribute, returned when there is none of the name, reads as an empty string or as false,
// which the callers use as the default.
pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(LocalName(a.name()), local) == 0)
            return a;
    return {};
}

// A count attribute (repeated, spanned): digits only, 1 when absent, held below 2^31 so that sums of
// them stay in a long long.
long long CountOf(const pugi::xml_node& node, const char* local)
{
    // An absent attribute reads as empty text, which skips the loop and leaves n at 0, raised to 1
    // on return; a written "0" ends the same way.
    const char* text = Attribute(node, local).value();
    long long n = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9')
            return 1;
        // Capped at each digit, n * 10 cannot overflow however many digits the file writes.
        n = std::min<long long>(n * 10 + (*p - '0'), 1LL << 31);
    }
    return std::max<long long>(n, 1);
}

// Visits the elements and texts under root that are no containers, in the order of the file, going into
// containers without recursion: a file may nest them as deep as it likes.
template <typename IsContainer, typename Visit>
void Walk(const pugi::xml_node& root, IsContainer isContainer, Visit visit)
{
    for (pugi::xml_node node = root.first_child(); node;) {
        if (isContainer(node)) {
            // A container without children is neither entered nor visited; the walk just steps
            // past it.
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
        } else {
            visit(node);
        }
        // After the last child the way leads up until a node has a next sibling. The climb stops
        // at root, whose own siblings lie outside the walk: for a table they would be the sheets
        // after it.
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node == root)
            break;
        node = node.next_sibling();
    }
}

// What the XML parser found wrong: its own English, and our Polish words for it.
Argument XmlFault(const pugi::xml_parse_result& parsed)
{
    // A hex escape takes in every hex digit after it, so a letter from a to f that follows one is
    // written as an escape too: \x63 is c, \x64 is d.
    static const struct
    {
        pugi::xml_parse_status status;
        const char* polish;
    } kPolish[] = {
        {pugi::status_out_of_memory, "brak pami\xC4\x99\x63i"},
        {pugi::status_internal_error, "b\xC5\x82\xC4\x85\x64 wewn\xC4\x99trzny parsera"},
        {pugi::status_unrecognized_tag, "nierozpoznany znacznik"},
        {pugi::status_bad_pi, "b\xC5\x82\xC4\x85\x64 w deklaracji lub instrukcji przetwarzania"},
        {pugi::status_bad_comment, "b\xC5\x82\xC4\x85\x64 w komentarzu"},
        {pugi::status_bad_cdata, "b\xC5\x82\xC4\x85\x64 w sekcji CDATA"},
        {pugi::status_bad_doctype, "b\xC5\x82\xC4\x85\x64 w deklaracji typu dokumentu"},
        {pugi::status_bad_pcdata, "b\xC5\x82\xC4\x85\x64 w tek\xC5\x9B\x63ie"},
        {pugi::status_bad_start_element, "b\xC5\x82\xC4\x85\x64 w znaczniku otwieraj\xC4\x85\x63ym"},
        {pugi::status_bad_attribute, "b\xC5\x82\xC4\x85\x64 w atrybucie"},
        {pugi::status_bad_end_element, "b\xC5\x82\xC4\x85\x64 w znaczniku zamykaj\xC4\x85\x63ym"},
        {pugi::status_end_element_mismatch, "znacznik zamykaj\xC4\x85\x63y nie pasuje do otwieraj\xC4\x85\x63\x65go"},
        {pugi::status_no_document_element, "dokument bez elementu"},
    };
    for (const auto& p : kPolish)
        if (p.status == parsed.status)
            return Argument(parsed.description(), p.polish);
    // A status not in the table gives the parser's English for both languages.
    return Argument(parsed.description(), parsed.description());
}

// Reads and parses one member; fails naming the member when it is missing or not XML, or when it would
// take the nodes of the workbook's parts past their limit (nodes: those of the parts read before it).
void ReadXml(const ZipArchive& archive, const std::string& name, size_t& nodes, std::string& text,
             pugi::xml_document& document)
{
    // The document is parsed in place and its nodes point into text, so the caller must keep text
    // unchanged while it uses the document. Callers declare text first, so that it is destroyed
    // last.
    text = archive.Read(name);
    // Counted before the parse, so that a part past the limit fails before memory is taken for its
    // nodes. An element with one attribute and a closing tag counts 3: two '<' and one '='.
    size_t own = 0;
    for (size_t at = 0; (at = text.find_first_of("<=", at)) != std::string::npos; ++at)
        ++own;
    if (own > kMostNodes)
        Fail(Location(archive.Path()), MessageId::XmlTooManyNodes, {name, std::to_string(kMostNodes)});
    nodes += own;
    if (nodes > kMostNodes)
        Fail(Location(archive.Path()), MessageId::XmlTooManyNodesSoFar, {name, std::to_string(kMostNodes)});
    // With parse_default the XML declaration, comments and processing instructions stay out of the
    // tree, so callers can take the document's first child as its root element.
    pugi::xml_parse_result parsed =
        document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        Fail(Location(archive.Path()), MessageId::XmlNotWellFormed,
             {name, XmlFault(parsed), std::to_string(parsed.offset)});
}

// ---- Office Open XML ----

// A cell reference such as "C7": column 3, row 7; false for one out of a sheet's bounds.
bool ParseReference(const char* reference, int& column, int& row)
{
    // Letters are digits of base 26 with A as 1: "AB" gives 1, then 1 * 26 + 2 = 28, and "XFD"
    // gives 16384, the last column. The caps stand one past each limit, so a long reference cannot
    // overflow and still fails the bounds test.
    long long c = 0, r = 0;
    const char* p = reference;
    for (; *p >= 'A' && *p <= 'Z'; ++p)
        c = std::min<long long>(c * 26 + (*p - 'A' + 1), kLastColumn + 1);
    for (; *p >= '0' && *p <= '9'; ++p)
        r = std::min<long long>(r * 10 + (*p - '0'), kLastRow + 1);
    column = static_cast<int>(c);
    row = static_cast<int>(r);
    // A missing letter or digit part leaves 0 and fails; so do small letters, a "$" and anything
    // after the row number.
    return *p == 0 && column >= 1 && column <= kLastColumn && row >= 1 && row <= kLastRow;
}

// "B2:C5" as the merge it names.
bool ParseRange(const std::string& range, Merge& merge)
{
    const size_t colon = range.find(':');
    if (colon == std::string::npos)
        return false;
    // The corners must run from top left to bottom right: "C5:B2" is no range.
    return ParseReference(range.substr(0, colon).c_str(), merge.column, merge.row) &&
           ParseReference(range.substr(colon + 1).c_str(), merge.lastColumn, merge.lastRow) &&
           merge.lastColumn >= merge.column && merge.lastRow >= merge.row;
}

// The text of a string item: its own t, or the t of each run; phonetic runs are not the text.
std::string RunText(const pugi::xml_node& item)
{
    // The t and r parts are joined in file order with nothing between them: runs "B" and "500"
    // give "B500".
    std::string text;
    for (pugi::xml_node part : item.children()) {
        if (Is(part, "t"))
            text += part.text().get();
        else if (Is(part, "r"))
            text += Child(part, "t").text().get();
    }
    return text;
}

// An index: digits only, so that "-1" or "0.5" is no index.
bool ParseIndex(const char* text, size_t& index)
{
    const char* last = text + std::strlen(text);
    // Reading into an unsigned type takes no minus sign, and a number too large is reported in ec.
    auto result = std::from_chars(text, last, index);
    return text != last && result.ec == std::errc() && result.ptr == last;
}

// Reads one worksheet part into the given sheet. Hidden columns must all be known before the first
// Place, because the builder sorts and joins them once, at the first run. Merges are only
// collected until ApplyMerges, which needs every row in place. The parsed tree allows this order
// whatever order the part has.
void ReadXlsxSheet(const ZipArchive& archive, const std::string& part, size_t& nodes,
                   const std::vector<std::string>& shared, WorkbookCount& count, TableSheet& into)
{
    const std::string& path = archive.Path();
    std::string text;
    pugi::xml_document document;
    ReadXml(archive, part, nodes, text, document);
    const pugi::xml_node worksheet = document.first_child();
    SheetBuilder sheet(path, into, &count);
    // One col element covers a range: min 3 and max 5 hide columns 3 to 5.
    for (pugi::xml_node col : Child(worksheet, "cols").children())
        if (Is(col, "col") && Attribute(col, "hidden").as_bool())
            sheet.HideColumns(CountOf(col, "min"), CountOf(col, "max"));
    for (pugi::xml_node mergeNode : Child(worksheet, "mergeCells").children()) {
        Merge merge{};
        if (Is(mergeNode, "mergeCell") && ParseRange(Attribute(mergeNode, "ref").value(), merge))
            sheet.AddMerge(merge);
    }
    int lastRow = 0;
    for (pugi::xml_node rowNode : Child(worksheet, "sheetData").children()) {
        if (!Is(rowNode, "row"))
            continue;
        SheetRow row;
        row.line = lastRow + 1;
        if (pugi::xml_attribute r = Attribute(rowNode, "r")) {
            size_t line = 0;
            // A row number that is no index or lies past the last row becomes 0, which the test
            // below always refuses.
            row.line = ParseIndex(r.value(), line) && line <= static_cast<size_t>(kLastRow) ? static_cast<int>(line) : 0;
        }
        // Lines must strictly ascend, as ApplyMerges finds rows by a binary search on them; a line
        // given twice fails as well.
        if (row.line <= lastRow)
            Fail(Location(path), MessageId::RowsOutOfOrder, {Quoted(into.name)});
        lastRow = row.line;
        int lastColumn = 0;
        for (pugi::xml_node c : rowNode.children()) {
            if (!Is(c, "c"))
                continue;
            // A cell without a reference stands right after the one before it: column 4 after C7.
            // A cell with one must name this row and a column past the last, so the runs come in
            // column order, apart.
            int column = lastColumn + 1, cellRow = row.line;
            if (pugi::xml_attribute reference = Attribute(c, "r"))
                if (!ParseReference(reference.value(), column, cellRow) || cellRow != row.line || column <= lastColumn)
                    Fail(Location(path), MessageId::CellOutOfPlace, {Quoted(into.name), Quoted(reference.value())});
            // Concerns cells without a reference; ParseReference has already kept the others
            // within the sheet.
            if (column > kLastColumn)
                Fail(Location(path), MessageId::CellBeyondLastColumn, {Quoted(into.name)});
            lastColumn = column;
            const Location where = sheet.At(row.line, column);
            const std::string type = Attribute(c, "t").value();
            const pugi::xml_node value = Child(c, "v");
            TableCell cell;
            if (type == "inlineStr") {
                cell.text = RunText(Child(c, "is"));
            } else if (!value || !*value.text().get()) {
                // An absent or empty v is caught before the types below, so none of them tries to
                // read empty text as an index or a number. Only a formula is marked as lacking its
                // result.
                cell.noResult = static_cast<bool>(Child(c, "f"));
            } else if (type == "s") {
                // The value is a place among the shared strings, counted from 0: with three
                // strings, 0 to 2 are taken and 3 fails.
                size_t index = 0;
                if (!ParseIndex(value.text().get(), index) || index >= shared.size())
                    Fail(where, MessageId::SharedTextMissing);
                cell.text = shared[index];
            } else if (type == "e") {
                cell.text = value.text().get();
                cell.error = true;
            } else if (type == "str" || type == "d") {
                // Formula texts and dates of type d stand in the cell itself and stay text; no
                // date becomes a number here.
                cell.text = value.text().get();
            } else if (type == "b") {
                cell.text = std::strcmp(value.text().get(), "1") == 0 ? "TRUE" : "FALSE";
            } else {
                // An absent type, n, and any type not named above come here, so a cell of an
                // unknown type fails unless its value is a number.
                cell = NumberCell(value.text().get(), where);
            }
            if (cell.text.size() > kLongestText)
                Fail(where, MessageId::TextTooLong, {std::to_string(kLongestText)});
            sheet.Place(row, column, 1, cell);
        }
        // Finish keeps the row only when it has runs: one whose values all lie in hidden columns
        // is dropped like an empty one.
        sheet.Finish(std::move(row));
    }
    sheet.ApplyMerges();
}

// Follows the workbook from part to part: xl/workbook.xml gives each sheet's name and relation id,
// the relations turn the id into a member's path, and the shared strings are loaded before the
// sheets whose cells point into them.
InputTable ReadXlsx(const ZipArchive& archive, const std::string& wanted)
{
    const std::string& path = archive.Path();
    size_t nodes = 0;
    // Each part is let go once read, so that no more than one is held parsed at a time.
    struct Listed
    {
        std::string name, id, target;
        bool hidden;
    };
    std::vector<Listed> listed;
    std::vector<std::string> names;
    {
        std::string text;
        pugi::xml_document workbook;
        ReadXml(archive, "xl/workbook.xml", nodes, text, workbook);
        for (pugi::xml_node sheet : Child(workbook.first_child(), "sheets").children()) {
            if (!Is(sheet, "sheet"))
                continue;
            if (listed.size() == kMostSheets)
                TooManySheets(path);
            // Both "hidden" and "veryHidden" count as hidden; an absent state reads as empty and
            // means visible.
            const char* state = Attribute(sheet, "state").value();
            // The id is the r:id attribute without its prefix; sheetId has another local name and
            // is not mistaken for it.
            listed.push_back({Attribute(sheet, "name").value(), Attribute(sheet, "id").value(), "",
                              *state && std::strcmp(state, "visible") != 0});
            names.push_back(listed.back().name);
        }
    }
    // The places returned index listed as well, since both lists grow together. Choosing here
    // makes a wrong sheet name fail before the other parts are read.
    const std::vector<size_t> toRead = SheetsToRead(path, wanted, names);
    {
        std::string text;
        pugi::xml_document relations;
        ReadXml(archive, "xl/_rels/workbook.xml.rels", nodes, text, relations);
        // Several sheets may carry the same id, and each of them must get the target, hence a
        // multimap.
        std::multimap<std::string, size_t> byId;  // the sheets to read; the last relation of an id holds
        for (size_t i : toRead)
            byId.emplace(listed[i].id, i);
        for (pugi::xml_node relation : relations.first_child().children())
            if (Is(relation, "Relationship")) {
                const auto sheets = byId.equal_range(Attribute(relation, "Id").value());
                for (auto s = sheets.first; s != sheets.second; ++s)
                    listed[s->second].target = Attribute(relation, "Target").value();
            }
    }

    std::vector<std::string> shared;
    // A workbook may come without this part; the list is then empty, and a cell that points into
    // it fails.
    if (archive.Has("xl/sharedStrings.xml")) {
        std::string stringsText;
        pugi::xml_document strings;
        ReadXml(archive, "xl/sharedStrings.xml", nodes, stringsText, strings);
        // Every si takes a place, even with an empty text, or the indexes of those after it would
        // shift.
        for (pugi::xml_node item : strings.first_child().children())
            if (Is(item, "si"))
                shared.push_back(RunText(item));
    }

    InputTable table = WorkbookTable(path, wanted);
    WorkbookCount count;
    for (size_t i : toRead) {
        const Listed& l = listed[i];
        if (l.target.empty())
            Fail(Location(path), MessageId::SheetWithoutPart, {Quoted(l.name)});
        // A target starting with a slash counts from the archive's root, any other from xl:
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" name the same member.
        const std::string target = l.target[0] == '/' ? l.target.substr(1) : "xl/" + l.target;
        table.sheets.push_back(TableSheet{l.name, l.hidden, {}});
        // The reference to the last sheet holds during the call, as nothing is added to the
        // table's sheets meanwhile.
        ReadXlsxSheet(archive, target, nodes, shared, count, table.sheets.back());
    }
    return table;
}

// ---- OpenDocument ----

// The text of a cell's paragraphs; spans and links nest, spaces come counted.
std::string OdsText(const pugi::xml_node& cell, const Location& where)
{
    std::string text;
    auto tooLong = [&] {
        Fail(where, MessageId::TextTooLong, {std::to_string(kLongestText)});
    };
    // A flag, not an empty text, tells the first paragraph, so an empty first paragraph still
    // leaves its line break before the second.
    bool first = true;
    for (pugi::xml_node p : cell.children()) {
        if (!Is(p, "p"))
            continue;
        if (!first)
            text += '\n';
        first = false;
        Walk(
            p,
            [](const pugi::xml_node& n) {
                // All elements are searched for text except those that stand for characters, and
                // annotations. An annotation is visited as a whole and matches no branch below,
                // which keeps a note's words out of the cell.
                return n.type() == pugi::node_element && !Is(n, "s") && !Is(n, "tab") && !Is(n, "line-break") &&
                       !Is(n, "annotation");
            },
            [&](const pugi::xml_node& n) {
                // The count of an s element is cut to one past the longest text: a claim of
                // millions of spaces then appends 32768 at most and still fails the length test
                // below.
                if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
                    text += n.value();
                else if (Is(n, "s"))
                    text.append(static_cast<size_t>(std::min<long long>(CountOf(n, "c"), kLongestText + 1)), ' ');
                else if (Is(n, "tab"))
                    text += ' ';
                else if (Is(n, "line-break"))
                    text += '\n';
                if (text.size() > kLongestText)
                    tooLong();
            });
    }
    return text;
}

TableCell OdsCell(const pugi::xml_node& node, const Location& where)
{
    // The value type may stand twice under different prefixes. An error in either one counts,
    // while otherwise the first that is not empty decides: "string" followed by "error" makes an
    // error cell.
    bool error = false;
    std::string type;
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(LocalName(a.name()), "value-type") == 0) {
            error = error || std::strcmp(a.value(), "error") == 0;
            if (type.empty())
                type = a.value();
        }
    // The number comes from the value attribute, not from the text shown: a cell showing 15% gives
    // 0.15. Dates, times and booleans go on to the text shown.
    if (!error && (type == "float" || type == "percentage" || type == "currency"))
        return NumberCell(Attribute(node, "value").value(), where);
    TableCell cell;
    cell.text = OdsText(node, where);
    // An error text counts only in a formula's cell; "#N/A" typed in by hand stays plain text.
    cell.error = error || (Attribute(node, "formula") && IsErrorText(cell.text));
    return cell;
}

// Header rows and groups only wrap rows. As containers they let Walk deliver the rows in sheet
// order, however deep the groups nest.
bool IsRowContainer(const pugi::xml_node& n)
{
    return Is(n, "table-header-rows") || Is(n, "table-row-group") || Is(n, "table-rows");
}

// The same for columns: one missed inside a group would shift the numbers of all columns after it.
bool IsColumnContainer(const pugi::xml_node& n)
{
    return Is(n, "table-header-columns") || Is(n, "table-column-group") || Is(n, "table-columns");
}

// Reads one table into the given sheet. Columns, rows and cells are placed by counting, not by a
// written position, so each must move its counter on by its repeat count even when nothing in it
// is kept.
void ReadOdsSheet(const std::string& path, const pugi::xml_node& table, WorkbookCount& count, TableSheet& into)
{
    SheetBuilder sheet(path, into, &count);
    long long column = 1;
    Walk(table, IsColumnContainer, [&](const pugi::xml_node& n) {
        if (!Is(n, "table-column"))
            return;
        const long long times = CountOf(n, "number-columns-repeated");
        // A plain column repeated 3 times and then a collapsed one repeated twice hide columns 4
        // and 5.
        if (std::strcmp(Attribute(n, "visibility").value(), "collapse") == 0)
            sheet.HideColumns(column, column + times - 1);
        column += times;
    });
    long long nextRow = 1;
    // Starts only when all columns are walked, since the builder settles its hidden ranges at the
    // first run placed.
    Walk(table, IsRowContainer, [&](const pugi::xml_node& rowNode) {
        if (!Is(rowNode, "table-row"))
            return;
        const long long repeated = CountOf(rowNode, "number-rows-repeated");
        if (nextRow <= kLastRow) {
            SheetRow row;
            row.line = static_cast<int>(nextRow);
            // Cut at the sheet's end: a row at 1048570 repeated 1000 times keeps 7.
            row.repeat = static_cast<int>(std::min<long long>(repeated, kLastRow - nextRow + 1));
            long long at = 1;
            for (pugi::xml_node c : rowNode.children()) {
                // A covered cell lies under a span; it takes up its columns, but its content is
                // not read, as the merge fills them.
                const bool covered = Is(c, "covered-table-cell");
                if (!Is(c, "table-cell") && !covered)
                    continue;
                const long long times = CountOf(c, "number-columns-repeated");
                // Empty cells come repeated to the sheet's last column; only a value there is read.
                if (!covered) {
                    const TableCell cell = OdsCell(c, sheet.At(row.line, at));
                    sheet.Place(row, at, times, cell);
                    // A cell in row 2, column 3, spanning 2 rows and 3 columns merges rows 2 to 3
                    // and columns 3 to 5. A span over an empty cell has no value to copy and is
                    // not recorded.
                    const long long rows = CountOf(c, "number-rows-spanned"), columns = CountOf(c, "number-columns-spanned");
                    if ((rows > 1 || columns > 1) && HasValue(cell))
                        sheet.AddMerge(Merge{row.line, static_cast<int>(at),
                                             static_cast<int>(std::min<long long>(nextRow + rows - 1, kLastRow)),
                                             static_cast<int>(std::min<long long>(at + columns - 1, kLastColumn))});
                }
                // Held one past the last column, where a further value makes Place fail and empty
                // cells do no harm.
                at = std::min<long long>(at + times, kLastColumn + 1);
            }
            // The full count is tested here because row.repeat was already cut, so Finish would
            // not notice. Empty rows may run past the end, as fillers do.
            if (!row.runs.empty() && nextRow + repeated - 1 > kLastRow)
                Fail(Location(path), MessageId::SheetTooManyRows, {Quoted(into.name), std::to_string(kLastRow)});
            sheet.Finish(std::move(row));
        }
        nextRow += repeated;
    });
    // Only now are all the rows in that a merge may reach down to.
    sheet.ApplyMerges();
}

// The names of the table styles that hide a sheet.
std::set<std::string> HidingStyles(const pugi::xml_node& content)
{
    // A table does not say itself that it is hidden: it names a style, whose table-properties
    // carry the display flag. Styles of other families are passed over, as they may share the
    // name.
    std::set<std::string> hiding;
    for (pugi::xml_node style : Child(content, "automatic-styles").children())
        if (Is(style, "style") && std::strcmp(Attribute(style, "family").value(), "table") == 0 &&
            std::strcmp(Attribute(Child(style, "table-properties"), "display").value(), "false") == 0)
            hiding.insert(Attribute(style, "name").value());
    return hiding;
}

// All sheets lie in the one part, which therefore stays parsed throughout: the nodes kept in
// sheets are handles into content and hold only while content and text live.
InputTable ReadOds(const ZipArchive& archive, const std::string& wanted)
{
    const std::string& path = archive.Path();
    std::string text;
    pugi::xml_document content;
    size_t nodes = 0;
    ReadXml(archive, "content.xml", nodes, text, content);
    const std::set<std::string> hiding = HidingStyles(content.first_child());
    // In another kind of OpenDocument file, such as a text document, the body has no spreadsheet;
    // the null node then yields no sheets, and SheetsToRead fails.
    const pugi::xml_node spreadsheet = Child(Child(content.first_child(), "body"), "spreadsheet");
    std::vector<std::string> names;
    std::vector<pugi::xml_node> sheets;
    for (pugi::xml_node sheet : spreadsheet.children()) {
        if (!Is(sheet, "table"))
            continue;
        if (names.size() == kMostSheets)
            TooManySheets(path);
        names.push_back(Attribute(sheet, "name").value());
        sheets.push_back(sheet);
    }
    InputTable table = WorkbookTable(path, wanted);
    WorkbookCount count;
    for (size_t i : SheetsToRead(path, wanted, names)) {
        const pugi::xml_node& sheet = sheets[i];
        const std::string style = Attribute(sheet, "style-name").value();
        // A hidden sheet is read like any other and only carries the flag.
        const bool hidden = hiding.count(style) != 0;
        table.sheets.push_back(TableSheet{Attribute(sheet, "name").value(), hidden, {}});
        ReadOdsSheet(path, sheet, count, table.sheets.back());
    }
    return table;
}

}  // namespace

// These four bytes begin a zip's first member. Shorter input, even empty, compares unequal and
// gives false.
bool IsZipArchive(const std::string& bytes) { return bytes.compare(0, 4, "PK\x03\x04") == 0; }

InputTable ReadSpreadsheet(const std::string& path, const std::string& bytes, const std::string& sheet)
{
    const ZipArchive archive(path, bytes);
    // Looked for first, so an archive holding both members is read as Office Open XML.
    if (archive.Has("xl/workbook.xml"))
        return ReadXlsx(archive, sheet);
    if (archive.Has("content.xml"))
        return ReadOds(archive, sheet);
    Fail(Location(path), MessageId::ZipNotSpreadsheet);
}

}  // namespace dxfsheet
