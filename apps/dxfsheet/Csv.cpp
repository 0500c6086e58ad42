/*
 * Turns the text of a separated table into records that remember where each field stood. ReadCsv
 * loads the file and passes it to ParseCsv, which runs a Parser over it once. The separator is
 * settled before the first record is read, because the field readers stop at it. Record, Field and
 * QuotedField then share one cursor and one line counter, so each must leave the cursor exactly
 * where the next expects it. Bad quoting ends the whole parse with an exception; no partial table
 * is returned.
 */
#include "Csv.h"

#include "Input.h"

namespace dxfsheet {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The separator is decided by the header, which names columns and never holds a decimal comma.
char DetectSeparator(const std::string& text, size_t start)
{
    // A doubled quote flips this flag twice and so leaves it unchanged. The header "a;b",c gives
    // ',' because its semicolon is quoted, while a,b;c gives ';': a comma does not end the search.
    bool quoted = false;
    for (size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            return ';';
    }
    return ',';
}

// Holds references to the path and the text, so both must outlive it. The cursor is never rewound,
// so Parse works once per object.
class Parser
{
public:
    Parser(const std::string& path, const std::string& text) : m_path(path), m_text(text) {}

    CsvTable Parse()
    {
        CsvTable table;
        table.path = m_path;
        static const char kBom[] = "\xEF\xBB\xBF";
        // On a text shorter than three bytes compare looks at what is there, so an empty file is
        // simply no match.
        if (m_text.compare(0, 3, kBom) == 0)
            m_at = 3;
        m_separator = table.separator = DetectSeparator(m_text, m_at);
        while (m_at < m_text.size()) {
            CsvRecord record = Record();
            // A record such as ,, is dropped as well as an empty line. Record has already counted
            // its lines, so later records keep their true line numbers.
            bool blank = true;
            for (const CsvField& f : record.fields)
                blank = blank && f.text.find_first_not_of(" \t") == std::string::npos;
            if (!blank)
                table.records.push_back(std::move(record));
        }
        return table;
    }

private:
    bool AtLineEnd() const { return m_at >= m_text.size() || m_text[m_at] == '\n' || m_text[m_at] == '\r'; }

    // Steps over one line end (LF, CR LF or CR).
    void SkipLineEnd()
    {
        // CR and then LF are taken in one call, so CR LF counts as one line.
        if (m_at < m_text.size() && m_text[m_at] == '\r')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '\n')
            ++m_at;
        ++m_line;
    }

    CsvRecord Record()
    {
        CsvRecord record;
        record.line = m_line;
        // A separator just before the line end still opens a field: "a," gives two, the second
        // empty.
        for (int column = 1;; ++column) {
            CsvField field;
            field.column = column;
            field.text = Field(column);
            record.fields.push_back(std::move(field));
            if (AtLineEnd()) {
                SkipLineEnd();
                return record;
            }
            // Both field readers stop only at a line end or a separator, so what is left here is
            // the separator.
            ++m_at;  // the separator
        }
    }

    [[noreturn]] void FailAt(int line, int column, const std::string& message) const
    {
        Fail(Location{m_path, line, column, ""}, message);
    }

    std::string Field(int column)
    {
        // Blanks before an opening quote are dropped, but an unquoted field goes back to this
        // point and keeps them.
        size_t start = m_at;
        while (m_at < m_text.size() && IsBlank(m_text[m_at]))
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '"')
            return QuotedField(column);
        m_at = start;
        std::string text;
        while (!AtLineEnd() && m_text[m_at] != m_separator) {
            if (m_text[m_at] == '"')
                FailAt(m_line, column, "a quote inside a field that does not begin with one; "
                                       "quote the whole field and double the quote inside");
            text += m_text[m_at++];
        }
        return text;
    }

    std::string QuotedField(int column)
    {
        // The field may run over many lines, so an unclosed quote is reported where it opened, not
        // at the end of the file.
        const int startLine = m_line;
        ++m_at;  // the opening quote
        std::string text;
        for (;;) {
            if (m_at >= m_text.size())
                FailAt(startLine, column, "the quote that opens this field is never closed");
            char c = m_text[m_at++];
            if (c == '"') {
                // Two quotes stand for one: "a""b" gives a"b. A single quote ends the field.
                if (m_at < m_text.size() && m_text[m_at] == '"') {
                    text += '"';
                    ++m_at;
                    continue;
                }
                break;
            }
            // Line ends inside quotes belong to the field; they still count as lines.
            if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n') {
                // Taking the LF together with its CR lets the test below count the pair once; both
                // characters stay in the text.
                text += c;
                c = m_text[m_at++];
            }
            if (c == '\n' || c == '\r')
                ++m_line;
            text += c;
        }
        while (m_at < m_text.size() && IsBlank(m_text[m_at]))
            ++m_at;
        if (!AtLineEnd() && m_text[m_at] != m_separator)
            FailAt(m_line, column, std::string("text after the closing quote; expected ") +
                                       (m_separator == ';' ? "';'" : "','") + " or the end of the line");
        return text;
    }

    const std::string& m_path;
    const std::string& m_text;
    size_t m_at = 0;
    int m_line = 1;
    char m_separator = ',';
};

}  // namespace

CsvTable ParseCsv(const std::string& path, const std::string& text) { return Parser(path, text).Parse(); }

CsvTable ReadCsv(const std::string& path) { return ParseCsv(path, ReadWholeFile(path)); }

}  // namespace dxfsheet
