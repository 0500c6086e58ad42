#include "Csv.h"

#include "Input.h"

namespace dxfsheet {

namespace {

// A tab is a blank only where it parts no fields.
bool IsBlank(char c, char separator) { return c == ' ' || (c == '\t' && separator != '\t'); }

// A spreadsheet's columns; a line of more fields is no table it saved (a file of commas, say), and its
// fields would take many times the file's size.
constexpr int kMostFields = 16384;

// The separator is decided by the header, which names columns and never holds a decimal comma: ';' when
// it has one, else a tab (cells copied from a spreadsheet program), else ','.
char DetectSeparator(const std::string& text, size_t start)
{
    bool quoted = false, tab = false;
    for (size_t i = start; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted && c == ';')
            return ';';
        else if (!quoted && c == '\t')
            tab = true;
    }
    return tab ? '\t' : ',';
}

}  // namespace

CsvReader::CsvReader(std::string path, std::string text) : m_path(std::move(path)), m_text(std::move(text))
{
    static const char kBom[] = "\xEF\xBB\xBF";
    if (m_text.compare(0, 3, kBom) == 0)
        m_start = m_at = 3;
    m_separator = DetectSeparator(m_text, m_at);
}

void CsvReader::Rewind()
{
    m_at = m_start;
    m_line = 1;
}

bool CsvReader::Next(CsvRecord& record)
{
    while (m_at < m_text.size()) {
        Record(record);
        bool blank = true;
        for (const CsvField& f : record.fields)
            blank = blank && f.text.find_first_not_of(" \t") == std::string::npos;
        if (!blank)
            return true;
    }
    return false;
}

bool CsvReader::AtLineEnd() const
{
    return m_at >= m_text.size() || m_text[m_at] == '\n' || m_text[m_at] == '\r';
}

// Steps over one line end (LF, CR LF or CR).
void CsvReader::SkipLineEnd()
{
    if (m_at < m_text.size() && m_text[m_at] == '\r')
        ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '\n')
        ++m_at;
    ++m_line;
}

// The fields are filled in place, so that the strings of the record before are used again.
void CsvReader::Record(CsvRecord& record)
{
    record.line = m_line;
    size_t used = 0;
    for (int column = 1;; ++column) {
        if (column > kMostFields)
            FailAt(record.line, column, MessageId::TooManyFields, {std::to_string(kMostFields)});
        if (record.fields.size() <= used)
            record.fields.emplace_back();
        CsvField& field = record.fields[used++];
        field.column = column;
        Field(column, field.text);
        if (AtLineEnd()) {
            SkipLineEnd();
            record.fields.resize(used);
            return;
        }
        ++m_at;  // the separator
    }
}

void CsvReader::FailAt(int line, int column, MessageId id, std::vector<Argument> arguments) const
{
    Fail(Location{m_path, line, column, ""}, id, std::move(arguments));
}

void CsvReader::Field(int column, std::string& text)
{
    text.clear();
    size_t start = m_at;
    while (m_at < m_text.size() && IsBlank(m_text[m_at], m_separator))
        ++m_at;
    if (m_at < m_text.size() && m_text[m_at] == '"')
        return QuotedField(column, text);
    m_at = start;
    while (!AtLineEnd() && m_text[m_at] != m_separator) {
        if (m_text[m_at] == '"')
            FailAt(m_line, column, MessageId::QuoteInside);
        ++m_at;
    }
    text.assign(m_text, start, m_at - start);
}

void CsvReader::QuotedField(int column, std::string& text)
{
    const int startLine = m_line;
    ++m_at;  // the opening quote
    for (;;) {
        if (m_at >= m_text.size())
            FailAt(startLine, column, MessageId::QuoteNotClosed);
        char c = m_text[m_at++];
        if (c == '"') {
            if (m_at < m_text.size() && m_text[m_at] == '"') {
                text += '"';
                ++m_at;
                continue;
            }
            break;
        }
        // Line ends inside quotes belong to the field; they still count as lines.
        if (c == '\r' && m_at < m_text.size() && m_text[m_at] == '\n') {
            text += c;
            c = m_text[m_at++];
        }
        if (c == '\n' || c == '\r')
            ++m_line;
        text += c;
    }
    while (m_at < m_text.size() && IsBlank(m_text[m_at], m_separator))
        ++m_at;
    if (!AtLineEnd() && m_text[m_at] != m_separator)
        FailAt(m_line, column, MessageId::TextAfterQuote,
               {m_separator == ';'    ? Argument("';'", "\xE2\x80\x9E;\xE2\x80\x9D")
                : m_separator == '\t' ? Argument("a tab", "tabulatora")
                                      : Argument("','", "\xE2\x80\x9E,\xE2\x80\x9D")});
}

}  // namespace dxfsheet
