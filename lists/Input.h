// Where a value came from, the error that names it, and the checks every text and number of the input
// goes through before it reaches a drawing.
#pragma once

#include "Message.h"
#include "dxfdrawing.h"

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

namespace dxfsheet {

/// Returns the spreadsheet name of a column: 1 is A, 27 is AA.
std::string ColumnLetters(int column);

/// A place that is worked out only when a message needs it, so that the many values that are right cost
/// nothing: a Location, or a function that returns one.
class Locator
{
public:
    Locator(const Location& at) : m_at(&at) {}  // NOLINT: a Location is a place
    template <typename Make, typename = std::enable_if_t<std::is_invocable_r_v<Location, const Make&>>>
    Locator(const Make& make) : m_make(make)  // NOLINT
    {
    }
    Location Get() const { return m_at ? *m_at : m_make(); }

private:
    const Location* m_at = nullptr;
    std::function<Location()> m_make;
};

/// Bad input: the message names the place and what was expected; nothing is written. what() is the
/// English text on the command line.
class InputError : public std::runtime_error
{
public:
    /// A text made at the raise site, said alike in both languages.
    explicit InputError(const std::string& text);
    explicit InputError(Message message);
    const Message& Said() const { return m_message; }

    Location where;       // the place the message names, when placed
    bool placed = false;

private:
    Message m_message;
};

/// Throws an InputError with the place, a colon and the message.
[[noreturn]] void Fail(const Location& where, const std::string& message);

/// Throws an InputError of a message of the catalogue.
[[noreturn]] void Fail(const Location& where, MessageId id, std::vector<Argument> arguments = {});

/// Bad command line (an option's value): exit code 2.
class UsageError : public std::runtime_error
{
public:
    explicit UsageError(const std::string& text);
    explicit UsageError(Message message);
    const Message& Said() const { return m_message; }

private:
    Message m_message;
};

/// What was found that may be a mistake but still gives a schedule; with strict, the first of them is an
/// InputError instead, and nothing is written.
class Warnings
{
public:
    explicit Warnings(bool strict = false) : m_strict(strict) {}
    void Add(const Location& where, const std::string& message);
    void Add(const Location& where, MessageId id, std::vector<Argument> arguments = {});
    void Add(Message message);
    const std::vector<Message>& Messages() const { return m_messages; }
    /// The English texts, as the command line says them.
    std::vector<std::string> Texts() const;
    /// The place each of the texts names.
    std::vector<Location> Places() const;

private:
    bool m_strict;
    std::vector<Message> m_messages;
};

/// Returns the text with every byte that is not UTF-8 shown as U+FFFD, so that no message carries such
/// bytes to the terminal.
std::string Printable(const std::string& text);

/// Returns the text in double quotes, shortened when it is long.
std::string Quoted(const std::string& text);

/// Reads a whole file; throws an InputError naming the file when it cannot be read.
std::string ReadWholeFile(const std::string& path);

/// Returns the byte offset of the first byte that is not UTF-8, or std::string::npos. The library's
/// converter decides; a character it cannot put in code page 1250 is still UTF-8.
size_t FirstNonUtf8(const std::string& text);

/// Returns the line (from 1) and the character in it (from 1) of a byte offset of UTF-8 text.
void LineAndColumn(const std::string& text, size_t offset, int& line, int& column);

/// Returns a name as it is compared: ASCII letters in small case, Polish letters without their marks,
/// blanks, hyphens and underscores as one '_', nothing at either end.
std::string FoldName(const std::string& utf8);

/// Returns the code page 1250 form of a UTF-8 text for the drawing; fails on a control character, on
/// bytes that are not UTF-8 and on a character the code page does not hold.
CString ToCp1250(const std::string& utf8, const Locator& where);

/// What a number may be.
struct NumberRule
{
    const char* expected;    // "a bar length in cm greater than 0", said when the value does not fit
    bool whole = false;      // digits only
    bool zeroAllowed = false;
    bool negativeAllowed = false;
};

/// The largest magnitude accepted anywhere: far beyond any real bar or profile, and small enough that
/// every product and total the tables print stays a plain finite number.
constexpr double kLargest = 1e9;

/// The decimal mark of numbers written as text.
enum class DecimalMark
{
    None,   ///< not shown, or shown both ways
    Point,  ///< "250.5"
    Comma,  ///< "44,02"
};

/// Returns the decimal mark a number's text shows beyond doubt: the last '.' or ',' when the other one stands
/// before it ("1.250,5") or when it comes once and is followed by one, two, or more than three digits
/// ("250.5", "44,02"); None for "1,250", "12" and what is no number.
DecimalMark DecimalMarkShown(const std::string& text);

/// What the numbers of a file settle of its decimal mark: the one some number shows when no number shows
/// the other; None when none shows one, or both are shown.
class DecimalEvidence
{
public:
    void Add(const std::string& text)
    {
        const DecimalMark shown = DecimalMarkShown(text);
        m_point = m_point || shown == DecimalMark::Point;
        m_comma = m_comma || shown == DecimalMark::Comma;
    }
    DecimalMark Settled() const
    {
        return m_point == m_comma ? DecimalMark::None : m_point ? DecimalMark::Point : DecimalMark::Comma;
    }

private:
    bool m_point = false;
    bool m_comma = false;
};

/// Parses a number written in a CSV cell or an option: digits with one decimal point, or one decimal
/// comma when decimalComma is true; thousands parted by blanks or by the other mark; no exponent. A
/// number such as "1,250" or "1.250", which reads both ways, takes the mark fileMark says the file's other
/// numbers show ("1,250" is 1250 in a file of "250.5"); without that it is refused with both readings in
/// a file whose separator the mark may be, and read as a decimal in the other. fileMark is asked only for
/// such a number. Fails with the rule's text.
double ParseNumber(const std::string& text, bool decimalComma, const NumberRule& rule, const Locator& where,
                   const std::function<DecimalMark()>& fileMark = {});

/// Checks a number given as a number (JSON): whole when asked, in range.
double CheckNumber(double value, bool integral, const std::string& asWritten, const NumberRule& rule,
                   const Locator& where);

}  // namespace dxfsheet
