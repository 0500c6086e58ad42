/*
 * Builds, by appending to one string, the JSON answer about a run: notes, warnings, errors, the
 * table rows read, what was drawn and the sheet size. RowsSeen gathers rows as they come: Add
 * opens a table's text and leaves it unclosed, Header may then attach its keys, and Json closes
 * the pieces without changing them. AnswerJson joins that with the messages and the outcome. Free
 * text goes through AppendJsonString, while member names are written as they stand; kPage lets
 * messages name the page's own controls.
 */
#include "Answer.h"

#include "SheetBuilder.h"

#include <algorithm>
#include <cstdio>

namespace dxfweb {

using namespace dxfsheet;

void AppendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

namespace {

// The limit counts bytes, not characters, and the ellipsis is added beyond it.
std::string Shortened(std::string text)
{
    if (text.size() <= RowsSeen::kLongestShown)
        return text;
    size_t cut = RowsSeen::kLongestShown;
    // Steps back while the first byte to be dropped continues a UTF-8 character, so none is split:
    // with the cut between the two bytes C3 B3, the byte at the cut is B3, and the cut moves
    // before C3.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "\xE2\x80\xA6";
}

}  // namespace

void RowsSeen::Add(const InputTable& table, const TableRow& row)
{
    // Only the last table is compared, so a table's rows must come together; going back to an
    // earlier one would open a second entry for it. Texts and headers grow in step, since Json
    // pairs them by index.
    if (m_tables.empty() || table.path != m_path || table.sheet != m_sheet) {
        m_path = table.path;
        m_sheet = table.sheet;
        m_tables.emplace_back();
        m_headers.emplace_back();
        std::string& t = m_tables.back();
        t = "{\"file\":";
        AppendJsonString(t, table.path);
        t += ",\"sheet\":";
        AppendJsonString(t, table.sheet);
        t += ",\"rows\":[";
        m_rows = 0;
        m_more = false;
    }
    std::string& t = m_tables.back();
    if (m_rows >= kMostRows) {
        m_more = true;
        return;
    }
    // The count before this row decides the comma: none for the first row, one before each later
    // row.
    if (m_rows++)
        t += ',';
    t += '[' + std::to_string(row.line) + ",[";
    const size_t cells = std::min(row.cells.size(), kMostCells);
    for (size_t c = 0; c < cells; ++c) {
        const TableCell& cell = row.cells[c];
        if (c)
            t += ',';
        // n: a number the file stores as one, e: an error value, f: a formula without its result,
        // s: a text (a CSV file's every cell, read as a number or not by its column), "": empty.
        const char* kind = cell.isNumber ? "n" : cell.error ? "e" : cell.noResult ? "f" : HasValue(cell) ? "s" : "";
        t += "[\"";
        t += kind;
        t += "\",";
        AppendJsonString(t, cell.isNumber ? Shown(cell.number) : Shortened(Printable(cell.text)));
        t += ']';
    }
    t += "]]";
}

void RowsSeen::Header(const InputTable& table, int line, const std::vector<std::string>& keys)
{
    // The header stands among the rows already seen, so its table is the one being filled.
    if (m_tables.empty() || table.path != m_path || table.sheet != m_sheet)
        return;
    std::string& h = m_headers.back();
    h = "{\"line\":" + std::to_string(line) + ",\"keys\":[";
    // The same limit as for the cells in Add, so a key and the cells of its column keep the same
    // index.
    for (size_t c = 0; c < std::min(keys.size(), kMostCells); ++c) {
        h += c ? "," : "";
        AppendJsonString(h, keys[c]);
    }
    h += "]}";
}

std::string RowsSeen::Json() const
{
    std::string out = "[";
    for (size_t i = 0; i < m_tables.size(); ++i) {
        out += (i ? "," : "") + m_tables[i] + "]";
        // An empty string means that Header was not called for this table, and the member is then
        // left out.
        if (!m_headers[i].empty())
            out += ",\"header\":" + m_headers[i];
        if (i + 1 == m_tables.size() && m_more)
            out += ",\"more\":true";
        out += "}";
    }
    return out + "]";
}

namespace {

// The box of a message's schedule row, ",\"box\":[x0,y0,x1,y1]", or nothing.
std::string BoxJson(const Message& m)
{
    if (!m.boxed)
        return "";
    // JSON needs a point as decimal sign, so the C numeric locale in force must be one that writes
    // it.
    char box[128];
    std::snprintf(box, sizeof box, ",\"box\":[%.4f,%.4f,%.4f,%.4f]", m.box[0], m.box[1], m.box[2], m.box[3]);
    // A box past the first sheet names its sheet.
    return m.sheetIndex > 0 ? box + (",\"boxSheet\":" + std::to_string(m.sheetIndex)) : std::string(box);
}

// The page's words for its own controls, as the command line has "--concrete".
std::string PageControl(const std::string& key, dxfsheet::ControlForm form, dxfsheet::Language language)
{
    struct Field
    {
        const char* key;
        const char* polish;
        const char* english;
    };
    // A hex escape takes in all hex digits after it, so an e or d that follows one is itself
    // written as \x65 or \x64.
    static const Field kFields[] = {
        {"concrete", "Beton", "Concrete"},
        {"elements", "Liczba element\xC3\xB3w", "Identical elements"},
        {"class", "Klasa wykonania", "Execution class"},
        {"number", "Numer wykazu profili", "Profile schedule number"},
        {"sheet", "Arkusz (nazwa)", "Sheet (name)"},
        {"strict", "Ostrze\xC5\xBC\x65nia jako b\xC5\x82\xC4\x99\x64y", "Warnings as errors"},
        {"encoding", "Kodowanie", "Encoding"},
        {"template", "Szablon arkusza", "Sheet template"},
        {"paper", "Arkusz", "Sheet"},
    };
    const bool pl = language == dxfsheet::Language::Polish;
    // A key missing from the table is shown as it is.
    std::string name = key;
    for (const Field& f : kFields)
        if (key == f.key)
            name = pl ? f.polish : f.english;
    if (form == dxfsheet::ControlForm::Name)
        return "\xE2\x80\x9E" + name + "\xE2\x80\x9D";
    return pl ? "pole " + name : "the " + name + " field";
}

const dxfsheet::Surface kPage{PageControl};

// The key is not escaped, so it must hold no quote, backslash or control character.
void AppendMember(std::string& out, const char* key, const std::string& text)
{
    out += '"';
    out += key;
    out += "\":";
    AppendJsonString(out, text);
}

// {identifier, severity, number, pl, en, place: {file, sheet, row, column, cell, control, what, box?} or null}
void AppendValue(std::string& out, const Message& given, const char* severity)
{
    using dxfsheet::Language;
    dxfsheet::Message m = given.value;
    // A message with plain text only is wrapped to get an identifier and a number; its text then
    // serves for both languages below.
    if (!given.valued)
        m = dxfsheet::MakeMessage(dxfsheet::MessageId::Unexpected, dxfsheet::Severity::Error, given.where, {given.text});
    const dxfsheet::Location& p = given.valued ? m.place : given.where;
    // A control counts as a place too, since a message about a field of the page may have no file.
    const bool placed = given.valued ? !p.file.empty() || !p.control.empty() : given.placed;
    out += '{';
    AppendMember(out, "identifier", m.Identifier());
    out += ',';
    // The severity is that of the list the message stands in, not the one held in m.
    AppendMember(out, "severity", severity);
    out += ",\"number\":" + std::to_string(m.library) + ',';
    AppendMember(out, "pl", given.valued ? m.Text(Language::Polish, kPage) : given.text);
    out += ',';
    AppendMember(out, "en", given.valued ? m.Text(Language::English, kPage) : given.text);
    out += ",\"place\":";
    if (!placed) {
        out += "null}";
        return;
    }
    out += '{';
    AppendMember(out, "file", p.file);
    out += ',';
    AppendMember(out, "sheet", p.sheet);
    out += ",\"row\":" + std::to_string(p.line) + ",\"column\":" + std::to_string(p.column) + ',';
    AppendMember(out, "cell", p.Cell());
    out += ',';
    AppendMember(out, "control", p.control);
    out += ',';
    AppendMember(out, "what", dxfsheet::Printable(p.what));
    out += BoxJson(given) + "}}";
}

// Writes three arrays of equal length, for example warnings, warningsAt and warningValues, where
// one index means the same message.
void AppendMessages(std::string& out, const char* key, const std::vector<Message>& messages)
{
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i = 0; i < messages.size(); ++i) {
        if (i)
            out += ',';
        AppendJsonString(out, messages[i].text);
    }
    out += "],\"";
    out += key;
    out += "At\":[";
    for (size_t i = 0; i < messages.size(); ++i) {
        const Message& m = messages[i];
        out += i ? "," : "";
        if (!m.placed) {
            // The null keeps the later places at the index of their messages.
            out += "null";
            continue;
        }
        out += "{\"file\":";
        AppendJsonString(out, m.where.file);
        out += ",\"sheet\":";
        AppendJsonString(out, m.where.sheet);
        out += ",\"line\":" + std::to_string(m.where.line) + ",\"column\":" + std::to_string(m.where.column) +
               BoxJson(m) + "}";
    }
    out += "],\"";
    // Compared as a std::string, because == on two char pointers would compare addresses.
    out += key == std::string("warnings") ? "warningValues" : "errorValues";
    out += "\":[";
    for (size_t i = 0; i < messages.size(); ++i) {
        out += i ? "," : "";
        AppendValue(out, messages[i], key == std::string("warnings") ? "warning" : "error");
    }
    out += ']';
}

}  // namespace

