// The numbers of a list: what each may be, its decimal mark, and its reading.
#pragma once

#include "Locations.h"

#include <cstddef>
#include <functional>
#include <string>

namespace dxfsheet {

/// What a number may be.
struct NumberRule
{
    Phrase expected;         // "a bar length in cm greater than 0", said when the value does not fit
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
