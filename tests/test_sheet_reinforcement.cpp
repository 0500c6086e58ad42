// The reinforcing-steel schedule: rulings, lettering, bar signs, bar rows and totals in order, the
// per-element masses, grade order and positions, the diameter columns and their limits.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using sheettest::Containing;
using sheettest::L;
using sheettest::Only;
using sheettest::T;

namespace {

// The tests compare this text whole, byte for byte. The literal is split after escapes such as
// \xB3 where the next letter is a hex digit, since the compiler would otherwise take that letter
// into the escape.
const char* const kTooManyDiameters = "B\xB3""ad nr 9(Wektorys): Za du\xBF""o \x9C""rednic jednego gatunku w wykazie "
                                      "stali! Cz\xEA\x9C\xE6"" pr\xEA""t\xF3""w pomini\xEA""to w sumach.";

// What one Draw call leaves behind, held in memory. A test can therefore call Draw twice and
// compare the results, although both calls write the same file.
struct Drawn
{
    // One summary line for an entity. EXPECT_EQ on lists of these checks their order as well as
    // their content, so drawing the same things in another order fails.
    std::vector<std::string> entities;
    std::vector<std::string> messages;
    // One entry for each schedule drawn, in call order, as returned by
    // RysujWykazStaliZbrojeniowej.
    std::vector<CDXFDoublePoint> sizes;
};

using DrawFn = std::function<void(double x, double y, double s, int a, int b)>;

// Fills the rows and draws schedules through draw(x, y, s, a, b), with the concrete class C20/25.
Drawn Draw(const std::function<void(CDXFDrawing&, const DrawFn&)>& fill)
{
    // Created before the drawing and read after it is destroyed, so the capture spans the
    // drawing's whole life.
    dxftest::MessageCapture messages;
    std::string path = dxftest::TempPath("reinforcement.dxf");
    std::vector<CDXFDoublePoint> sizes;
    {
        // The inner block ends the drawing's life before Entities reads the path. Reading inside
        // the block could find an unfinished file.
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        // The lambda refers to d and sizes, so fill must not keep draw beyond its own call. It may
        // call draw several times: rows added earlier stay in d and appear in the later schedules
        // too.
        fill(d, [&](double x, double y, double s, int a, int b) {
            sizes.push_back(d.RysujWykazStaliZbrojeniowej(x, y, "C20/25", s, a, b));
        });
    }
    return {sheettest::Entities(path), messages.Messages(), sizes};
}

// The two-grade example: a ribbed grade entered before a smooth one.
void TwoGrades(CDXFDrawing& d)
{
    // The arguments are diameter in mm, bar length in cm, number of bars and grade. This row gives
    // 1500 * 4 / 100 = 60 m, at 0.888 kg/m 53.28 kg. The next gives 800 * 10 / 100 = 80 m, at
    // 0.395 kg/m 31.60 kg.
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 1500, 4, "34GS");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 800, 10, "St0S");
}

// The heading is 1.4 high and cut into three bands: its inner rules lie at -1.4/3 and -2.8/3, and
// the texts of the bands stand at -0.7/3, -0.7 and -3.5/3.
const double kThird = 1.0 / 3;

TEST(ReinforcementSchedule, TwoGradeExampleIsDrawnEntityByEntity)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 0, 0);
    });
    // The fixed columns take 4.06. Each of the two grades has a group of four diameter columns,
    // 1.19 wide, so the right edge is 4.06 + 8 * 1.19 = 13.58.
    const double W = 13.58;
    // Heights follow from the number of bars. Below the 1.4 heading come two bar rows and five
    // blank ones of 0.7, ending at -6.3, then four summary rows down to -9.1. Column rules stop at
    // -8.4 because the last row has one mass for a whole grade. Totals stand 0.08 right of the
    // column middle and bar lengths 0.12: the first column, with its middle at 4.655, has them at
    // 4.735 and 4.775.
    const std::vector<std::string> expected = {
        // Rulings.
        L(3, 0, 0, W, 0), L(256, 0.7, -0.7, 2.1, -0.7), L(256, 4.06, -1.4 * kThird, W, -1.4 * kThird),
        L(256, 4.06, -2.8 * kThird, W, -2.8 * kThird), L(3, 0, -1.4, W, -1.4),
        L(256, 0, -2.1, W, -2.1), L(256, 0, -2.8, W, -2.8), L(256, 0, -3.5, W, -3.5), L(256, 0, -4.2, W, -4.2),
        L(256, 0, -4.9, W, -4.9), L(256, 0, -5.6, W, -5.6), L(3, 0, -6.3, W, -6.3), L(256, 0, -7, W, -7),
        L(256, 0, -7.7, W, -7.7), L(3, 0, -8.4, W, -8.4), L(3, 0, -9.1, W, -9.1),
        L(3, 0, 0, 0, -9.1), L(256, 0.7, 0, 0.7, -6.3), L(256, 8.82, -1.4 * kThird, 8.82, -9.1),
        L(256, 2.1, 0, 2.1, -6.3), L(256, 3.08, 0, 3.08, -6.3), L(256, 4.06, 0, 4.06, -9.1),
        L(256, 5.25, -2.8 * kThird, 5.25, -8.4), L(256, 6.44, -2.8 * kThird, 6.44, -8.4),
        L(256, 7.63, -2.8 * kThird, 7.63, -8.4), L(256, 10.01, -2.8 * kThird, 10.01, -8.4),
        L(256, 11.2, -2.8 * kThird, 11.2, -8.4), L(256, 12.39, -2.8 * kThird, 12.39, -8.4), L(3, W, 0, W, -9.1),
        // Title, headings, summary labels, grade names (smooth first), diameter labels.
        T(0, 0.5, 0.18, "WYKAZ STALI ZBROJENIOWEJ", 0, 1),
        T(0.35, -0.7, 0.15, "NR", 1, 1), T(1.45, -0.7 * kThird, 0.12, "\x8C""rednica", 1, 1),
        T(1.45, -1.4 * kThird, 0.12, "[mm]", 1, 3), T(2.64, -0.7, 0.12, "D\xB3ugo\x9C\xE6", 1, 4),
        T(2.64, -1.05, 0.12, "[cm]", 1, 4), T(3.62, -0.7, 0.12, "Ilo\x9C\xE6", 1, 4),
        T(3.62, -1.05, 0.12, "[szt.]", 1, 4), T(8.87, -0.7 * kThird, 0.15, "D\xA3UGO\x8C\xC6 CA\xA3KOWITA [m]", 1, 1),
        T(2.08, -6.65, 0.15, "D\xA3UGO\x8C\xC6 OG\xD3\xA3""EM [m]", 1, 1),
        T(2.08, -7.35, 0.15, "MASA JEDNOSTKOWA [kg/m]", 1, 1), T(2.08, -8.05, 0.15, "MASA OG\xD3\xA3""EM [kg]", 1, 1),
        T(2.08, -8.75, 0.15, "MASA RAZEM [kg]", 1, 1),
        T(6.44, -0.7, 0.15, "St0S", 1, 1), T(11.2, -0.7, 0.15, "34GS", 1, 1),
        T(4.655, -3.5 * kThird, 0.15, "8", 0, 1), T(9.415, -3.5 * kThird, 0.15, "12", 0, 1),
        // Bar signs: the diameter column split, then one sign before each diameter label.
        T(1.1, -1, 0.195, "{", 1, 1, "Symbol"), T(1.8, -1, 0.15, "#", 1, 1), L(256, 1.4, -0.7, 1.4, -6.3),
        T(4.655, -3.5 * kThird + 0.05, 0.195, "{", 2, 1, "Symbol"), T(9.415, -3.5 * kThird + 0.05, 0.15, "#", 2, 1),
        // Bar rows: the ribbed bar on the right half, the smooth one on the left.
        T(0.35, -1.75, 0.15, "1", 1, 1), T(1.75, -1.75, 0.15, "12", 1, 1), T(2.67, -1.75, 0.15, "1500", 1, 1),
        T(3.57, -1.75, 0.15, "4", 1, 1), T(9.535, -1.75, 0.15, "60.00", 1, 1),
        T(0.35, -2.45, 0.15, "2", 1, 1), T(1.05, -2.45, 0.15, "8", 1, 1), T(2.67, -2.45, 0.15, "800", 1, 1),
        T(3.57, -2.45, 0.15, "10", 1, 1), T(4.775, -2.45, 0.15, "80.00", 1, 1),
        // Totals per diameter, then per grade.
        T(4.735, -6.65, 0.15, "80.00", 1, 1), T(4.735, -7.35, 0.15, "0.395", 1, 1), T(4.735, -8.05, 0.15, "31.60", 1, 1),
        T(9.495, -6.65, 0.15, "60.00", 1, 1), T(9.495, -7.35, 0.15, "0.888", 1, 1), T(9.495, -8.05, 0.15, "53.28", 1, 1),
        T(6.52, -8.75, 0.15, "31.60", 1, 1), T(11.28, -8.75, 0.15, "53.28", 1, 1),
        // Under the table the grades in the order they were entered.
        T(0, -9.6, 0.18, "BETON KONSTRUKCYJNY C20/25", 0, 1), T(0, -10.1, 0.18, "STAL ZBROJENIOWA 34GS, St0S", 0, 1),
    };
    EXPECT_TRUE(sheettest::Same(r.entities, expected));
    ASSERT_EQ(1u, r.sizes.size());
    EXPECT_DOUBLE_EQ(13.58, r.sizes[0].x);
    // The returned height is the frame's 9.1 plus 2.0. The empty schedule has the same addition:
    // 7.7 + 2.0 = 9.7.
    EXPECT_DOUBLE_EQ(11.1, r.sizes[0].y);
    EXPECT_TRUE(r.messages.empty());
}

