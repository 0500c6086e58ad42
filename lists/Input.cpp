#include "Input.h"

#include "Paths.h"
#include "platform/DXFChars.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace dxfsheet {

namespace {

// A schedule is a few kilobytes; anything this large is not one.
constexpr long kLargestFile = 64L * 1024 * 1024;

// Polish letters in code page 1250 and what they are compared as.
const char kPolishLetters[][2] = {
    {'\xB9', 'a'}, {'\xE6', 'c'}, {'\xEA', 'e'}, {'\xB3', 'l'}, {'\xF1', 'n'}, {'\xF3', 'o'}, {'\x9C', 's'},
    {'\x9F', 'z'}, {'\xBF', 'z'}, {'\xA5', 'a'}, {'\xC6', 'c'}, {'\xCA', 'e'}, {'\xA3', 'l'}, {'\xD1', 'n'},
    {'\xD3', 'o'}, {'\x8C', 's'}, {'\x9F', 'z'}, {'\xAF', 'z'}, {'\x8F', 'z'},
};

// The diameter signs engineers head a column with, which code page 1250 does not hold: O with a stroke,
// the diameter sign and the Greek phi, all read as "fi".
const char* const kDiameterSigns[] = {"\xC3\x98", "\xC3\xB8", "\xE2\x8C\x80", "\xCF\x86", "\xCF\x95", "\xCE\xA6"};

// The number of bytes of the UTF-8 character a lead byte begins, 0 for a byte that begins none.
// True when the bytes at text[at] are one whole UTF-8 character, as the library reads them: it turns a
// character into one byte and a byte that is not UTF-8 into one '?' each.
bool CharacterAt(const std::string& text, size_t at, size_t& length)
{
    length = DXFDecodeUtf8(text.data() + at, text.size() - at, nullptr);
    return length != 0;
}

// The code point of one character that CharacterAt has found whole.
char32_t CodePointOf(const std::string& character)
{
    char32_t c = 0;
    DXFDecodeUtf8(character.data(), character.size(), &c);
    return c;
}

std::string CodePointName(char32_t c)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string FormatLargest()
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", kLargest);
    return buffer;
}

}  // namespace

std::string Printable(const std::string& text)
{
    std::string out;
    size_t from = 0;
    for (size_t bad; (bad = FirstNonUtf8(text.substr(from))) != std::string::npos; from += bad + 1)
        out += text.substr(from, bad) + "\xEF\xBF\xBD";
    return out + text.substr(from);
}

std::string ColumnLetters(int column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

namespace {
Message TextMessage(const Location& where, const std::string& text)
{
    return MakeMessage(MessageId::Text, Severity::Error, where, {text});
}
}  // namespace

InputError::InputError(const std::string& text) : InputError(TextMessage(Location(), text)) {}

InputError::InputError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    m_message.severity = Severity::Error;
    where = m_message.place;
    placed = !where.file.empty() || !where.control.empty();
}

UsageError::UsageError(const std::string& text) : UsageError(TextMessage(Location(), text)) {}

UsageError::UsageError(Message message)
    : std::runtime_error(message.Text(Language::English)), m_message(std::move(message))
{
    m_message.severity = Severity::Error;
}

void Fail(const Location& where, const std::string& message) { throw InputError(TextMessage(where, message)); }

void Fail(const Location& where, MessageId id, std::vector<Argument> arguments)
{
    throw InputError(MakeMessage(id, Severity::Error, where, std::move(arguments)));
}

void Warnings::Add(const Location& where, const std::string& message)
{
    Add(MakeMessage(MessageId::Text, Severity::Warning, where, {message}));
}

void Warnings::Add(const Location& where, MessageId id, std::vector<Argument> arguments)
{
    Add(MakeMessage(id, Severity::Warning, where, std::move(arguments)));
}

void Warnings::Add(Message message)
{
    message.severity = Severity::Warning;
    if (m_strict) {
        message.strict = true;
        throw InputError(std::move(message));
    }
    m_messages.push_back(std::move(message));
}

std::vector<Location> Warnings::Places() const
{
    std::vector<Location> places;
    for (const Message& m : m_messages)
        places.push_back(m.place);
    return places;
}

std::vector<std::string> Warnings::Texts() const
{
    std::vector<std::string> texts;
    for (const Message& m : m_messages)
        texts.push_back(m.Text(Language::English));
    return texts;
}

std::string Quoted(const std::string& text)
{
    constexpr size_t kShown = 40;
    if (text.size() <= kShown)
        return "\"" + Printable(text) + "\"";
    // Cut at a character boundary so that the message stays UTF-8.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return "\"" + Printable(text.substr(0, cut)) + "...\"";
}

