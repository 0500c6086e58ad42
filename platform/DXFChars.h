// Real numbers to text and back in the "C" spelling, for every part that writes or reads one.
// The standard library's floating-point std::to_chars/std::from_chars are used where it has them; where
// it lacks them (the libc++ of the WebAssembly build), the same bytes come from snprintf and strtod.
#pragma once

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__cpp_lib_to_chars)
#define DXF_CHARS_NATIVE 1
#else
#define DXF_CHARS_NATIVE 0
#endif

namespace dxf {

namespace chars_detail {

// The locale's decimal point as printf and strtod spell it ("." in the "C" locale).
inline const char* DecimalPoint()
{
    const char* point = std::localeconv()->decimal_point;
    return (point && *point) ? point : ".";
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool StartsWithWord(const char* p, const char* last, const char* word)
{
    for (; *word; ++word, ++p) {
        if (p == last)
            return false;
        char c = *p >= 'A' && *p <= 'Z' ? static_cast<char>(*p - 'A' + 'a') : *p;
        if (c != *word)
            return false;
    }
    return true;
}

// The length of the longest prefix of [first, last) that std::from_chars reads in the general form,
// or 0 when none.
inline std::size_t NumberLength(const char* first, const char* last)
{
    const char* p = first;
    if (p != last && *p == '-')
        ++p;
    if (StartsWithWord(p, last, "infinity"))
        return static_cast<std::size_t>(p + 8 - first);
    if (StartsWithWord(p, last, "inf") || StartsWithWord(p, last, "nan"))
        return static_cast<std::size_t>(p + 3 - first);
    std::size_t digits = 0;
    while (p != last && IsDigit(*p)) {
        ++p;
        ++digits;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && IsDigit(*p)) {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-'))
            ++q;
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q))
                ++q;
            p = q;
        }
    }
    return static_cast<std::size_t>(p - first);
}

}  // namespace chars_detail

// What RealToChars does where std::to_chars has no floating-point overloads; built everywhere so that
// its bytes are tested against the standard library's.
inline std::to_chars_result FallbackRealToChars(char* first, char* last, double value, std::chars_format form,
                                                int precision)
{
    const char* directive = form == std::chars_format::fixed ? "%.*f" : form == std::chars_format::scientific ? "%.*e" : "%.*g";
    std::string text(static_cast<std::size_t>(precision < 0 ? 6 : precision) + 340, '\0');
    int n = std::snprintf(&text[0], text.size(), directive, precision < 0 ? 6 : precision, value);
    if (n < 0)
        return {last, std::errc::value_too_large};
    text.resize(static_cast<std::size_t>(n));
    const char* point = chars_detail::DecimalPoint();
    if (std::strcmp(point, ".") != 0) {
        std::size_t at = text.find(point);
        if (at != std::string::npos)
            text.replace(at, std::strlen(point), ".");
    }
    if (text.size() > static_cast<std::size_t>(last - first))
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// What RealFromChars does where std::from_chars has no floating-point overloads.
inline std::from_chars_result FallbackRealFromChars(const char* first, const char* last, double& value)
{
    std::size_t n = chars_detail::NumberLength(first, last);
    if (n == 0)
        return {first, std::errc::invalid_argument};
    std::string text(first, n);
    const char* point = chars_detail::DecimalPoint();
    if (std::strcmp(point, ".") != 0) {
        std::size_t at = text.find('.');
        if (at != std::string::npos)
            text.replace(at, 1, point);
    }
    bool nonzero = false;
    for (std::size_t i = 0; i < n && first[i] != 'e' && first[i] != 'E'; ++i)
        nonzero = nonzero || (first[i] >= '1' && first[i] <= '9');
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE && (std::isinf(v) || (v == 0.0 && nonzero)))
        return {first + n, std::errc::result_out_of_range};
    value = v;
    return {first + n, std::errc()};
}

/// Writes value in the given form with the given precision, as printf's %.*f, %.*e or %.*g would in the
/// "C" locale; ec is value_too_large when [first, last) cannot hold it.
inline std::to_chars_result RealToChars(char* first, char* last, double value, std::chars_format form,
                                        int precision)
{
#if DXF_CHARS_NATIVE
    return std::to_chars(first, last, value, form, precision);
#else
    return FallbackRealToChars(first, last, value, form, precision);
#endif
}

/// Reads a real number in the general form as std::from_chars does: no leading blank or "+", no
/// hexadecimal; value is left as it was on an error, and ec is result_out_of_range for a number too
/// large for a double or too small to be told from 0.
inline std::from_chars_result RealFromChars(const char* first, const char* last, double& value)
{
#if DXF_CHARS_NATIVE
    return std::from_chars(first, last, value, std::chars_format::general);
#else
    return FallbackRealFromChars(first, last, value);
#endif
}

}  // namespace dxf