// Without rows the schedule still gets one group under an empty grade name. There are no
// diameters, hence no diameter labels, no signs before them and no column totals, but the grade's
// mass is written as 0.00.
TEST(ReinforcementSchedule, EmptyScheduleIsDrawnEntityByEntity)
{
    Drawn r = Draw([](CDXFDrawing&, const DrawFn& draw) { draw(0, 0, 1, 0, 0); });
    // One group of four columns: 4.06 + 4 * 1.19 = 8.82. The five blank bar rows remain, so the
    // bar area ends at -1.4 - 5 * 0.7 = -4.9.
    const double W = 8.82;
    const std::vector<std::string> expected = {
        L(3, 0, 0, W, 0), L(256, 0.7, -0.7, 2.1, -0.7), L(256, 4.06, -1.4 * kThird, W, -1.4 * kThird),
        L(256, 4.06, -2.8 * kThird, W, -2.8 * kThird), L(3, 0, -1.4, W, -1.4),
        L(256, 0, -2.1, W, -2.1), L(256, 0, -2.8, W, -2.8), L(256, 0, -3.5, W, -3.5), L(256, 0, -4.2, W, -4.2),
        L(3, 0, -4.9, W, -4.9), L(256, 0, -5.6, W, -5.6), L(256, 0, -6.3, W, -6.3), L(3, 0, -7, W, -7),
        L(3, 0, -7.7, W, -7.7), L(3, 0, 0, 0, -7.7), L(256, 0.7, 0, 0.7, -4.9), L(3, W, 0, W, -7.7),
        L(256, 2.1, 0, 2.1, -4.9), L(256, 3.08, 0, 3.08, -4.9), L(256, 4.06, 0, 4.06, -7.7),
        L(256, 5.25, -2.8 * kThird, 5.25, -7), L(256, 6.44, -2.8 * kThird, 6.44, -7),
        L(256, 7.63, -2.8 * kThird, 7.63, -7),
        T(0, 0.5, 0.18, "WYKAZ STALI ZBROJENIOWEJ", 0, 1),
        T(0.35, -0.7, 0.15, "NR", 1, 1), T(1.45, -0.7 * kThird, 0.12, "\x8C""rednica", 1, 1),
        T(1.45, -1.4 * kThird, 0.12, "[mm]", 1, 3), T(2.64, -0.7, 0.12, "D\xB3ugo\x9C\xE6", 1, 4),
        T(2.64, -1.05, 0.12, "[cm]", 1, 4), T(3.62, -0.7, 0.12, "Ilo\x9C\xE6", 1, 4),
        T(3.62, -1.05, 0.12, "[szt.]", 1, 4), T(6.49, -0.7 * kThird, 0.15, "D\xA3UGO\x8C\xC6 CA\xA3KOWITA [m]", 1, 1),
        T(2.08, -5.25, 0.15, "D\xA3UGO\x8C\xC6 OG\xD3\xA3""EM [m]", 1, 1),
        T(2.08, -5.95, 0.15, "MASA JEDNOSTKOWA [kg/m]", 1, 1), T(2.08, -6.65, 0.15, "MASA OG\xD3\xA3""EM [kg]", 1, 1),
        T(2.08, -7.35, 0.15, "MASA RAZEM [kg]", 1, 1),
        // The empty grade is ribbed.
        T(6.44, -0.7, 0.15, "", 1, 1), T(1.45, -1, 0.15, "#", 1, 1),
        T(6.52, -7.35, 0.15, "0.00", 1, 1),
        T(0, -8.2, 0.18, "BETON KONSTRUKCYJNY C20/25", 0, 1), T(0, -8.7, 0.18, "STAL ZBROJENIOWA ", 0, 1),
    };
    EXPECT_TRUE(sheettest::Same(r.entities, expected));
    ASSERT_EQ(1u, r.sizes.size());
    EXPECT_DOUBLE_EQ(8.82, r.sizes[0].x);
    EXPECT_DOUBLE_EQ(9.7, r.sizes[0].y);
}