std::string ReadWholeFile(const std::string& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(OpenForReading(path), std::fclose);
    if (!file)
        Fail(Location(), MessageId::CannotRead, {path, std::strerror(errno)});
    std::string text;
    // Read into room made once, so that a large file is never held twice while its string grows.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        const long size = std::ftell(file.get());
        if (size > kLargestFile)
            Fail(Location(), MessageId::FileTooLarge, {path});
        if (size > 0)
            text.reserve(static_cast<size_t>(size));
        std::rewind(file.get());
    }
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        if (static_cast<long>(text.size()) > kLargestFile)
            Fail(Location(), MessageId::FileTooLarge, {path});
    }
    if (std::ferror(file.get()))
        Fail(Location(), MessageId::CannotRead, {path, std::strerror(errno)});
    return text;
}

size_t FirstNonUtf8(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const size_t length = DXFDecodeUtf8(text.data() + at, text.size() - at, nullptr);
        if (length == 0)
            return at;
        at += length;
    }
    return std::string::npos;
}

void LineAndColumn(const std::string& text, size_t offset, int& line, int& column)
{
    line = 1;
    column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++column;  // continuation bytes belong to the character before
        }
    }
}

std::string FoldName(const std::string& utf8)
{
    std::string text = utf8;
    for (const char* sign : kDiameterSigns)
        for (size_t at; (at = text.find(sign)) != std::string::npos;)
            text.replace(at, std::strlen(sign), " fi ");
    // Compared in code page 1250, one byte a letter; a character it lacks stays '?' and matches nothing.
    const CString cp1250 = DXFUtf8ToCp1250(text.c_str());
    std::string out;
    bool gap = false;
    for (int i = 0; i < cp1250.GetLength(); ++i) {
        char c = cp1250[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        for (const auto& letter : kPolishLetters)
            if (letter[0] == c)
                c = letter[1];
        // Blanks (a no-break one too), hyphens, underscores and the dots of abbreviations part words.
        if (c == ' ' || c == '\t' || c == '-' || c == '_' || c == '.' || c == '\xA0') {
            gap = true;
            continue;
        }
        if (gap && !out.empty())
            out += '_';
        gap = false;
        out += c;
    }
    return out;
}

namespace {

// Signs engineers type that code page 1250 does not hold, their names, and what to write instead;
// a section's sign stands before its size, so its letters get a blank after them.
struct Spelling
{
    char32_t sign;
    const char* name;
    const char* write;
    bool section;
};
const Spelling kSpellings[] = {
    {0x25A1, "white square", "RK", true},       // a square hollow section: RK 100x100x5
    {0x25A2, "white square with rounded corners", "RK", true},
    {0x25AD, "white rectangle", "RP", true},    // a rectangular hollow section: RP 120x80x5
    {0x25CB, "white circle", "RO", true},       // a circular hollow section: RO 108x4
    {0x2205, "empty set", "\xC3\x98", false},    // typed for the diameter sign, which is drawn
    {0x00B2, "superscript two", "2", false},
    {0x00B3, "superscript three", "3", false},
    {0x00BD, "vulgar fraction one half", "1/2", false},
    {0x00BC, "vulgar fraction one quarter", "1/4", false},
    {0x2212, "minus sign", "-", false},
    {0x2264, "less-than or equal to", "<=", false},
    {0x2265, "greater-than or equal to", ">=", false},
    {0x2248, "almost equal to", "~", false},
    {0x2032, "prime", "'", false},
    {0x2033, "double prime", "\"", false},
    {0x2116, "numero sign", "Nr", false},
    {0x2009, "thin space", " ", false},
    {0x202F, "narrow no-break space", " ", false},
};

// The diameter sign as the drawing's texts write it; every reader draws it as the sign.
constexpr const char* kDiameterCode = "%%c";

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with)
{
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

// The text with every sign of the table spelt as it says.
std::string Respelt(const std::string& utf8)
{
    std::string out;
    for (size_t at = 0; at < utf8.size();) {
        char32_t c = 0;
        size_t length = DXFDecodeUtf8(utf8.data() + at, utf8.size() - at, &c);
        if (length == 0)
            length = 1;
        const Spelling* spelling = nullptr;
        for (const Spelling& s : kSpellings)
            if (s.sign == c)
                spelling = &s;
        if (!spelling) {
            out.append(utf8, at, length);
        } else {
            out += spelling->write;
            if (spelling->section && at + length < utf8.size() && utf8[at + length] != ' ')
                out += ' ';
        }
        at += length;
    }
    return out;
}

}  // namespace

CString ToCp1250(const std::string& utf8, const Locator& where)
{
    // Control characters are single bytes in UTF-8: no byte of a longer character is below 0x80.
    for (unsigned char c : utf8)
        if (c < 0x20 || c == 0x7F)
            Fail(where.Get(), MessageId::ControlCharacter, {CodePointName(c)});
    std::string text = utf8;
    for (const char* sign : kDiameterSigns)
        text = ReplaceAll(std::move(text), sign, kDiameterCode);
    bool ok = true;
    size_t bad = 0;
    CString converted = DXFUtf8ToCp1250(text.c_str(), &ok, &bad);
    if (!ok) {
        size_t length;
        if (!CharacterAt(text, bad, length))
            Fail(where.Get(), MessageId::NotUtf8Value, {std::to_string(bad + 1)});
        const std::string character = text.substr(bad, length);
        const char32_t c = CodePointOf(character);
        for (const Spelling& s : kSpellings)
            if (s.sign == c)
                Fail(where.Get(), MessageId::NotInCodePageRespell,
                     {character, CodePointName(c), s.name, Quoted(Respelt(utf8))});
        Fail(where.Get(), MessageId::NotInCodePage, {character, CodePointName(c)});
    }
    return converted;
}

namespace {

// shown: the value as the message quotes it.
double CheckRange(double value, const std::string& asWritten, const std::string& shown, const NumberRule& rule,
                  const Locator& where)
{
    const bool fits = value > 0 || (value == 0 && rule.zeroAllowed) || (value < 0 && rule.negativeAllowed);
    if (!fits)
        Fail(where.Get(), MessageId::ExpectedGot, {rule.expected, shown});
    if (std::fabs(value) > kLargest)
        Fail(where.Get(), MessageId::ValueTooLarge, {asWritten, FormatLargest()});
    return value;
}

}  // namespace

namespace {

// The blanks a spreadsheet puts between groups of three digits: a space, a no-break space and a narrow one.
size_t BlankAt(const std::string& text, size_t at)
{
    if (text[at] == ' ')
        return 1;
    if (text.compare(at, 2, "\xC2\xA0") == 0)
        return 2;
    if (text.compare(at, 3, "\xE2\x80\xAF") == 0)
        return 3;
    return 0;
}

// Digit groups of a thousands separator: the first of one to three digits, each other of three.
bool GroupsOfThree(const std::vector<std::string>& groups, size_t count)
{
    if (count == 0 || groups[0].empty() || groups[0].size() > 3)
        return false;
    for (size_t g = 1; g < count; ++g)
        if (groups[g].size() != 3)
            return false;
    return true;
}

std::string Joined(const std::vector<std::string>& groups, size_t from, size_t to)
{
    std::string digits;
    for (size_t g = from; g < to; ++g)
        digits += groups[g];
    return digits;
}

// A number written with an exponent ("1e3"), which a list never needs; false for anything else.
bool HasExponent(const std::string& body, double& value)
{
    const size_t e = body.find_first_of("eE");
    if (e == std::string::npos || e == 0)
        return false;
    std::string plain = body;
    std::replace(plain.begin(), plain.end(), ',', '.');
    const char* first = plain.data();
    auto result = dxf::RealFromChars(first, first + plain.size(), value);
    return result.ptr == first + plain.size() && (result.ec == std::errc() || result.ec == std::errc::result_out_of_range);
}

}  // namespace

DecimalMark DecimalMarkShown(const std::string& text)
{
    const size_t last = text.find_last_of(".,");
    if (last == std::string::npos || last == 0 || text[last - 1] < '0' || text[last - 1] > '9')
        return DecimalMark::None;
    size_t digits = 0;
    while (last + 1 + digits < text.size() && text[last + 1 + digits] >= '0' && text[last + 1 + digits] <= '9')
        ++digits;
    if (digits == 0)
        return DecimalMark::None;
    const char mark = text[last], other = mark == '.' ? ',' : '.';
    const bool afterOther = text.find(other) < last;
    const bool once = text.find(mark) == last;
    if (afterOther || (once && digits != 3))
        return mark == '.' ? DecimalMark::Point : DecimalMark::Comma;
    return DecimalMark::None;
}

double ParseNumber(const std::string& text, bool decimalComma, const NumberRule& rule, const Locator& where,
                   const std::function<DecimalMark()>& fileMark)
{
    const std::string trimmed = Trimmed(text);
    const auto refuse = [&](MessageId id) { Fail(where.Get(), id, {rule.expected, Quoted(text)}); };
    if (trimmed.empty())
        Fail(where.Get(), MessageId::NoValue, {rule.expected});

    // Sign, then digit groups parted by marks: '.', ',' or a blank.
    size_t i = 0;
    const bool negative = trimmed[0] == '-';
    if (trimmed[0] == '+' || trimmed[0] == '-')
        ++i;
    std::vector<std::string> groups(1);
    std::string marks;
    for (size_t blank = 0; i < trimmed.size();) {
        const char c = trimmed[i];
        if (c >= '0' && c <= '9') {
            groups.back() += c;
            ++i;
        } else if (c == '.' || c == ',' || (blank = BlankAt(trimmed, i)) > 0) {
            marks += c == '.' || c == ',' ? c : ' ';
            groups.emplace_back();
            i += c == '.' || c == ',' ? 1 : blank;
        } else {
            double value = 0;
            if (HasExponent(trimmed.substr(negative || trimmed[0] == '+' ? 1 : 0), value)) {
                CheckRange(negative ? -value : value, trimmed, Quoted(trimmed), rule, where);
                refuse(MessageId::ExponentNotAllowed);
            }
            refuse(MessageId::ExpectedGot);
        }
    }
    if (Joined(groups, 0, groups.size()).empty())
        refuse(MessageId::ExpectedGot);

    // The decimal mark is the last '.' or ',' when it comes once and no blank follows it; the marks
    // before it part thousands, all of one kind: blanks, or the point of a decimal comma (the comma of a
    // decimal point).
    const size_t last = marks.find_last_of(".,");
    const bool oneKind = marks.empty() || marks.find_first_not_of(marks[0]) == std::string::npos;
    size_t whole = groups.size();  // the groups before the decimal mark
    if (last != std::string::npos && marks.find(marks[last]) == last && marks.find(' ', last) == std::string::npos) {
        const char mark = marks[last];
        const char thousands = mark == ',' ? '.' : ',';
        const std::string before = marks.substr(0, last);
        const bool fileThousands = mark == (decimalComma ? '.' : ',');
        const bool bothReadings = before.empty() && GroupsOfThree(groups, groups.size()) && groups[0][0] != '0';
        // The file's other numbers settle it: the mark they do not use for decimals parts thousands here.
        const DecimalMark settled = bothReadings && fileMark ? fileMark() : DecimalMark::None;
        const bool thousandsBySettled = settled == (mark == ',' ? DecimalMark::Point : DecimalMark::Comma);
        if (!thousandsBySettled) {
            if (bothReadings && fileThousands && settled == DecimalMark::None) {
                // "1.250" in a list with decimal commas, "1,250" in one with decimal points: both readings fit.
                const std::string thousand = groups[0] + groups[1];
                Fail(where.Get(), mark == ',' ? MessageId::AmbiguousComma : MessageId::AmbiguousPoint,
                     {rule.expected, Quoted(text), thousand, std::string(1, mark), groups[0] + "." + groups[1],
                      groups[0] + (decimalComma ? "," : ".") + groups[1]});
            }
            const bool beforeOneKind = before.empty() || before.find_first_not_of(before[0]) == std::string::npos;
            // A list with decimal commas parts thousands with points: its decimal point takes blanks only.
            if (!beforeOneKind ||
                (!before.empty() && before[0] != ' ' && (before[0] != thousands || (mark == '.' && decimalComma))))
                refuse(MessageId::ExpectedGot);
            if (mark == ',' && !decimalComma)
                Fail(where.Get(), MessageId::DecimalCommaInCommaFile, {Quoted(text)});
            if (rule.whole)
                refuse(MessageId::ExpectedGot);
            whole = last + 1;
        }
    } else if (!marks.empty() && (!oneKind || (marks[0] != ' ' && marks[0] != (decimalComma ? '.' : ',')))) {
        // Thousands alone: blanks, or the file's own separator, repeated.
        refuse(marks.find_first_of(".,") != marks.find_last_of(".,") ? MessageId::ThousandsNotAllowed : MessageId::ExpectedGot);
    }
    if (whole > 1 && !GroupsOfThree(groups, whole))
        refuse(MessageId::ThousandsNotAllowed);
    std::string plain = Joined(groups, 0, whole);
    if (whole < groups.size())
        plain += "." + groups[whole];
    if (plain == ".")
        refuse(MessageId::ExpectedGot);

    double value = 0;
    const std::string parsed = (plain[0] == '.' ? "0" : "") + plain;
    auto result = dxf::RealFromChars(parsed.data(), parsed.data() + parsed.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Out of range below the smallest double is a number too close to 0, not a large one.
        const std::string intPart = parsed.substr(0, parsed.find('.'));
        if (intPart.find_first_not_of("0") != std::string::npos)
            Fail(where.Get(), MessageId::ValueTooLarge, {trimmed, FormatLargest()});
        value = 0;
    } else if (!std::isfinite(value)) {
        Fail(where.Get(), MessageId::ValueTooLarge, {trimmed, FormatLargest()});
    }
    if (negative)
        value = -value;
    return CheckRange(value, trimmed, Quoted(trimmed), rule, where);
}

double CheckNumber(double value, bool integral, const std::string& asWritten, const NumberRule& rule,
                   const Locator& where)
{
    if (rule.whole && !integral)
        Fail(where.Get(), MessageId::ExpectedGot, {rule.expected, asWritten});
    return CheckRange(value, asWritten, asWritten, rule, where);
}

}  // namespace dxfsheet
