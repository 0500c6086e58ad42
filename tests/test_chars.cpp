// The fallback conversions of real numbers, which the WebAssembly build uses for lack of the
// floating-point std::to_chars/from_chars, give the standard library's bytes and values.
#include "platform/DXFChars.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The result is not zero-terminated, so the string is built from the buffer's start up to the
// returned end pointer.
std::string Text(double v, std::chars_format form, int precision)
{
    char buffer[400];
    auto r = dxf::RealToChars(buffer, buffer + sizeof buffer, v, form, precision);
    return std::string(buffer, r.ptr);
}

// Runs on every build, the WebAssembly one included, where the fallback is what the library uses.
TEST(RealChars, WritesAndReadsTheCSpelling)
{
    struct Case
    {
        double value;
        std::chars_format form;
        int precision;
        const char* text;
    };
    // The general form follows printf's %g: it goes scientific when the exponent is below -4 or
    // not below the precision. So 123456 with precision 3 (exponent 5) becomes 1.23e+05, while
    // 0.0001 (exponent -4) stays fixed.
    const Case cases[] = {
        {1234.5, std::chars_format::fixed, 6, "1234.500000"},
        {0.0000005, std::chars_format::fixed, 6, "0.000000"},       // the double is below the tie
        {0.0000015, std::chars_format::fixed, 6, "0.000002"},       // and this one above it
        {2.5, std::chars_format::fixed, 0, "2"},                    // a true tie goes to even
        {-0.0, std::chars_format::fixed, 2, "-0.00"},
        {1e21, std::chars_format::general, 6, "1e+21"},
        {123456.0, std::chars_format::general, 3, "1.23e+05"},
        {0.0001, std::chars_format::general, 6, "0.0001"},
        {6.02214076e23, std::chars_format::scientific, 3, "6.022e+23"},
        {1.7976931348623157e308, std::chars_format::scientific, 16, "1.7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.value, c.form, c.precision), c.text);
        double back = 0;
        const std::string t = c.text;
        auto r = dxf::RealFromChars(t.data(), t.data() + t.size(), back);
        EXPECT_EQ(r.ptr, t.data() + t.size()) << t;
        // The value read back is compared through its text, because rounding may have changed it:
        // 0.0000015 is written as 0.000002 and read as 0.000002. Writing that again must give the
        // same text.
        EXPECT_EQ(Text(back, c.form, c.precision), c.text);
    }
    // On overflow the target must keep its old value, so it starts at a number the text could not
    // produce. The end pointer, huge + 5, leaves out the terminator.
    double v = 3.0;
    const char huge[] = "1e400";
    EXPECT_EQ(dxf::RealFromChars(huge, huge + 5, v).ec, std::errc::result_out_of_range);
    EXPECT_EQ(v, 3.0);
}

#if DXF_CHARS_NATIVE
std::string Native(double v, std::chars_format form, int precision)
{
    // The longest text asked for is -DBL_MAX in fixed form with 17 decimals: a sign, 309 digits,
    // the point and 17 decimals, 328 characters in all.
    char buffer[400];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, v, form, precision);
    return std::string(buffer, r.ptr);
}

std::string Fallback(double v, std::chars_format form, int precision)
{
    char buffer[400];
    auto r = dxf::FallbackRealToChars(buffer, buffer + sizeof buffer, v, form, precision);
    EXPECT_EQ(r.ec, std::errc());
    return std::string(buffer, r.ptr);
}

// Each value is tried in 18 combinations, three forms by six precisions. A failed ASSERT returns
// from this helper only, so the caller goes on to its next value.
void ExpectSameText(double v)
{
    const std::chars_format forms[] = {std::chars_format::fixed, std::chars_format::scientific,
                                       std::chars_format::general};
    for (std::chars_format form : forms)
        for (int precision : {0, 1, 3, 6, 10, 17})
            ASSERT_EQ(Fallback(v, form, precision), Native(v, form, precision))
                << "value " << v << ", form " << static_cast<int>(form) << ", precision " << precision;
}