// The texts at the given x positions (prefixes of the summary), one x after the other.
std::vector<std::string> TextsAt(const std::vector<std::string>& entities, std::initializer_list<double> xs)
{
    std::vector<std::string> out;
    // The result is grouped by x instead of following the file, so expected lists name the whole
    // first column before the second. The format prints six decimals as the summaries do, and the
    // comma closes the x value.
    for (double x : xs)
        for (const std::string& e : Only(entities, sheettest::Format("TEXT 256 %f,", x)))
            out.push_back(e);
    return out;
}

// The last two arguments of draw decide the mass rows. In these tests 0, 0 and 1, 1 give a single
// row, while 1, 3 and 2, 0 give a second one, holding the grade's mass times the last argument.
TEST(ReinforcementSchedule, MassesForSeveralElementsAddARow)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 1, 3);
    });
    // The rule under the grade masses and the frame bottom, both heavy.
    EXPECT_EQ((std::vector<std::string>{L(3, 0, -9.1, 13.58, -9.1), L(3, 0, -9.8, 13.58, -9.8)}),
              Containing(Only(r.entities, "LINE 3 0.000000,-9."), "13.580000,-9."));
    EXPECT_EQ((std::vector<std::string>{T(2.08, -8.75, 0.15, "MASA RAZEM DLA 1 szt. [kg]", 1, 1),
                                        T(2.08, -9.45, 0.15, "MASA RAZEM DLA 3 szt. [kg]", 1, 1)}),
              Containing(r.entities, "[MASA RAZEM"));
    // The second value in each column is three times the first: 31.60 * 3 = 94.80 and 53.28 * 3 =
    // 159.84.
    EXPECT_EQ((std::vector<std::string>{T(6.52, -8.75, 0.15, "31.60", 1, 1), T(6.52, -9.45, 0.15, "94.80", 1, 1),
                                        T(11.28, -8.75, 0.15, "53.28", 1, 1), T(11.28, -9.45, 0.15, "159.84", 1, 1)}),
              TextsAt(r.entities, {6.52, 11.28}));
    // The added row moves what lies below it by 0.7: the concrete line goes from -9.6 to -10.3 and
    // the returned height from 11.1 to 11.8.
    EXPECT_EQ(1u, Containing(r.entities, "0.000000,-10.300000 0.180000 STANDARD 0/2 [BETON").size());
    EXPECT_DOUBLE_EQ(11.8, r.sizes.at(0).y);
}

TEST(ReinforcementSchedule, OneElementDrawsTheSingleMassRowAsWithoutElements)
{
    Drawn once = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 0, 0);
    });
    Drawn one = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 1, 1);
    });
    // The whole lists are compared, so the label must also stay "MASA RAZEM [kg]", without a
    // number of elements.
    EXPECT_TRUE(sheettest::Same(one.entities, once.entities));
}

// A count of zero keeps the second row and multiplies by 0. The first row stays at 31.60 although
// the first of the two arguments is 2, so that argument does not scale the masses.
TEST(ReinforcementSchedule, NoElementsGiveZeroMasses)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 2, 0);
    });
    EXPECT_EQ((std::vector<std::string>{T(6.52, -8.75, 0.15, "31.60", 1, 1), T(6.52, -9.45, 0.15, "0.00", 1, 1),
                                        T(11.28, -8.75, 0.15, "53.28", 1, 1), T(11.28, -9.45, 0.15, "0.00", 1, 1)}),
              TextsAt(r.entities, {6.52, 11.28}));
    EXPECT_EQ(1u, Containing(r.entities, "[MASA RAZEM DLA 0 szt. [kg]]").size());
}

// Drawing changes the order of the grades kept in the drawing object. The line under the first
// table still names them as entered, while the second schedule starts from the order the first one
// left, with the smooth grade in front.
TEST(ReinforcementSchedule, SecondDrawingListsTheGradesSmoothFirst)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        draw(0, 0, 1, 0, 0);
        // The same rows are drawn again 20 lower, so the steel line moves from -10.1 to -30.1.
        draw(0, -20, 1, 0, 0);
    });
    EXPECT_EQ((std::vector<std::string>{T(0, -10.1, 0.18, "STAL ZBROJENIOWA 34GS, St0S", 0, 1),
                                        T(0, -30.1, 0.18, "STAL ZBROJENIOWA St0S, 34GS", 0, 1)}),
              Containing(r.entities, "[STAL ZBROJENIOWA"));
}

// A 9 mm bar has no unit mass here. It still gets a column and its length, 250 * 4 / 100 = 10 m,
// but 0.000 kg/m makes both the column mass and the grade mass 0.00.
TEST(ReinforcementSchedule, UnlistedDiameterHasNoMass)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        d.DodajWierszDoTabeliStaliZbrojeniowej(9, 250, 4, "A-III");
        draw(0, 0, 1, 0, 0);
    });
    // One bar row: B = -5.6.
    EXPECT_EQ((std::vector<std::string>{T(4.735, -5.95, 0.15, "10.00", 1, 1), T(4.735, -6.65, 0.15, "0.000", 1, 1),
                                        T(4.735, -7.35, 0.15, "0.00", 1, 1)}),
              TextsAt(r.entities, {4.735}));
    // The grade mass stands in the middle of the fourth summary row, 2.45 below the end of the bar
    // area: -5.6 - 2.45 = -8.05.
    EXPECT_EQ(1u, Containing(r.entities, "6.520000,-8.050000 0.150000 STANDARD 1/2 [0.00]").size());
}

