// The steel-profile schedule: rulings, rows, headings and totals in order, the weld allowance, the
// material list and the returned size.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using sheettest::Containing;
using sheettest::L;
using sheettest::Only;
using sheettest::T;

namespace {

// Draws the steel-profile schedule into a temporary file and compares the text summaries of its
// entities with expected ones. Draw creates a drawing, lets the test add its rows, draws the
// schedule once and returns the path, by which time the drawing is gone and the file can be read.
// One test compares the complete list in order; the others pick entities by prefix with Only or by
// substring with Containing. At scale 1 the table hangs down from y = 0 and is 10 wide, with
// several column edges on sixths of a unit.
const double kSixth = 1.0 / 6;

// The rows must be added inside fill, since the schedule is drawn right after it returns. A caller
// that does not need the returned size leaves the pointer null.
std::string Draw(const char* name, const std::function<void(CDXFDrawing&)>& fill, double x, double y, const char* structureClass,
                 double s, CDXFDoublePoint* size = nullptr)
{
    std::string path = dxftest::TempPath(name);
    CDXFDrawing d(path.c_str(), "RYS", 7, 1);
    fill(d);
    CDXFDoublePoint result = d.RysujWykazStaliProfilowej(x, y, structureClass, s);
    if (size)
        *size = result;
    return path;
}

// One row of 2 pieces of 2500 mm at 3 kg/m gives 5.00 m, 15.00 kg, an allowance of 0.27 kg and
// 15.27 kg in all. The table is 9 high: 2.4 for title and headings, 0.6 for each of six body rows
// (the entered one and five blank), 1.8 for three totals and 1.2 for the signatures.
TEST(ProfileSchedule, OneRowScheduleIsDrawnEntityByEntity)
{
    CDXFDoublePoint size;
    std::string path = Draw("profile_one.dxf", [](CDXFDrawing& d) {
        d.DodajWierszDoTabeliStaliProfilowej(2, "L 50x5", 2500, 3, "S235", "uwagi");
    }, 0, 0, "II", 1, &size);
    // Inner column edges that fall on sixths. Headings stand midway between edges, for example
    // 43/12 between 19/6 and 4, and most numbers of a row 0.08 further right.
    const double c16 = 19 * kSixth, c24 = 29 * kSixth, c34 = 34 * kSixth;
    // The order is part of the expectation: an entity drawn earlier or later fails the comparison.
    // Letters outside ASCII are single-byte escapes, and a literal is split after an escape where
    // the next letter, such as "a" or "E", would otherwise be read as another hex digit.
    const std::vector<std::string> expected = {
        "LWPOLYLINE 3 0.000000,-9.000000 10.000000,-9.000000 10.000000,0.000000 0.000000,0.000000",
        L(256, 1, -1.8, 10, -1.8),
        L(3, 0, -1.2, 10, -1.2), L(3, 0, -2.4, 10, -2.4), L(3, 0, -6, 10, -6), L(3, 0, -7.8, 10, -7.8),
        L(256, 0, -3, 10, -3), L(256, 0, -3.6, 10, -3.6), L(256, 0, -4.2, 10, -4.2), L(256, 0, -4.8, 10, -4.8),
        L(256, 0, -5.4, 10, -5.4), L(256, 0, -6.6, 10, -6.6), L(256, 0, -7.2, 10, -7.2),
        L(256, 0, -8.4, c16, -8.4),
        L(256, 0.5, -1.2, 0.5, -6), L(256, 1, -1.2, 1, -6), L(256, c16, -1.2, c16, -6), L(256, 4, -1.2, 4, -6),
        L(256, c24, -1.2, c24, -6), L(256, c34, -1.2, c34, -7.8), L(256, 1, -7.8, 1, -9),
        L(256, c16, -7.8, c16, -9), L(256, 7, -1.2, 7, -7.8), L(256, 8, -1.2, 8, -6),
        T(0.25, -2.7, 0.12, "1", 1, 1), T(0.75, -2.7, 0.12, "2", 1, 1), T(25.0 / 12, -2.7, 0.12, "L 50x5", 1, 1),
        T(43.0 / 12 + 0.08, -2.7, 0.12, "2500.00", 1, 1), T(53.0 / 12 + 0.08, -2.7, 0.12, "5.00", 1, 1),
        T(5.33, -2.7, 0.12, "3.00", 1, 1), T(38 * kSixth + 0.08, -2.7, 0.12, "15.00", 1, 1),
        T(7.5, -2.7, 0.12, "S235", 1, 1), T(9, -2.7, 0.12, "uwagi", 1, 1),
        T(0.3, -1.5, 0.096, "Poz.", 1, 1), T(0.8, -1.5, 0.096, "Ilo\x9C\xE6", 1, 1),
        T(25.0 / 12, -1.5, 0.096, "Wyszczeg\xF3lnienie", 1, 1), T(25.0 / 12, -2.1, 0.096, "Profil", 1, 1),
        T(43.0 / 12, -1.5, 0.096, "D\xB3ugo\x9C\xE6", 1, 1), T(43.0 / 12, -2.1, 0.096, "mm", 1, 1),
        T(53.0 / 12, -1.5, 0.096, "Suma", 1, 1), T(53.0 / 12, -2.1, 0.096, "mb [m2]", 1, 1),
        T(5.25, -1.5, 0.096, "Ci\xEA\xBF""ar", 1, 1), T(5.25, -2.1, 0.096, "kg/mb", 1, 1),
        T(38 * kSixth, -1.4, 0.096, "Ci\xEA\xBF""ar", 1, 1), T(38 * kSixth, -1.6, 0.096, "og\xF3lny", 1, 1),
        T(38 * kSixth, -2.1, 0.096, "kg", 1, 1), T(7.5, -1.5, 0.096, "Materia\xB3", 1, 1),
        T(9, -1.5, 0.096, "Uwagi:", 1, 1),
        T(0.05, -8.1, 0.096, "Opracowa\xB3:", 0, 4), T(0.05, -8.7, 0.096, "Sprawdzi\xB3:", 0, 4),
        T(5, -0.6, 0.24, "WYKAZ STALI PROFILOWEJ NR", 1, 1),
        T(38 * kSixth, -6.3, 0.12, "15.00", 1, 1), T(17 * kSixth, -6.3, 0.12, "RAZEM [kg]", 1, 1),
        T(17 * kSixth, -6.9, 0.12, "DODATEK NA SPOINY 1.8% [kg]", 1, 1),
        T(17 * kSixth, -7.5, 0.12, "OG\xD3\xA3""EM [kg]", 1, 1), T(38 * kSixth, -6.9, 0.12, "0.27", 1, 1),
        T(38 * kSixth, -7.5, 0.12, "15.27", 1, 1),
        T(0, -9.8, 0.12, "KLASA KONSTRUKCJI STALOWEJ II", 0, 1), T(0, -9.4, 0.12, "STAL PROFILOWA S235", 0, 1),
    };
    EXPECT_TRUE(sheettest::Same(sheettest::Entities(path), expected));
    EXPECT_DOUBLE_EQ(10, size.x);
    // The returned height is the table's 9 plus 1.5, which takes in the two lines of text below
    // it.
    EXPECT_DOUBLE_EQ(10.5, size.y);
}

// Five blank body rows remain when nothing was entered, so the table is 2.4 + 3.0 + 1.8 + 1.2 =
// 8.4 high, and each entered row adds 0.6.
TEST(ProfileSchedule, EmptyScheduleHasFiveBodyRowsZeroTotalsAndTheBareMaterialLine)
{
    CDXFDoublePoint size;
    std::string path = Draw("profile_empty.dxf", [](CDXFDrawing&) {}, 0, 0, "", 1, &size);
    auto entities = sheettest::Entities(path);
    EXPECT_EQ("LWPOLYLINE 3 0.000000,-8.400000 10.000000,-8.400000 10.000000,0.000000 0.000000,0.000000",
              entities.at(0));
    // Thin rules between the five empty rows and the totals, and the split of the signature band.
    EXPECT_EQ((std::vector<std::string>{L(256, 0, -3, 10, -3), L(256, 0, -3.6, 10, -3.6), L(256, 0, -4.2, 10, -4.2),
                                        L(256, 0, -4.8, 10, -4.8), L(256, 0, -6, 10, -6), L(256, 0, -6.6, 10, -6.6),
                                        L(256, 0, -7.8, 19 * kSixth, -7.8)}),
              Only(entities, "LINE 256 0.000000,"));
    EXPECT_EQ((std::vector<std::string>{T(38 * kSixth, -5.7, 0.12, "0.00", 1, 1),
                                        T(38 * kSixth, -6.3, 0.12, "0.00", 1, 1),
                                        T(38 * kSixth, -6.9, 0.12, "0.00", 1, 1)}),
              Containing(entities, "[0.00]"));
    // With no class and no materials both captions are still drawn and end in a blank. The class
    // line comes first in the file although it stands lower on the sheet.
    EXPECT_EQ((std::vector<std::string>{T(0, -9.2, 0.12, "KLASA KONSTRUKCJI STALOWEJ ", 0, 1),
                                        T(0, -8.8, 0.12, "STAL PROFILOWA ", 0, 1)}),
              Only(entities, "TEXT 256 0.000000,"));
    EXPECT_DOUBLE_EQ(10, size.x);
    EXPECT_DOUBLE_EQ(9.9, size.y);
}

// The piece counts 7, 1 and 4 differ from the row numbers 1, 2 and 3, so a mix-up of the two
// columns shows, and S235 is entered twice, with S355 in between.
void ThreeRows(CDXFDrawing& d)
{
    d.DodajWierszDoTabeliStaliProfilowej(7, "HEB 200", 4500, 61.3, "S235", "");
    d.DodajWierszDoTabeliStaliProfilowej(1, "L 80x8", 1200, 9.63, "S355", "");
    d.DodajWierszDoTabeliStaliProfilowej(4, "IPE 300", 6000, 42.2, "S235", "");
}

TEST(ProfileSchedule, RowsAreNumberedInEntryOrderAndEachMaterialIsListedOnce)
{
    std::string path = Draw("profile_three.dxf", ThreeRows, 0, 0, "3", 1);
    auto entities = sheettest::Entities(path);
    // The prefix selects by x alone: 0.25 is the middle of the number column, 0.75 that of the
    // piece count.
    EXPECT_EQ((std::vector<std::string>{T(0.25, -2.7, 0.12, "1", 1, 1), T(0.25, -3.3, 0.12, "2", 1, 1),
                                        T(0.25, -3.9, 0.12, "3", 1, 1)}),
              Only(entities, "TEXT 256 0.250000,"));
    EXPECT_EQ((std::vector<std::string>{T(0.75, -2.7, 0.12, "7", 1, 1), T(0.75, -3.3, 0.12, "1", 1, 1),
                                        T(0.75, -3.9, 0.12, "4", 1, 1)}),
              Only(entities, "TEXT 256 0.750000,"));
    EXPECT_EQ(1u, Containing(entities, "[STAL PROFILOWA S235, S355]").size());
}

// The totals: weights per row summed unrounded, allowance and grand total from that sum.
struct TotalsCase
{
    const char* name;
    int count;
    double length, unitWeight;
    const char* rowWeight;
    const char* total;
    const char* allowance;
    const char* grandTotal;
};

// gtest finds this by argument type and prints the case name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const TotalsCase& c, std::ostream* os) { *os << c.name; }

class ProfileTotals : public ::testing::TestWithParam<TotalsCase> {};

TEST_P(ProfileTotals, PrintsRowWeightSumAllowanceAndGrandTotal)
{
    const TotalsCase c = GetParam();
    std::string path = Draw("profile_totals.dxf", [&c](CDXFDrawing& d) {
        d.DodajWierszDoTabeliStaliProfilowej(c.count, "P", c.length, c.unitWeight, "S235", "");
        d.DodajWierszDoTabeliStaliProfilowej(c.count, "P", c.length, c.unitWeight, "S235", "");
    }, 0, 0, "", 1);
    // Row weights stand 0.08 right of the column's middle and the totals on it, so the two
    // prefixes keep them apart.
    auto values = Only(sheettest::Entities(path), sheettest::Format("TEXT 256 %f,", 38 * kSixth + 0.08));
    ASSERT_EQ(2u, values.size());
    EXPECT_EQ(T(38 * kSixth + 0.08, -2.7, 0.12, c.rowWeight, 1, 1), values[0]);
    // The headings of this column share the same x and are drawn before the totals, hence only the
    // last three texts are compared.
    auto totals = Only(sheettest::Entities(path), sheettest::Format("TEXT 256 %f,", 38 * kSixth));
    EXPECT_EQ((std::vector<std::string>{T(38 * kSixth, -6.9, 0.12, c.total, 1, 1),
                                        T(38 * kSixth, -7.5, 0.12, c.allowance, 1, 1),
                                        T(38 * kSixth, -8.1, 0.12, c.grandTotal, 1, 1)}),
              std::vector<std::string>(totals.end() - 3, totals.end()));
}

// In UnroundedSum the rows print 0.12 each, and adding the printed figures would give 0.24; the
// expected 0.25 proves that the sum is taken before rounding. The last argument turns the case
// name into a part of the test name, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileTotals,
    ::testing::Values(
        // 2 x 2 pieces of 2.5 m at 3 kg/m.
        TotalsCase{"Plain", 2, 2500, 3, "15.00", "30.00", "0.54", "30.54"},
        // 2 x 0.123 kg each: the sum 0.246 gives an allowance of 0.004428 and a total of 0.250428.
        TotalsCase{"UnroundedSum", 1, 1000, 0.123, "0.12", "0.25", "0.00", "0.25"},
        // 2 x 551.7 kg: 1103.4 + 19.8612 = 1123.2612.
        TotalsCase{"HeavySections", 2, 4500, 61.3, "551.70", "1103.40", "19.86", "1123.26"}),
    [](const ::testing::TestParamInfo<TotalsCase>& info) { return std::string(info.param.name); });

