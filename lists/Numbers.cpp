#include "Numbers.h"

#include "Errors.h"
#include "Utf8.h"
#include "platform/DXFChars.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace dxfsheet {

namespace {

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