TEST(ReinforcementSchedule, ThreeGradesHaveThreeColumnsEachAndSmoothSteelFirst)
{
    // The smooth grade is entered last on purpose. In the table it changes places with the first
    // grade, giving St3SX, RB400, B500SP, and does not push the two ribbed grades along in their
    // entry order.
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        d.DodajWierszDoTabeliStaliZbrojeniowej(16, 500, 2, "B500SP");
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 500, 2, "RB400");
        d.DodajWierszDoTabeliStaliZbrojeniowej(6, 120, 20, "St3SX");
        draw(0, 0, 1, 0, 0);
    });
    // Three groups of three columns: 4.06 + 9 * 1.19 = 14.77.
    const double W = 14.77;
    EXPECT_EQ(L(3, 0, 0, W, 0), r.entities.at(0));
    // Group rules at 7.63 and 11.2; the last column rule of each group lies on the next group's rule
    // or on the right edge and is drawn all the same.
    EXPECT_EQ((std::vector<std::string>{L(256, 7.63, -1.4 * kThird, 7.63, -9.8), L(256, 7.63, -2.8 * kThird, 7.63, -9.1)}),
              Only(r.entities, "LINE 256 7.630000,"));
    // At 11.2 the column rule comes before the group rule, the reverse of 7.63. The comparison
    // covers this order, so the two lists are not interchangeable.
    EXPECT_EQ((std::vector<std::string>{L(256, 11.2, -2.8 * kThird, 11.2, -9.1), L(256, 11.2, -1.4 * kThird, 11.2, -9.8)}),
              Only(r.entities, "LINE 256 11.200000,"));
    // Group rules reach the frame bottom at -9.8, while column rules stop one row higher, at -9.1.
    // The third column rule of the last group falls on the right edge: 11.2 + 3 * 1.19 = 14.77.
    EXPECT_EQ((std::vector<std::string>{L(256, W, -2.8 * kThird, W, -9.1)}), Only(r.entities, "LINE 256 14.770000,"));
    EXPECT_EQ((std::vector<std::string>{L(3, W, 0, W, -9.8)}), Only(r.entities, "LINE 3 14.770000,"));
    // The filter takes texts 0.15 high at the middle of the heading, so "NR" is caught along with
    // the three grade names. The other column headings are 0.12 high and stay out.
    EXPECT_EQ((std::vector<std::string>{T(0.35, -0.7, 0.15, "NR", 1, 1), T(5.845, -0.7, 0.15, "St3SX", 1, 1),
                                        T(9.415, -0.7, 0.15, "RB400", 1, 1), T(12.985, -0.7, 0.15, "B500SP", 1, 1)}),
              Containing(r.entities, ",-0.700000 0.150000 STANDARD 1/2 ["));
    // Unlike the groups in the table, this line keeps the order of entry.
    EXPECT_EQ(1u, Containing(r.entities, "[STAL ZBROJENIOWA B500SP, RB400, St3SX]").size());
    EXPECT_DOUBLE_EQ(14.77, r.sizes.at(0).x);
}

TEST(ReinforcementSchedule, DiametersStandInAscendingColumnsAndAreLabelledInMapOrder)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        // Equal bars of 1 m give the same length in each column, so the totals below differ by
        // position alone.
        for (double diameter : {16, 8, 20, 12})
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, 1, "A-III");
        draw(0, 0, 1, 0, 0);
    });
    // The x values prove the ascending columns: 8 at 4.655, 12 at 5.845, 16 at 7.035 and 20 at
    // 8.225, in steps of 1.19. The order of the list is the order of writing, which is neither
    // ascending nor the order of entry.
    EXPECT_EQ((std::vector<std::string>{T(5.845, -3.5 * kThird, 0.15, "12", 0, 1), T(4.655, -3.5 * kThird, 0.15, "8", 0, 1),
                                        T(8.225, -3.5 * kThird, 0.15, "20", 0, 1), T(7.035, -3.5 * kThird, 0.15, "16", 0, 1)}),
              Containing(r.entities, sheettest::Format(",%f 0.150000 STANDARD 0/2 [", -3.5 * kThird)));
    // The column totals follow the same order.
    EXPECT_EQ((std::vector<std::string>{T(5.925, -8.05, 0.15, "1.00", 1, 1), T(4.735, -8.05, 0.15, "1.00", 1, 1),
                                        T(8.305, -8.05, 0.15, "1.00", 1, 1), T(7.115, -8.05, 0.15, "1.00", 1, 1)}),
              Containing(r.entities, ",-8.050000 0.150000 STANDARD 1/2 [1.00]"));
    // 0.395 + 0.888 + 1.578 + 2.466 = 5.327 kg, printed as 5.33. With four bars the bar area ends
    // at -7.7, which puts this row at -10.15.
    EXPECT_EQ(1u, Containing(r.entities, "6.520000,-10.150000 0.150000 STANDARD 1/2 [5.33]").size());
}

// The signs of the diameter column and where each grade's diameters stand in it.
struct SignCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    std::vector<const char*> grades;      // one bar row each, in entry order
    // Compared in drawing order with duplicates counted, so a sign drawn twice in one place must
    // be listed twice.
    std::vector<std::string> signs;       // the signs in the diameter column heading
    bool split;                           // the column split into a smooth and a ribbed half
    // Runs parallel to grades. The check loops over this list, so a shorter one would leave the
    // remaining rows unchecked.
    std::vector<double> diameterX;        // where each row's diameter stands
};

// GoogleTest finds this overload by argument type and uses it to show the parameter. Without it a
// failure would print the bytes of the struct.
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

// The undivided column runs from 0.7 to 2.1 with its middle at 1.4, and signs stand 0.05 to the
// right of the middle. The smooth sign is a larger character in the Symbol style, the ribbed one a
// # in the style of the table.
const std::string kSmooth = T(1.45, -1, 0.195, "{", 1, 1, "Symbol");
const std::string kRibbed = T(1.45, -1, 0.15, "#", 1, 1);
// With the column split at 1.4 the halves have their middles at 1.05 and 1.75. Diameters stand
// there, and the signs again 0.05 further right, at 1.1 and 1.8.
const std::string kSmoothLeft = T(1.1, -1, 0.195, "{", 1, 1, "Symbol");
const std::string kRibbedRight = T(1.8, -1, 0.15, "#", 1, 1);

class DiameterColumnSigns : public ::testing::TestWithParam<SignCase> {};

