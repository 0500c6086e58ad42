/*
 * Expands a printf format into a CString whose digits do not depend on the locale. FormatInto
 * copies plain text, parses one directive at a time into a Directive, and takes the arguments in
 * order from a single va_list. Decimal reals get their digits and sign from RealText and their
 * width from Pad. Other known conversions are rebuilt as a one-directive format by DirectiveText
 * and written by Append. Each argument has to be read with the type the caller passed, or the
 * reads after it go wrong.
 */
#include "platform/DXFFormat.h"
#include "platform/DXFChars.h"

#include <charconv>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

// The real conversions go through std::to_chars, which knows no locale and rounds the exact binary
// value, so the text is the same on every system and under every locale the host sets. The others
// have no locale-dependent form and go to snprintf one at a time.
namespace {

// One parsed conversion: "%-8.3lf" gives left, width 8, precision 3, length "l" and conversion
// 'f'.
struct Directive
{
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alt = false;
    int width = 0;
    // -1 means that no precision was given, which differs from 0: "%.0f" prints no decimals, "%f"
    // prints six.
    int precision = -1;
    std::string length;
    char conversion = 0;
};

// Brings body up to the directive's width; a body that is already as wide is never cut. With
// numeric false the zero flag is ignored and spaces are used.
void Pad(std::string& out, const std::string& body, const Directive& directive, bool numeric)
{
    int fill = directive.width - static_cast<int>(body.size());
    if (fill <= 0) {
        out += body;
    } else if (directive.left) {
        // Tested before the zero flag, because '-' overrides '0' in printf.
        out += body;
        out.append(static_cast<std::size_t>(fill), ' ');
    } else if (directive.zero && numeric) {
        // Zeros go after the sign.
        std::size_t sign = (!body.empty() && (body[0] == '-' || body[0] == '+' || body[0] == ' ')) ? 1 : 0;
        // For "-1.50" in width 8 fill is 3: the sign, "000", then the rest give "-0001.50".
        out.append(body, 0, sign);
        out.append(static_cast<std::size_t>(fill), '0');
        out.append(body, sign, std::string::npos);
    } else {
        out.append(static_cast<std::size_t>(fill), ' ');
        out += body;
    }
}

// Returns false for the forms to_chars does not give (hexadecimal, %#g); snprintf writes those.
bool RealText(double value, const Directive& directive, std::string& body)
{
    std::chars_format form;
    char c = directive.conversion;
    if (c == 'f' || c == 'F')
        form = std::chars_format::fixed;
    else if (c == 'e' || c == 'E')
        form = std::chars_format::scientific;
    else if ((c == 'g' || c == 'G') && !directive.alt)
        form = std::chars_format::general;
    else
        return false;
    int precision = directive.precision < 0 ? 6 : directive.precision;
    // printf treats a %g precision of 0 as 1.
    if (form == std::chars_format::general && precision == 0)
        precision = 1;
    // The longest fixed form of a double: sign, 309 digits, point and the decimals.
    std::string digits(static_cast<std::size_t>(precision) + 330, '\0');
    auto r = dxf::RealToChars(&digits[0], &digits[0] + digits.size(), value, form, precision);
    digits.resize(static_cast<std::size_t>(r.ptr - digits.data()));
    // Both words contain an 'n', while digits, sign, point and the exponent's 'e' match neither
    // letter.
    bool finite = digits.find_first_of("an") == std::string::npos;  // not "nan" nor "inf"
    // The # flag asks for a point even without decimals: 3 gives "3." for "%#.0f" and "3.e+00" for
    // "%#.0e", where the point goes before the exponent.
    if (directive.alt && finite && digits.find('.') == std::string::npos) {
        std::size_t e = digits.find('e');
        digits.insert(e == std::string::npos ? digits.size() : e, 1, '.');
    }
    if (c == 'F' || c == 'E' || c == 'G')
        for (char& ch : digits)
            if (ch >= 'a' && ch <= 'z')
                ch = static_cast<char>(ch - 'a' + 'A');
    // A negative value already carries its sign. Plus wins over space when both flags are set.
    if (digits[0] != '-' && (directive.plus || directive.space))
        body = directive.plus ? "+" : " ";
    else
        body.clear();
    body += digits;
    return true;
}

// Writes the parts in the order printf requires. A '*' has already become a number, so the result
// needs exactly one argument: "%-*d" called with 6 becomes "%-6d".
std::string DirectiveText(const Directive& directive)
{
    std::string s = "%";
    if (directive.left)
        s += '-';
    if (directive.plus)
        s += '+';
    if (directive.space)
        s += ' ';
    if (directive.zero)
        s += '0';
    if (directive.alt)
        s += '#';
    if (directive.width > 0)
        s += std::to_string(directive.width);
    // A precision of 0 has to be written too: "%.0d" prints nothing for the value 0, "%d" prints
    // "0".
    if (directive.precision >= 0)
        s += "." + std::to_string(directive.precision);
    return s + directive.length + directive.conversion;
}

// T must be the type that the directive's length and conversion announce to snprintf; FormatInto
// keeps the two in step.
template <class T>
void Append(std::string& out, const Directive& directive, T value)
{
    std::string format = DirectiveText(directive);
    char small[128];
    int n = std::snprintf(small, sizeof small, format.c_str(), value);
    if (n < 0)
        return;
    // n leaves out the terminator, so 127 characters still fit in small and 128 take the second
    // pass.
    if (n < static_cast<int>(sizeof small)) {
        out.append(small, static_cast<std::size_t>(n));
        return;
    }
    std::string big(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&big[0], big.size(), format.c_str(), value);
    out.append(big.data(), static_cast<std::size_t>(n));
}

// Leaves p on the first character that is not a digit. Without digits the result is 0, so "%.f"
// means precision 0.
int ReadNumber(const char*& p)
{
    int n = 0;
    while (*p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return n;
}

void FormatInto(std::string& out, const char* p, va_list args)
{
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        if (*p == '%') {
            out += *p++;
            continue;
        }
        Directive directive;
        // Flags come in any order and may repeat. They are read before the width, so the 0 of
        // "%08d" is the flag and 8 the width.
        for (;; ++p) {
            if (*p == '-')
                directive.left = true;
            else if (*p == '+')
                directive.plus = true;
            else if (*p == ' ')
                directive.space = true;
            else if (*p == '0')
                directive.zero = true;
            else if (*p == '#')
                directive.alt = true;
            else
                break;
        }
        if (*p == '*') {
            ++p;
            directive.width = va_arg(args, int);
            // A negative '*' width means left alignment in the width without its sign.
            if (directive.width < 0) {
                directive.left = true;
                directive.width = -directive.width;
            }
        } else {
            directive.width = ReadNumber(p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                ++p;
                directive.precision = va_arg(args, int);
                if (directive.precision < 0)
                    directive.precision = -1;
            } else {
                directive.precision = ReadNumber(p);
            }
        }
        // strchr also finds the terminator of its list, so *p is tested first to stop at the end
        // of the format.
        while (*p && std::strchr("hlLqjzt", *p))
            directive.length += *p++;
        directive.conversion = *p;
        // A format that ends inside a directive drops that directive; going on would step past the
        // terminator.
        if (!*p)
            break;
        ++p;
        const std::string& len = directive.length;
        switch (directive.conversion) {
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': {
            // A float argument arrives as double by the default promotions, so only "L" needs
            // another type.
            double value = len == "L" ? static_cast<double>(va_arg(args, long double)) : va_arg(args, double);
            std::string body;
            if (RealText(value, directive, body)) {
                Pad(out, body, directive, body.find_first_of("an") == std::string::npos);
            } else {
                // value is a double by now; an "L" left in place would make snprintf read a long
                // double.
                directive.length.clear();
                Append(out, directive, value);
            }
            break;
        }
        case 'd':
        case 'i':
            // Arguments for "h" and "hh" arrive as int, and the length stays in the directive so
            // that snprintf narrows the value: "%hhd" of 300 prints 44.
            if (len == "l")
                Append(out, directive, va_arg(args, long));
            else if (len == "ll" || len == "q")
                Append(out, directive, va_arg(args, long long));
            else if (len == "z")
                Append(out, directive, va_arg(args, std::make_signed_t<std::size_t>));
            else if (len == "j")
                Append(out, directive, va_arg(args, std::intmax_t));
            else if (len == "t")
                Append(out, directive, va_arg(args, std::ptrdiff_t));
            else
                Append(out, directive, va_arg(args, int));
            break;
        case 'u':
        case 'o':
        case 'x':
        case 'X':
            if (len == "l")
                Append(out, directive, va_arg(args, unsigned long));
            else if (len == "ll" || len == "q")
                Append(out, directive, va_arg(args, unsigned long long));
            else if (len == "z")
                Append(out, directive, va_arg(args, std::size_t));
            else if (len == "j")
                Append(out, directive, va_arg(args, std::uintmax_t));
            else if (len == "t")
                Append(out, directive, va_arg(args, std::make_unsigned_t<std::ptrdiff_t>));
            else
                Append(out, directive, va_arg(args, unsigned int));
            break;
        case 'c':
            // With "l" left in, snprintf would expect a wide character instead of an int.
            directive.length.clear();
            Append(out, directive, va_arg(args, int));
            break;
        case 's': {
            const char* text = va_arg(args, const char*);
            directive.length.clear();
            // snprintf has no defined result for a null string, so a text is put in its place.
            Append(out, directive, text ? text : "(null)");
            break;
        }
        case 'p':
            Append(out, directive, va_arg(args, void*));
            break;
        // No argument is read, since its type is unknown. "%n" ends here as well and stores
        // nothing.
        default:
            // An unknown conversion is copied as it stands.
            out += DirectiveText(directive);
            break;
        }
    }
}

}  // namespace

CString DXFFormatC(const char* format, ...)
{
    std::string out;
    va_list args;
    va_start(args, format);
    FormatInto(out, format ? format : "", args);
    va_end(args);
    // The length is passed on, so a zero byte written by "%c" does not end the text early.
    return CString(out.data(), static_cast<int>(out.size()));
}
