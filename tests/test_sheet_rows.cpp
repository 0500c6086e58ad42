// The rows behind the reinforcing-steel schedule: unit masses, smooth grades, the ascending sort and
// the bookkeeping that holds a schedule to three grades.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <vector>

using sheettest::Containing;

namespace {

// Opens the protected computations.
class SheetProbe : public CDXFUtils
{
public:
    using CDXFUtils::CDXFUtils;
    using CDXFUtils::BubbleSort;
    using CDXFUtils::MasaJednostkowa;
    using CDXFUtils::StalGladka;
};

TEST(UnitMass, EveryTableDiameterHasItsMass)
{
    struct Case
    {
        double diameter, mass;
    };
    const Case cases[] = {
        {3, 0.055},  {3.5, 0.075}, {4, 0.098},  {4.5, 0.126}, {5, 0.154},  {5.5, 0.187}, {6, 0.222},
        {7, 0.302},  {8, 0.395},   {10, 0.617}, {12, 0.888},  {14, 1.208}, {15, 1.387},  {16, 1.578},
        {18, 1.998}, {20, 2.466},  {22, 2.984}, {24, 3.551},  {25, 3.853}, {26, 4.168},  {28, 4.834},
        {30, 5.549}, {32, 6.313},  {35, 7.55},  {36, 7.99},   {40, 9.87},  {45, 12.5},   {50, 15.4},
    };
    SheetProbe probe(nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(c.mass, probe.MasaJednostkowa(c.diameter)) << c.diameter;
}

TEST(UnitMass, ADiameterCountsWithinAThousandthOfAMillimetre)
{
    struct Case
    {
        const char* what;
        double diameter, mass;
    };
    const Case cases[] = {
        {"exact", 12, 0.888},
        {"just inside", 12.0009, 0.888},
        {"just inside below", 11.9991, 0.888},
        {"just outside", 12.0011, 0},
        {"between 8 and 10", 9, 0},
        {"between 10 and 12", 11, 0},
        {"under the table", 2, 0},
        {"over the table", 60, 0},
        {"not a number", std::nan(""), 0},
    };
    SheetProbe probe(nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(c.mass, probe.MasaJednostkowa(c.diameter)) << c.what;
}

TEST(SmoothSteel, FourGradesAreSmoothInAnyLetterCase)
{
    struct Case
    {
        const char* grade;
        int smooth;
    };
    const Case cases[] = {
        {"St0S", 1}, {"St3S", 1},  {"St3SX", 1}, {"St3SY", 1}, {"st0s", 1},   {"ST3SX", 1},
        {"", 0},     {"34GS", 0},  {"A-III", 0}, {"St3", 0},   {"St0S ", 0},  {"B500SP", 0},
    };
    SheetProbe probe(nullptr);
    for (const Case& c : cases)
        EXPECT_EQ(c.smooth, probe.StalGladka(c.grade)) << '"' << c.grade << '"';
}

TEST(BubbleSort, SortsAscendingInPlace)
{
    SheetProbe probe(nullptr);
    std::vector<double> values = {5, 3, 8, 1, 3, -2};
    probe.BubbleSort(values.data(), static_cast<int>(values.size()));
    EXPECT_EQ((std::vector<double>{-2, 1, 3, 3, 5, 8}), values);
}

TEST(BubbleSort, EqualValuesKeepTheirOrder)
{
    SheetProbe probe(nullptr);
    // 0 and -0 compare equal; their signs show which came first.
    std::vector<double> values = {1, 0.0, -0.0, -1, -0.0, 0.0};
    probe.BubbleSort(values.data(), static_cast<int>(values.size()));
    ASSERT_EQ((std::vector<double>{-1, 0, 0, 0, 0, 1}), values);
    EXPECT_FALSE(std::signbit(values[1]));
    EXPECT_TRUE(std::signbit(values[2]));
    EXPECT_TRUE(std::signbit(values[3]));
    EXPECT_FALSE(std::signbit(values[4]));
}

// A NaN compares false with everything, so it stays in its place and no value passes it: each stretch
// between NaNs is sorted on its own, as an exchange of neighbours leaves it.
TEST(BubbleSort, ANotANumberStaysAndSplitsTheSort)
{
    SheetProbe probe(nullptr);
    const double nan = std::nan("");
    std::vector<double> values = {5, 3, nan, 9, -1, 4, nan, nan, 2, 1};
    probe.BubbleSort(values.data(), static_cast<int>(values.size()));
    ASSERT_EQ(values.size(), 10u);
    const std::vector<double> numbers = {3, 5, -1, 4, 9, 1, 2};
    std::vector<double> got;
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(std::isnan(values[i]), i == 2 || i == 6 || i == 7) << i;
        if (!std::isnan(values[i]))
            got.push_back(values[i]);
    }
    EXPECT_EQ(numbers, got);
}

TEST(BubbleSort, NoneOrOneValueIsLeftAlone)
{
    SheetProbe probe(nullptr);
    probe.BubbleSort(nullptr, 0);
    double one = 7;
    probe.BubbleSort(&one, 1);
    EXPECT_EQ(7, one);
    std::vector<double> two = {2, 1};
    probe.BubbleSort(two.data(), 1);
    EXPECT_EQ((std::vector<double>{2, 1}), two);
}

// --- Grade bookkeeping, read back from drawn schedules ----------------------------------------------

struct Schedule
{
    std::vector<std::string> entities;
    std::vector<std::string> messages;
};

// Draws one schedule per call of draw() inside fill, at origin (0, 0) and scale 1.
Schedule DrawSchedules(const std::function<void(CDXFDrawing&, const std::function<void()>&)>& fill)
{
    dxftest::MessageCapture messages;
    std::string path = dxftest::TempPath("grades.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        fill(d, [&d] { d.RysujWykazStaliZbrojeniowej(0, 0, "C20/25", 1, 0, 0); });
    }
    return {sheettest::Entities(path), messages.Messages()};
}

// The grades of each drawn schedule, from its lower line, in the order the bookkeeping holds them.
std::vector<std::string> SteelLines(const Schedule& s)
{
    std::vector<std::string> out;
    const std::string marker = "[STAL ZBROJENIOWA ";
    for (const std::string& e : Containing(s.entities, marker)) {
        size_t first = e.find(marker) + marker.size();
        out.push_back(e.substr(first, e.size() - 1 - first));  // without the closing bracket
    }
    return out;
}

// Bar numbers drawn in the first column (the heading "NR" left out).
size_t BarRows(const Schedule& s)
{
    size_t n = 0;
    for (const std::string& e : sheettest::Only(s.entities, "TEXT 256 0.350000,"))
        n += e.find("[NR]") == std::string::npos;
    return n;
}

void Add(CDXFDrawing& d, const char* grade, double diameter = 12) { d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, 1, grade); }

TEST(GradeBookkeeping, TakesThreeGradesAndDropsRowsOfFurtherOnes)
{
    Schedule s = DrawSchedules([](CDXFDrawing& d, const std::function<void()>& draw) {
        for (const char* grade : {"A", "B", "A", "C", "D", "B", "E", "C"})
            Add(d, grade);
        draw();
    });
    EXPECT_EQ((std::vector<std::string>{"A, B, C"}), SteelLines(s));
    EXPECT_EQ(6u, BarRows(s));
    // Three grades of three columns: the right edge stands at 14.77.
    EXPECT_EQ(1u, Containing(s.entities, "LINE 3 0.000000,0.000000 14.770000,0.000000").size());
}

TEST(GradeBookkeeping, GradesDifferingInLetterCaseAreTwoGrades)
{
    Schedule s = DrawSchedules([](CDXFDrawing& d, const std::function<void()>& draw) {
        Add(d, "St0S", 8);
        Add(d, "st0s", 6);
        draw();
    });
    EXPECT_EQ((std::vector<std::string>{"St0S, st0s"}), SteelLines(s));
    EXPECT_EQ(2u, BarRows(s));
}

TEST(GradeBookkeeping, RemovingRowsForgetsTheGrades)
{
    Schedule s = DrawSchedules([](CDXFDrawing& d, const std::function<void()>& draw) {
        for (const char* grade : {"A", "B", "C"})
            Add(d, grade);
        d.UsunWierszeZTabeliStaliZbrojeniowej();
        Add(d, "X");
        Add(d, "Y");
        draw();
    });
    EXPECT_EQ((std::vector<std::string>{"X, Y"}), SteelLines(s));
    EXPECT_EQ(2u, BarRows(s));
    EXPECT_EQ(1u, Containing(s.entities, "LINE 3 0.000000,0.000000 13.580000,0.000000").size());
}

// A drawing used to forget the grades it had, so a later row of grade A took A a second time and the
// next schedule showed A in two groups.
TEST(GradeBookkeeping, GradeAddedAgainAfterADrawingIsFoundAgain)
{
    Schedule s = DrawSchedules([](CDXFDrawing& d, const std::function<void()>& draw) {
        Add(d, "A", 12);
        Add(d, "B", 16);
        draw();
        Add(d, "A", 20);
        draw();
    });
    EXPECT_EQ((std::vector<std::string>{"A, B", "A, B"}), SteelLines(s));
    // Both schedules have two grades of four columns.
    EXPECT_EQ(2u, Containing(s.entities, "LINE 3 0.000000,0.000000 13.580000,0.000000").size());
    // The new bar counts in grade A, in the column of 20 next to 12.
    EXPECT_EQ(1u, Containing(s.entities, sheettest::Format("TEXT 256 %f,-3.150000", 4.06 + 1.5 * 1.19 + 0.12)).size());
    EXPECT_TRUE(s.messages.empty());
}

TEST(GradeBookkeeping, RowsOfAFourthGradeAreReportedOncePerDrawing)
{
    Schedule s = DrawSchedules([](CDXFDrawing& d, const std::function<void()>& draw) {
        for (const char* grade : {"A", "B", "C", "D", "D", "E"})
            Add(d, grade);
        draw();
        draw();
        d.UsunWierszeZTabeliStaliZbrojeniowej();
        Add(d, "A");
        draw();
    });
    EXPECT_EQ((std::vector<std::string>{"A, B, C", "A, B, C", "A"}), SteelLines(s));
    const std::string fourthGrade =
        "B\xB3""ad nr 10(Wektorys): Za du\xBF""o gatunk\xF3""w stali w wykazie! Pomini\xEA""to pr\xEA""ty czwartego gatunku.";
    EXPECT_EQ((std::vector<std::string>{fourthGrade, fourthGrade}), s.messages);
}


// A row whose numbers, or the totals they enter, are not finite is refused when added: the schedules are
// drawn as if it had never been given, and message 8 says so once.
TEST(ScheduleRows, NonFiniteRowsAreRefusedWithMessageEight)
{
    const double nan = std::nan(""), inf = HUGE_VAL;
    auto draw = [&](bool withBadRows) {
        return [=](CDXFDrawing& d) {
            d.DodajWierszDoTabeliStaliProfilowej(2, "HEB 200", 3000, 61.3, "S235", "");
            d.DodajWierszDoTabeliStaliZbrojeniowej(12, 250, 4, "B500SP");
            if (withBadRows) {
                d.DodajWierszDoTabeliStaliProfilowej(1, "IPE 100", inf, 8.1, "S355", "");
                d.DodajWierszDoTabeliStaliProfilowej(1, "IPE 100", 100, nan, "S355", "");
                d.DodajWierszDoTabeliStaliProfilowej(INT_MAX, "IPE 100", 1e308, 8.1, "S355", "");  // metres overflow
                d.DodajWierszDoTabeliStaliProfilowej(1, "IPE 100", 1e305, 1e4, "S355", "");  // weight overflows
                d.DodajWierszDoTabeliStaliZbrojeniowej(12, nan, 3, "B500SP");
                d.DodajWierszDoTabeliStaliZbrojeniowej(inf, 100, 3, "B500SP");
                d.DodajWierszDoTabeliStaliZbrojeniowej(12, 1e308, INT_MAX, "B500SP");
                d.DodajWierszDoTabeliStaliZbrojeniowej(12, 1e308, 10, "St0S");  // its mass overflows
            }
            d.RysujWykazStaliProfilowej(0, 0, "II", 1);
            d.RysujWykazStaliZbrojeniowej(0, -30, "C25/30", 1, 0, 1);
        };
    };
    dxftest::MessageCapture messages;
    std::vector<std::string> with = dxftest::DrawnLines("bad_rows.dxf", draw(true));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].substr(0, 11), "B\xB3""ad nr 8(W");
    std::vector<std::string> without = dxftest::DrawnLines("good_rows.dxf", draw(false));
    EXPECT_TRUE(dxftest::SameLines(with, without));
    // Huge rows whose sums stay finite are still taken.
    CDXFUtils utils(nullptr);
    utils.DodajWierszDoTabeliStaliZbrojeniowej(12, 1e300, 1, "B500SP");
    utils.DodajWierszDoTabeliStaliZbrojeniowej(12, 1e300, 1, "B500SP");
    EXPECT_EQ(messages.Messages().size(), 1u);
}

}  // namespace