TEST_P(DiameterColumnSigns, DrawsTheSignsAndPlacesEachGradesDiameters)
{
    const SignCase c = GetParam();
    Drawn r = Draw([&c](CDXFDrawing& d, const DrawFn& draw) {
        // Rows get the diameters 8, 10 and 12 in turn, so a row's text can be told from the others
        // by its value as well as its position.
        for (size_t i = 0; i < c.grades.size(); ++i)
            d.DodajWierszDoTabeliStaliZbrojeniowej(8 + 2 * i, 100, 1, c.grades[i]);
        draw(0, 0, 1, 0, 0);
    });
    // The height -1 selects the signs of the column heading. Those before the diameter labels
    // stand at -3.5/3 + 0.05, about -1.117, and are not matched.
    EXPECT_EQ(c.signs, Containing(r.entities, ",-1.000000 "));
    // The lower end of the dividing rule is left out of the pattern because it depends on the
    // number of bar rows.
    EXPECT_EQ(c.split ? 1u : 0u, Only(r.entities, "LINE 256 1.400000,-0.700000 1.400000,").size());
    for (size_t i = 0; i < c.diameterX.size(); ++i)
        EXPECT_EQ(1u, Containing(r.entities, T(c.diameterX[i], -1.75 - 0.7 * i, 0.15,
                                               std::to_string(8 + 2 * i), 1, 1)).size())
            << "row " << i + 1;
}

// The column is split just in the cases that mix smooth and ribbed grades, whatever their order.
// Lower-case st3sx counts as smooth, and A-I as ribbed. TwoRibbed lists its sign twice because two
// identical entities are expected at that point.
INSTANTIATE_TEST_SUITE_P(
    Grades, DiameterColumnSigns,
    ::testing::Values(
        SignCase{"OneSmooth", {"St0S"}, {kSmooth}, false, {1.4}},
        SignCase{"OneRibbed", {"34GS"}, {kRibbed}, false, {1.4}},
        SignCase{"RibbedThenSmooth", {"34GS", "St3S"}, {kSmoothLeft, kRibbedRight}, true, {1.75, 1.05}},
        SignCase{"TwoSmooth", {"St0S", "St3SY"}, {kSmooth}, false, {1.4, 1.4}},
        SignCase{"TwoRibbed", {"34GS", "A-III"}, {kRibbed, kRibbed}, false, {1.4, 1.4}},
        SignCase{"ThreeRibbed", {"A-I", "A-II", "A-III"}, {kRibbed}, false, {1.4, 1.4, 1.4}},
        SignCase{"ThreeSmooth", {"St0S", "St3S", "st3sx"}, {kSmooth}, false, {1.4, 1.4, 1.4}},
        SignCase{"SmoothRibbedSmooth", {"St0S", "34GS", "St3S"}, {kSmoothLeft, kRibbedRight}, true, {1.05, 1.75, 1.05}},
        SignCase{"RibbedSmoothRibbed", {"34GS", "St0S", "A-III"}, {kSmoothLeft, kRibbedRight}, true, {1.75, 1.05, 1.75}}),
    [](const ::testing::TestParamInfo<SignCase>& info) { return std::string(info.param.name); });

TEST(ReinforcementSchedule, KeepsTheCallersStyleAndLeavesColourByLayer)
{
    std::string style;
    long color = 0;
    Drawn r = Draw([&](CDXFDrawing& d, const DrawFn& draw) {
        TwoGrades(d);
        // A style other than STANDARD is made current so that the table's own lettering can be
        // told from the signs, which name their style themselves.
        d.AddStyle("Opisy", 6);
        d.SetCurrentStyle("Opisy");
        d.SetCurrentColor(1);
        draw(0, 0, 1, 0, 0);
        style = d.GetCurrentStyle();
        color = d.GetCurrentColor();
    });
    EXPECT_EQ("Opisy", style);
    // The colour was set to 1 before drawing and is not restored: 256 is the DXF value for colour
    // by layer. A caller that wants its own colour afterwards has to set it again.
    EXPECT_EQ(256, color);
    // The caller's style letters the table, the bar signs keep their own.
    EXPECT_EQ(1u, Containing(r.entities, "0.180000 Opisy 0/2 [WYKAZ STALI ZBROJENIOWEJ]").size());
    // These four are the two signs in the split column heading and the two before the diameter
    // labels, one smooth and one ribbed in each place. The spaces around the style names keep the
    // match to the style field.
    EXPECT_EQ(4u, Containing(r.entities, " Symbol ").size() + Containing(r.entities, " STANDARD ").size());
}

TEST(ReinforcementSchedule, OriginAndScaleMoveAndScaleEverything)
{
    Drawn r = Draw([](CDXFDrawing&, const DrawFn& draw) { draw(10, 20, 2, 0, 0); });
    EXPECT_EQ(L(3, 10, 20, 10 + 2 * 8.82, 20), r.entities.at(0));
    // Scale applies to offsets and letter height, the origin is added unscaled: x = 10 + 2 * 1.45
    // = 12.9, y = 20 - 2 * 1 = 18, height 2 * 0.15 = 0.3.
    EXPECT_EQ(1u, Containing(r.entities, T(10 + 2 * 1.45, 20 - 2, 0.3, "#", 1, 1)).size());
    EXPECT_EQ(1u, Containing(r.entities, T(10, 20 - 2 * 8.7, 0.36, "STAL ZBROJENIOWA ", 0, 1)).size());
    EXPECT_DOUBLE_EQ(4 * 8.82, r.sizes.at(0).x);
    EXPECT_DOUBLE_EQ(4 * 9.7, r.sizes.at(0).y);
}

// --- Diameters beyond a group's columns ------------------------------------------------------------

// Five and six of one grade used to be written past the four columns; now their bars are listed, kept
// out of every total and reported.
TEST(ReinforcementSchedule, BarsOfDiametersWithoutAColumnAreListedLeftOutOfTotalsAndReported)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        // The order is mixed to show that columns go to the smallest diameters and not to the
        // first entered: 20 comes first here and still gets none.
        for (double diameter : {20, 8, 10, 25, 12, 16})
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, 1, "A-III");
        draw(0, 0, 1, 0, 0);
        draw(0, -30, 1, 0, 0);
    });
    ASSERT_EQ(2u, r.sizes.size());
    // Both schedules draw the same rows of a single grade and so have equally many entities. The
    // first half is therefore the schedule at y = 0.
    std::vector<std::string> first(r.entities.begin(), r.entities.begin() + static_cast<long>(r.entities.size() / 2));
    // All six bars are listed with their diameters.
    for (const char* d : {"20", "8", "10", "25", "12", "16"})
        EXPECT_EQ(1u, Containing(first, sheettest::Format("STANDARD 1/2 [%s]", d)).size()) << d;
    // Only the four smallest diameters have columns, labels and totals.
    EXPECT_EQ((std::vector<std::string>{T(7.035, -3.5 * kThird, 0.15, "12", 0, 1), T(5.845, -3.5 * kThird, 0.15, "10", 0, 1),
                                        T(4.655, -3.5 * kThird, 0.15, "8", 0, 1), T(8.225, -3.5 * kThird, 0.15, "16", 0, 1)}),
              Containing(first, sheettest::Format(",%f 0.150000 STANDARD 0/2 [", -3.5 * kThird)));
    // Four bar rows with a column and four column totals.
    EXPECT_EQ(8u, Containing(first, "STANDARD 1/2 [1.00]").size());
    // 0.395 + 0.617 + 0.888 + 1.578: the 20 and 25 mm bars are in no column's mass.
    EXPECT_EQ(1u, Containing(first, "6.520000,-11.550000 0.150000 STANDARD 1/2 [3.48]").size());
    // One message for each of the two drawings, although two diameters are left out in each.
    EXPECT_EQ((std::vector<std::string>{kTooManyDiameters, kTooManyDiameters}), r.messages);
}

