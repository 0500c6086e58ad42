// A host that switches the process to a locale with a decimal comma still writes the same file.
#include "TestSupport.h"

#include <clocale>
#include <string>

namespace {

// Sends fractions through many kinds of output: lines, texts, hatches, dimensions and the steel
// table. The comma in "1,5 m" is text and must stay.
std::string DrawSample(const std::string& name)
{
    std::string path = dxftest::TempPath(name);
    {
        CDXFDrawing d(path.c_str(), "Warstwa", 3, 1);
        d.Line(0.5, 1.25, 1e6 + 0.125, -7.5);
        d.Circle(10.5, 20.25, 2.75);
        d.Text(1.5, 2.5, 0.35, "1,5 m", 1, 1, 12.5);
        d.SetCurrentHatch(1, 1.5);
        d.Rectangle(0, 10.5, 20.25, 0);
        d.DimensionLine("12.5", 0, 0, 12.5, 0, 0, 1.5, 0.25, 0.2, 0.1, 7, 0);
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 350.5, 4, "B500SP");
        d.RysujWykazStaliZbrojeniowej(40, 0, "C30/37", 1.0, 1, 0);
    }
    return dxftest::ReadFile(path);
}

TEST(Locale, DecimalCommaLocaleWritesTheSameBytes)
{
    std::string plain = DrawSample("locale_c.dxf");
#if defined(_WIN32)
    const char* const decimalComma = "Polish_Poland.1250";
#else
    const char* const decimalComma = "pl_PL.UTF-8";
#endif
    // Stops the test if the locale is not installed; otherwise both files would be written with a
    // decimal point and the comparison would prove nothing.
    ASSERT_NE(std::setlocale(LC_ALL, decimalComma), nullptr)
        << "the " << decimalComma << " locale is missing (scripts/install-deps.sh generates it)";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ("1,5", buf);  // the locale is really in force
    std::string polish = DrawSample("locale_pl.dxf");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, "C");
    // Two empty files would also be equal.
    EXPECT_FALSE(plain.empty());
    EXPECT_TRUE(plain == polish) << "the file changed with the locale";
    EXPECT_NE(std::string::npos, plain.find("0.500000"));
}

}  // namespace