// The returned size grows with the square of the scale: at 2 the width goes from 10 to 40 and the
// height from 11.7 to 46.8. Three rows give 8.4 + 3 x 0.6 = 10.2 for the table, plus 1.5 for the
// text below.
TEST(ProfileSchedule, SizeGrowsWithRowsAndTheScaleTwice)
{
    struct Case
    {
        double s, width, height;
    };
    for (const Case& c : {Case{1, 10, 11.7}, Case{2, 40, 46.8}}) {
        CDXFDoublePoint size;
        std::string path = Draw("profile_size.dxf", ThreeRows, 0, 0, "", c.s, &size);
        EXPECT_DOUBLE_EQ(c.width, size.x) << c.s;
        EXPECT_DOUBLE_EQ(c.height, size.y) << c.s;
        // The coordinates below hold for scale 1 only.
        if (c.s == 1) {
            auto entities = sheettest::Entities(path);
            EXPECT_EQ("LWPOLYLINE 3 0.000000,-10.200000 10.000000,-10.200000 10.000000,0.000000 0.000000,0.000000",
                      entities.at(0));
            EXPECT_EQ(1u, Containing(entities, "0.000000,-11.000000 0.120000 STANDARD 0/2 [KLASA").size());
        }
    }
}

// The material is entered as "S235 ," and the blank and comma at the end of the finished list must
// go, so that no separator is left hanging.
TEST(ProfileSchedule, MaterialListedLastLosesItsTrailingCommasAndBlanks)
{
    std::string path = Draw("profile_trailing.dxf", [](CDXFDrawing& d) {
        d.DodajWierszDoTabeliStaliProfilowej(1, "P", 1000, 1, "S355", "");
        d.DodajWierszDoTabeliStaliProfilowej(1, "P", 1000, 1, "S235 ,", "");
    }, 0, 0, "", 1);
    EXPECT_EQ(1u, Containing(sheettest::Entities(path), "[STAL PROFILOWA S355, S235]").size());
}

// The reinforcement schedule is drawn inside fill, at x = 20 and after the removal, while Draw
// adds the profile schedule afterwards; both end up in one file. The bare material line shows that
// the materials went with the rows.
TEST(ProfileSchedule, RemovingRowsEmptiesTheScheduleButKeepsReinforcement)
{
    std::string path = Draw("profile_removed.dxf", [](CDXFDrawing& d) {
        ThreeRows(d);
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 100, 1, "A-III");
        d.UsunWierszeZTabeliStaliProfilowej();
        d.RysujWykazStaliZbrojeniowej(20, 0, "", 1, 0, 0);
    }, 0, 0, "", 1);
    auto entities = sheettest::Entities(path);
    EXPECT_EQ(1u, Containing(entities, "[STAL PROFILOWA ]").size());
    EXPECT_EQ(1u, Containing(entities, "[STAL ZBROJENIOWA A-III]").size());
}

}  // namespace