// With three grades a group has three columns instead of four, so A-III loses its largest
// diameter, 16. A fourth grade gets no group at all, and its bars are left out and reported.
TEST(ReinforcementSchedule, ThreeGradesHaveRoomForThreeDiametersEach)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        for (double diameter : {8, 10, 12, 16})
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, 1, "A-III");
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 100, 1, "A-II");
        d.DodajWierszDoTabeliStaliZbrojeniowej(6, 100, 1, "St0S");
        d.DodajWierszDoTabeliStaliZbrojeniowej(6, 100, 1, "A-0");
        draw(0, 0, 1, 0, 0);
    });
    // Group order after the smooth grade came first: St0S, A-II, A-III (columns from 11.2).
    EXPECT_EQ(1u, Containing(r.entities, T(12.985, -0.7, 0.15, "A-III", 1, 1)).size());
    // 16 mm stands in its bar row alone, without a column.
    EXPECT_EQ(1u, Containing(r.entities, "[16]").size());
    // The prefix keeps labels whose x begins with 1, which here are those of the A-III group from
    // 11.2 on. The single labels of St0S and A-II stand at 4.655 and 8.225.
    EXPECT_EQ((std::vector<std::string>{T(12.985 + 1.19, -3.5 * kThird, 0.15, "12", 0, 1),
                                        T(12.985, -3.5 * kThird, 0.15, "10", 0, 1),
                                        T(12.985 - 1.19, -3.5 * kThird, 0.15, "8", 0, 1)}),
              Only(Containing(r.entities, sheettest::Format(",%f 0.150000 STANDARD 0/2 [", -3.5 * kThird)), "TEXT 256 1"));
    const std::string fourthGrade = "B\xB3""ad nr 10(Wektorys): Za du\xBF""o gatunk\xF3""w stali w wykazie! "
                                    "Pomini\xEA""to pr\xEA""ty czwartego gatunku.";
    // The order matters: the diameters without a column are reported before the fourth grade.
    EXPECT_EQ((std::vector<std::string>{kTooManyDiameters, fourthGrade}), r.messages);
}

}  // namespace