std::string AnswerJson(const std::vector<Message>& warnings, const std::vector<Message>& errors, const RowsSeen& rows,
                       const Outcome& outcome)
{
    std::string out = "{";
    for (const auto& [key, language] : {std::pair{"notes", dxfsheet::Language::English},
                                        std::pair{"notesPl", dxfsheet::Language::Polish}}) {
        out += std::string("\"") + key + "\":[";
        for (size_t i = 0; i < outcome.notes.size(); ++i) {
            out += i ? "," : "";
            AppendJsonString(out, outcome.notes[i].Body(language, kPage));
        }
        out += "],";
    }
    AppendMessages(out, "warnings", warnings);
    out += ',';
    AppendMessages(out, "errors", errors);
    out += ",\"tables\":" + rows.Json();
    out += std::string(",\"drew\":{\"rebar\":") + (outcome.rebar ? "true" : "false") +
           ",\"profiles\":" + (outcome.profiles ? "true" : "false") + ",\"title\":" + (outcome.title ? "true" : "false") +
           "},\"missing\":[";
    for (size_t i = 0; i < outcome.missing.size(); ++i) {
        out += i ? "," : "";
        AppendJsonString(out, outcome.missing[i]);
    }
    // The sheet the preview was drawn on, in millimetres, for the print's page.
    char sheet[64];
    // This text also closes the missing list and the whole answer, so new members must go in
    // before it.
    std::snprintf(sheet, sizeof sheet, "],\"sheet\":[%.3f,%.3f]}", outcome.sheetMm[0], outcome.sheetMm[1]);
    return out + sheet;
}

}  // namespace dxfweb