const double kHardValues[] = {
    0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.0000005, 0.0000015, 0.0000025,  // ties of the last decimal
    123456.7890125, 1e-7, 1e21, 9.999999e22, 4503599627370496.5, 9007199254740993.0,
    DBL_MAX, -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
};

TEST(RealChars, FallbackWritesTheStandardLibrarysBytes)
{
    for (double v : kHardValues)
        ExpectSameText(v);
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over the whole exponent range, so very few look like ordinary
        // coordinates. The second check below fills that gap with thousandths from 0 to 19999.999;
        // a remainder of 1234567, for example, gives 1234.567.
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (v != v)
            continue;  // NaN spells its sign differently between C libraries; nothing writes one
        ExpectSameText(v);
        ExpectSameText(static_cast<double>(static_cast<std::int64_t>(bits % 20000000)) / 1000.0);
    }
}

TEST(RealChars, FallbackReadsWhatTheStandardLibraryReads)
{
    // Each text with what the standard library makes of it: the value, how much it reads, the error.
    const char* texts[] = {"0", "-0", "12.5", ".5", "5.", "-.5e3", "1e", "1e+", "1e-3x", "+1", " 1", "abc", "",
                           "-", ".", "1e400", "-1e400", "1e-400", "0e-400", "4.9e-324", "2.4e-324",
                           "1.7976931348623157e308", "0x10", "inf", "-Infinity", "nan", "123456789012345678901234567890",
                           "0.1000000000000000055511151231257827", "2.2250738585072011e-308"};
    for (const char* text : texts) {
        const char* last = text + std::strlen(text);
        // Both targets start at the same 7.0, so a text that is rejected, such as "abc", also
        // checks that the fallback leaves its target as the standard library does.
        double expected = 7.0;
        double actual = 7.0;
        auto want = std::from_chars(text, last, expected);
        auto got = dxf::FallbackRealFromChars(text, last, actual);
        EXPECT_EQ(got.ec, want.ec) << '"' << text << '"';
        // The length read matters as much as the value: "1e" is read as 1 with one character used,
        // and "1e-3x" stops after four.
        EXPECT_EQ(got.ptr - text, want.ptr - text) << '"' << text << '"';
        // A NaN differs from itself, so for "nan" only the error and the length are compared. The
        // others are compared byte by byte, since == would take -0 for 0.
        if (expected == expected) {
            EXPECT_EQ(std::memcmp(&actual, &expected, sizeof actual), 0) << '"' << text << '"';
        }
    }
    std::mt19937_64 random(1250);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        // The first test skips NaN, the second infinity, because infinity minus itself is NaN and
        // so not equal to 0.
        if (v != v || v - v != 0)
            continue;
        // One digit before the point and 16 after make 17 significant digits, enough to identify
        // any double, so reading must return exactly the same value.
        const std::string text = Native(v, std::chars_format::scientific, 16);
        double back = 0;
        dxf::FallbackRealFromChars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, v) << text;
    }
}

TEST(RealChars, FallbackIgnoresTheHostsLocale)
{
    // This locale writes a decimal comma, so a conversion that followed it would write "1234,50"
    // and stop reading "1234.5" at the point. setlocale returns null where the locale is not
    // installed.
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8"))
        GTEST_SKIP() << "no pl_PL.UTF-8 locale";
    const std::string written = Fallback(1234.5, std::chars_format::fixed, 2);
    double read = 0;
    const char text[] = "1234.5";
    auto r = dxf::FallbackRealFromChars(text, text + 6, read);
    // The locale belongs to the whole process, so it is put back before the checks, once both
    // results are stored.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(written, "1234.50");
    EXPECT_EQ(r.ptr, text + 6);
    EXPECT_EQ(read, 1234.5);
}
#endif

}  // namespace