namespace {

// A ribbed grade of five diameters beside a smooth one of two: with wide groups the ribbed group has five
// columns, and the table is as wide as a schedule of three grades.
TEST(ReinforcementSchedule, WideGroupHasAColumnForEachDiameter)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        CDXFReinforcementOptions wide;
        wide.wideGroups = true;
        d.WprowadzOpcjeWykazuStaliZbrojeniowej(wide);
        d.DodajWierszDoTabeliStaliZbrojeniowej(8, 100, 2, "St0S");
        d.DodajWierszDoTabeliStaliZbrojeniowej(10, 200, 1, "St0S");
        d.DodajWierszDoTabeliStaliZbrojeniowej(25, 300, 1, "B500SP");
        // 10 mm occurs in both grades, and the totals must stay apart: 200 * 1 / 100 = 2.00 m for
        // St0S and 100 * 4 / 100 = 4.00 m for B500SP.
        for (double diameter : {10, 12, 16, 20})
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, diameter == 10 ? 4 : 1, "B500SP");
        draw(0, 0, 1, 0, 0);
    });
    // Four smooth and five ribbed columns give 4.06 + 9 * 1.19 = 14.77. Seven bars and five blank
    // rows end at B = -1.4 - 12 * 0.7 = -9.8, and four summary rows lower is Z = -12.6. D is the
    // rule above the diameter labels.
    const double W = 14.77, B = -9.8, Z = -12.6, D = -2.8 * kThird;
    const double signY = -3.5 * kThird + 0.05;
    // The smooth group keeps its four columns though it uses two. Grade masses are summed before
    // rounding: B500SP has 0.888 + 2.468 + 11.559 + 2.466 + 1.578 = 18.959, printed as 18.96,
    // whereas its printed column masses would add up to 18.97.
    const std::vector<std::string> expected = {
        L(3, 0, 0, W, 0), L(256, 0.7, -0.7, 2.1, -0.7), L(256, 4.06, -1.4 * kThird, W, -1.4 * kThird),
        L(256, 4.06, D, W, D), L(3, 0, -1.4, W, -1.4),
        L(256, 0, -2.1, W, -2.1), L(256, 0, -2.8, W, -2.8), L(256, 0, -3.5, W, -3.5), L(256, 0, -4.2, W, -4.2),
        L(256, 0, -4.9, W, -4.9), L(256, 0, -5.6, W, -5.6), L(256, 0, -6.3, W, -6.3), L(256, 0, -7, W, -7),
        L(256, 0, -7.7, W, -7.7), L(256, 0, -8.4, W, -8.4), L(256, 0, -9.1, W, -9.1), L(3, 0, B, W, B),
        L(256, 0, -10.5, W, -10.5), L(256, 0, -11.2, W, -11.2), L(3, 0, -11.9, W, -11.9), L(3, 0, Z, W, Z),
        L(3, 0, 0, 0, Z), L(256, 0.7, 0, 0.7, B), L(256, 8.82, -1.4 * kThird, 8.82, Z),
        L(256, 2.1, 0, 2.1, B), L(256, 3.08, 0, 3.08, B), L(256, 4.06, 0, 4.06, Z),
        // Three rules in the smooth group of four columns, four in the ribbed group of five.
        L(256, 5.25, D, 5.25, -11.9), L(256, 6.44, D, 6.44, -11.9), L(256, 7.63, D, 7.63, -11.9),
        L(256, 10.01, D, 10.01, -11.9), L(256, 11.2, D, 11.2, -11.9), L(256, 12.39, D, 12.39, -11.9),
        L(256, 13.58, D, 13.58, -11.9), L(3, W, 0, W, Z),
        T(0, 0.5, 0.18, "WYKAZ STALI ZBROJENIOWEJ", 0, 1),
        T(0.35, -0.7, 0.15, "NR", 1, 1), T(1.45, -0.7 * kThird, 0.12, "\x8C""rednica", 1, 1),
        T(1.45, -1.4 * kThird, 0.12, "[mm]", 1, 3), T(2.64, -0.7, 0.12, "D\xB3ugo\x9C\xE6", 1, 4),
        T(2.64, -1.05, 0.12, "[cm]", 1, 4), T(3.62, -0.7, 0.12, "Ilo\x9C\xE6", 1, 4),
        T(3.62, -1.05, 0.12, "[szt.]", 1, 4), T(9.465, -0.7 * kThird, 0.15, "D\xA3UGO\x8C\xC6 CA\xA3KOWITA [m]", 1, 1),
        T(2.08, -10.15, 0.15, "D\xA3UGO\x8C\xC6 OG\xD3\xA3""EM [m]", 1, 1),
        T(2.08, -10.85, 0.15, "MASA JEDNOSTKOWA [kg/m]", 1, 1), T(2.08, -11.55, 0.15, "MASA OG\xD3\xA3""EM [kg]", 1, 1),
        T(2.08, -12.25, 0.15, "MASA RAZEM [kg]", 1, 1),
        T(6.44, -0.7, 0.15, "St0S", 1, 1), T(11.795, -0.7, 0.15, "B500SP", 1, 1),
        T(5.845, -3.5 * kThird, 0.15, "10", 0, 1), T(4.655, -3.5 * kThird, 0.15, "8", 0, 1),
        T(10.605, -3.5 * kThird, 0.15, "12", 0, 1), T(9.415, -3.5 * kThird, 0.15, "10", 0, 1),
        T(14.175, -3.5 * kThird, 0.15, "25", 0, 1), T(12.985, -3.5 * kThird, 0.15, "20", 0, 1),
        T(11.795, -3.5 * kThird, 0.15, "16", 0, 1),
        T(1.1, -1, 0.195, "{", 1, 1, "Symbol"), T(1.8, -1, 0.15, "#", 1, 1), L(256, 1.4, -0.7, 1.4, B),
        T(4.655, signY, 0.195, "{", 2, 1, "Symbol"), T(5.845, signY, 0.195, "{", 2, 1, "Symbol"),
        T(9.415, signY, 0.15, "#", 2, 1), T(10.605, signY, 0.15, "#", 2, 1), T(11.795, signY, 0.15, "#", 2, 1),
        T(12.985, signY, 0.15, "#", 2, 1), T(14.175, signY, 0.15, "#", 2, 1),
        T(0.35, -1.75, 0.15, "1", 1, 1), T(1.05, -1.75, 0.15, "8", 1, 1), T(2.67, -1.75, 0.15, "100", 1, 1),
        T(3.57, -1.75, 0.15, "2", 1, 1), T(4.775, -1.75, 0.15, "2.00", 1, 1),
        T(0.35, -2.45, 0.15, "2", 1, 1), T(1.05, -2.45, 0.15, "10", 1, 1), T(2.67, -2.45, 0.15, "200", 1, 1),
        T(3.57, -2.45, 0.15, "1", 1, 1), T(5.965, -2.45, 0.15, "2.00", 1, 1),
        T(0.35, -3.15, 0.15, "3", 1, 1), T(1.75, -3.15, 0.15, "25", 1, 1), T(2.67, -3.15, 0.15, "300", 1, 1),
        T(3.57, -3.15, 0.15, "1", 1, 1), T(14.295, -3.15, 0.15, "3.00", 1, 1),
        T(0.35, -3.85, 0.15, "4", 1, 1), T(1.75, -3.85, 0.15, "10", 1, 1), T(2.67, -3.85, 0.15, "100", 1, 1),
        T(3.57, -3.85, 0.15, "4", 1, 1), T(9.535, -3.85, 0.15, "4.00", 1, 1),
        T(0.35, -4.55, 0.15, "5", 1, 1), T(1.75, -4.55, 0.15, "12", 1, 1), T(2.67, -4.55, 0.15, "100", 1, 1),
        T(3.57, -4.55, 0.15, "1", 1, 1), T(10.725, -4.55, 0.15, "1.00", 1, 1),
        T(0.35, -5.25, 0.15, "6", 1, 1), T(1.75, -5.25, 0.15, "16", 1, 1), T(2.67, -5.25, 0.15, "100", 1, 1),
        T(3.57, -5.25, 0.15, "1", 1, 1), T(11.915, -5.25, 0.15, "1.00", 1, 1),
        T(0.35, -5.95, 0.15, "7", 1, 1), T(1.75, -5.95, 0.15, "20", 1, 1), T(2.67, -5.95, 0.15, "100", 1, 1),
        T(3.57, -5.95, 0.15, "1", 1, 1), T(13.105, -5.95, 0.15, "1.00", 1, 1),
        T(5.925, -10.15, 0.15, "2.00", 1, 1), T(5.925, -10.85, 0.15, "0.617", 1, 1), T(5.925, -11.55, 0.15, "1.23", 1, 1),
        T(4.735, -10.15, 0.15, "2.00", 1, 1), T(4.735, -10.85, 0.15, "0.395", 1, 1), T(4.735, -11.55, 0.15, "0.79", 1, 1),
        T(10.685, -10.15, 0.15, "1.00", 1, 1), T(10.685, -10.85, 0.15, "0.888", 1, 1), T(10.685, -11.55, 0.15, "0.89", 1, 1),
        T(9.495, -10.15, 0.15, "4.00", 1, 1), T(9.495, -10.85, 0.15, "0.617", 1, 1), T(9.495, -11.55, 0.15, "2.47", 1, 1),
        T(14.255, -10.15, 0.15, "3.00", 1, 1), T(14.255, -10.85, 0.15, "3.853", 1, 1),
        T(14.255, -11.55, 0.15, "11.56", 1, 1),
        T(13.065, -10.15, 0.15, "1.00", 1, 1), T(13.065, -10.85, 0.15, "2.466", 1, 1), T(13.065, -11.55, 0.15, "2.47", 1, 1),
        T(11.875, -10.15, 0.15, "1.00", 1, 1), T(11.875, -10.85, 0.15, "1.578", 1, 1), T(11.875, -11.55, 0.15, "1.58", 1, 1),
        T(6.52, -12.25, 0.15, "2.02", 1, 1), T(11.875, -12.25, 0.15, "18.96", 1, 1),
        T(0, -13.1, 0.18, "BETON KONSTRUKCYJNY C20/25", 0, 1), T(0, -13.6, 0.18, "STAL ZBROJENIOWA St0S, B500SP", 0, 1),
    };
    EXPECT_TRUE(sheettest::Same(r.entities, expected));
    ASSERT_EQ(1u, r.sizes.size());
    EXPECT_DOUBLE_EQ(W, r.sizes[0].x);
    EXPECT_DOUBLE_EQ(14.6, r.sizes[0].y);
    // Five diameters in one grade are reported without the option; here each has a column, so
    // nothing is.
    EXPECT_TRUE(r.messages.empty());
}

// Wide groups change nothing where every grade fits its columns (three each with three grades).
TEST(ReinforcementSchedule, WideGroupsLeaveAScheduleThatFitsAsItIs)
{
    // Draws the same rows with the option off or on, so a difference between the two lists can
    // come from the option alone.
    auto draw = [](bool wideGroups) {
        return Draw([&](CDXFDrawing& d, const DrawFn& drawFn) {
                   CDXFReinforcementOptions options;
                   options.wideGroups = wideGroups;
                   d.WprowadzOpcjeWykazuStaliZbrojeniowej(options);
                   // A-III uses its three columns in full, and the rows of TwoGrades add two
                   // grades with one diameter each.
                   for (double diameter : {8, 10, 16})
                       d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 100, 1, "A-III");
                   TwoGrades(d);
                   drawFn(0, 0, 1, 1, 3);
               })
            .entities;
    };
    EXPECT_EQ(draw(false), draw(true));
}

}  // namespace

namespace {

// The mass of every grade together stands in a row of its own under the frame; the lines under the table
// move down by that row, and nothing else changes.
TEST(ReinforcementSchedule, GrandTotalIsARowUnderTheFrame)
{
    // Draws the two-grade example with or without the total row; a and b are the last two
    // arguments of the schedule call.
    auto draw = [](bool grandTotal, int a, int b) {
        return Draw([&](CDXFDrawing& d, const DrawFn& drawFn) {
            CDXFReinforcementOptions options;
            options.grandTotal = grandTotal;
            d.WprowadzOpcjeWykazuStaliZbrojeniowej(options);
            TwoGrades(d);
            drawFn(0, 0, 1, a, b);
        });
    };
    const double W = 13.58;
    // Z is the frame bottom without the added row, and total the expected mass. For one element it
    // is 31.60 + 53.28 = 84.88. With three elements the total covers them all: 94.80 + 159.84 =
    // 254.64, and the second mass row puts Z at -9.8.
    const struct
    {
        int a, b;
        double Z;
        const char* total;
    } cases[] = {{0, 1, -9.1, "84.88"}, {1, 3, -9.8, "254.64"}};
    for (const auto& c : cases) {
        Drawn plain = draw(false, c.a, c.b), total = draw(true, c.a, c.b);
        // The last two entities of the plain schedule are the concrete and steel lines. They are
        // dropped here and added again below in their lowered positions, after the entities of the
        // new row.
        std::vector<std::string> expected(plain.entities.begin(), plain.entities.end() - 2);
        const double foot = c.Z - 0.7;
        // The new row is closed by its own bottom rule and sides, with one divider at 4.06. Its
        // value stands 0.08 right of the middle between 4.06 and 13.58: 8.82 + 0.08 = 8.9.
        for (const std::string& e : {L(3, 0, foot, W, foot), L(3, 0, c.Z, 0, foot), L(256, 4.06, c.Z, 4.06, foot),
                                     L(3, W, c.Z, W, foot), T(2.08, c.Z - 0.35, 0.15, "MASA CA\xA3KOWITA [kg]", 1, 1),
                                     T(8.9, c.Z - 0.35, 0.15, c.total, 1, 1),
                                     T(0, foot - 0.5, 0.18, "BETON KONSTRUKCYJNY C20/25", 0, 1),
                                     T(0, foot - 1.0, 0.18, "STAL ZBROJENIOWA 34GS, St0S", 0, 1)})
            expected.push_back(e);
        EXPECT_TRUE(sheettest::Same(total.entities, expected)) << c.total;
        // The returned height grows by the one added row.
        EXPECT_DOUBLE_EQ(total.sizes[0].y, plain.sizes[0].y + 0.7);
    }
}

}  // namespace

namespace {

// The printed tables' two-decimal unit masses: printed with two decimals, and the grade's mass is the sum
// of its printed column masses.
TEST(ReinforcementSchedule, TwoDecimalUnitMassesAddUpAsPrinted)
{
    Drawn r = Draw([](CDXFDrawing& d, const DrawFn& draw) {
        CDXFReinforcementOptions options;
        options.twoDecimalUnitMasses = true;
        d.WprowadzOpcjeWykazuStaliZbrojeniowej(options);
        // 8 mm: 3.06 m at 0.40 = 1.224; 16 mm: 3.06 m at 1.58 = 4.8348; 20 mm: 3.06 m at 2.47 = 7.5582.
        for (double diameter : {8, 16, 20})
            d.DodajWierszDoTabeliStaliZbrojeniowej(diameter, 102, 3, "B500SP");
        draw(0, 0, 1, 0, 0);
    });
    // Three bars and five blank rows. The middles of the unit mass, column mass and grade mass
    // rows lie 1.05, 1.75 and 2.45 below this level.
    const double B = -1.4 - 0.7 * 8;
    // The unit masses printed elsewhere as 0.395, 1.578 and 2.466 appear here as 0.40, 1.58 and
    // 2.47.
    EXPECT_EQ(1u, Containing(r.entities, T(4.735, B - 1.05, 0.15, "0.40", 1, 1)).size());
    EXPECT_EQ(1u, Containing(r.entities, T(5.925, B - 1.05, 0.15, "1.58", 1, 1)).size());
    EXPECT_EQ(1u, Containing(r.entities, T(7.115, B - 1.05, 0.15, "2.47", 1, 1)).size());
    // Masses use the two-decimal unit mass as well. With 0.395 this bar would give 3.06 * 0.395 =
    // 1.209, printed as 1.21.
    EXPECT_EQ(1u, Containing(r.entities, T(4.735, B - 1.75, 0.15, "1.22", 1, 1)).size());
    // This column cannot show the difference, since 3.06 * 1.578 also rounds to 4.83. The 8 and 20
    // mm columns do.
    EXPECT_EQ(1u, Containing(r.entities, T(5.925, B - 1.75, 0.15, "4.83", 1, 1)).size());
    EXPECT_EQ(1u, Containing(r.entities, T(7.115, B - 1.75, 0.15, "7.56", 1, 1)).size());
    // 1.22 + 4.83 + 7.56, where the unrounded masses give 13.62.
    EXPECT_EQ(1u, Containing(r.entities, T(6.52, B - 2.45, 0.15, "13.61", 1, 1)).size());
}

}  // namespace
