// The schedules as plans: what a drawing of each prints, worked out before anything is drawn, and the
// rows a reinforcement schedule cannot show whole; the drawing prints exactly the plan's figures.
#include "test_sheet_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

using sheettest::Containing;

namespace {

// Copies the characters out of the CString, so that the comparisons below weigh contents against a
// literal and a failure prints readable text.
std::string Text(const CString& text) { return text.GetString(); }

// The rows of a schedule of one element, taken as CDXFUtils takes them.
CDXFReinforcementRows Rows(const std::vector<CDXFReinforcingSteelRow>& rows)
{
    // What Add answers is not looked at here. A refused row would be missing from the result and
    // shift the numbers of the rows after it, so a list given to this helper has to be one that is
    // taken whole: three grades at most and finite figures.
    CDXFReinforcementRows taken;
    for (const CDXFReinforcingSteelRow& row : rows)
        taken.Add(row.m_diameter, row.m_length, row.m_count, row.m_grade, row.m_mark);
    return taken;
}

}  // namespace

// Follows two rows through the plan and then looks for the same figures in a drawn file. The
// plan's texts are compared as printed, after rounding, since that is the form in which the
// drawing must agree with them.
TEST(ReinforcementPlan, TwoGradesGiveTheFiguresTheScheduleDrawsAndPrints)
{
    // A ribbed grade entered before a smooth one: St0S is drawn first, in the smooth half.
    const CDXFReinforcementRows rows = Rows({{12, 1500, 4, "34GS"}, {8, 800, 10, "St0S"}});
    // The 1 asks for the figures per element and the 3 is the number of identical elements; the
    // drawing below gets the same pair as its last two arguments, else the two would not be
    // comparable.
    const CDXFReinforcementPlan plan(rows, 1, 3);
    ASSERT_EQ(plan.Grades(), 2);
    // Four columns are expected although the rows use two diameters: the count is that of the
    // table's columns, not of the diameters in use, which DiametersOf gives per group.
    EXPECT_EQ(plan.Columns(), 4);
    EXPECT_EQ(Text(plan.Grade(1)), "St0S");
    EXPECT_EQ(Text(plan.Grade(2)), "34GS");
    EXPECT_TRUE(plan.IsSmooth(1));
    EXPECT_FALSE(plan.IsSmooth(2));
    EXPECT_TRUE(plan.Split());
    EXPECT_EQ(plan.PositionOf(1), CDXFReinforcementPlan::kLeft);
    EXPECT_EQ(plan.PositionOf(2), CDXFReinforcementPlan::kRight);
    // The list of steels does not follow the drawn order of the groups: 34GS stands first here
    // although St0S is group 1.
    EXPECT_EQ(Text(plan.SteelList()), "34GS, St0S");
    EXPECT_TRUE(plan.PerElement());
    // Rows keep the order of entry and groups do not. Row 1 is the 34GS row, entered first, yet
    // its group is 2, because the smooth St0S takes group 1.
    EXPECT_EQ(plan.GroupOf(1), 2);
    EXPECT_EQ(plan.ColumnOf(1), 1);
    EXPECT_EQ(Text(CDXFReinforcementPlan::MetresText(plan.RowMetres(1))), "60.00");
    const struct
    {
        // Lengths are in centimetres. Group 1: 10 bars of 800 are 80.00 m, times 0.395 is 31.60
        // kg, times 3 elements 94.80. Group 2: 4 bars of 1500 are 60.00 m, times 0.888 is 53.28
        // kg, times 3 is 159.84.
        int group;
        const char *metres, *unitMass, *mass, *elements;
    } columns[] = {{1, "80.00", "0.395", "31.60", "94.80"}, {2, "60.00", "0.888", "53.28", "159.84"}};
    for (const auto& c : columns) {
        EXPECT_EQ(plan.DiametersOf(c.group), 1);
        EXPECT_EQ(Text(CDXFReinforcementPlan::MetresText(plan.Metres(c.group, 1))), c.metres);
        EXPECT_EQ(Text(CDXFReinforcementPlan::UnitMassText(plan.UnitMassOf(c.group, 1))), c.unitMass);
        EXPECT_EQ(Text(CDXFReinforcementPlan::MassText(plan.Mass(c.group, 1))), c.mass);
        EXPECT_EQ(Text(CDXFReinforcementPlan::MassText(plan.ElementsMass(c.group))), c.elements);
    }
    // True asks for the smooth steel and false for the ribbed, both for one element: 31.60 and
    // 53.28, not the 94.80 and 159.84 of the three.
    EXPECT_EQ(Text(CDXFReinforcementPlan::MassText(plan.SteelMass(true))), "31.60");
    EXPECT_EQ(Text(CDXFReinforcementPlan::MassText(plan.SteelMass(false))), "53.28");
    EXPECT_TRUE(plan.Notes().empty());

    // The drawing prints the plan's figures, and leaves the grades in the plan's order.
    const std::string path = dxftest::TempPath("plan.dxf");
    {
        // The drawing lives in a block of its own, so that its destructor has run before Entities
        // reads the file back. The later tests that read a file keep the same order.
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 1500, 4, "34GS");
        d.DodajWierszDoTabeliStaliZbrojeniowej(8, 800, 10, "St0S");
        d.RysujWykazStaliZbrojeniowej(0, 0, "C20/25", 1, 1, 3);
    }
    const std::vector<std::string> entities = sheettest::Entities(path);
    // The brackets enclose a whole text, so "[80.00]" cannot be met by a longer number that merely
    // ends in the same digits.
    for (const char* printed : {"[80.00]", "[0.395]", "[31.60]", "[94.80]", "[60.00]", "[0.888]", "[53.28]", "[159.84]",
                                "[STAL ZBROJENIOWA 34GS, St0S]"})
        EXPECT_EQ(Containing(entities, printed).empty(), false) << printed;
}

TEST(ReinforcementPlan, NamesTheRowsItCannotShowWhole)
{
    struct Case
    {
        // A note is the fault, the row it names, counted from 1, and another number beside it. For
        // letter case and repeated marks that is the earlier row: {DuplicateMark, 3, 1} says row 3
        // repeats the mark of row 1. It is 0 where no other row is concerned, as with a missing
        // mark or unit mass.
        const char* what;
        std::vector<CDXFReinforcingSteelRow> rows;
        std::vector<CDXFBarNote> notes;
    };
    using F = CDXFBarFault;
    // One note can stand for several rows. Diameter 9 is in rows 1 and 2 but is noted at row 1
    // alone, and of the two repeated marks in "a mark twice" just the first, at row 3, is
    // reported. A third grade lowers the room of grade A from four diameters to three, so its
    // fourth row is named.
    const Case cases[] = {
        {"four diameters fill a grade", {{8, 1, 1, "A"}, {10, 1, 1, "A"}, {12, 1, 1, "A"}, {14, 1, 1, "A"}}, {}},
        {"a fifth diameter, entered first", {{6, 1, 1, "A"}, {8, 1, 1, "A"}, {10, 1, 1, "A"}, {12, 1, 1, "A"},
                                             {14, 1, 1, "A"}},
         {{F::TooManyDiameters, 5, 1}}},
        {"a third grade leaves three columns",
         {{8, 1, 1, "A"}, {10, 1, 1, "A"}, {12, 1, 1, "A"}, {14, 1, 1, "A"}, {16, 1, 1, "B"}, {8, 1, 1, "C"}},
         {{F::TooManyDiameters, 4, 1}}},
        {"grades alike but for letter case", {{12, 1, 1, "B500SP"}, {8, 1, 1, "b500sp"}},
         {{F::GradeCaseOnly, 2, 1}}},
        {"a diameter without a unit mass", {{9, 1, 1, "A"}, {9, 2, 1, "A"}, {11, 1, 1, "A"}},
         {{F::NoUnitMass, 1, 0}, {F::NoUnitMass, 3, 0}}},
        {"marks of their own", {{12, 1, 1, "A", "3"}, {8, 1, 1, "A", "12a"}, {8, 2, 1, "A", "12"}}, {}},
        {"a mark twice", {{12, 1, 1, "A", "1"}, {8, 1, 1, "A", "2"}, {8, 2, 1, "A", "1"}, {8, 3, 1, "A", "2"}},
         {{F::DuplicateMark, 3, 1}}},
        {"a row without a mark", {{12, 1, 1, "A", "1"}, {8, 1, 1, "A", ""}}, {{F::DuplicateMark, 2, 0}}},
        {"no marks at all", {{12, 1, 1, "A"}, {8, 1, 1, "A"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CDXFReinforcementRows rows = Rows(c.rows);
        const CDXFReinforcementPlan plan(rows);
        // Has to be an ASSERT: the loop below indexes the plan's notes by the size of the expected
        // list, and a shorter result would be read past its end.
        ASSERT_EQ(plan.Notes().size(), c.notes.size());
        for (size_t i = 0; i < c.notes.size(); ++i) {
            EXPECT_EQ(plan.Notes()[i].fault, c.notes[i].fault) << i;
            EXPECT_EQ(plan.Notes()[i].row, c.notes[i].row) << i;
            EXPECT_EQ(plan.Notes()[i].other, c.notes[i].other) << i;
        }
    }
}

// The NR column prints the rows' own marks when they are all there and unlike, else it numbers the rows.
TEST(ReinforcementPlan, PrintsTheRowsOwnMarksWhenEachIsItsOwn)
{
    // The fallback is for the whole list, not for the faulty row: with "1", "", "2" the third row
    // prints 3, not its own 2. Mixing own marks and numbers could print one mark for two rows.
    const struct
    {
        const char* what;
        std::vector<const char*> marks;
        std::vector<std::string> printed;
    } cases[] = {
        {"marks, in the list's order", {"3", "12a", "12"}, {"3", "12a", "12"}},
        {"a mark twice", {"1", "2", "1"}, {"1", "2", "3"}},
        {"a mark missing", {"1", "", "2"}, {"1", "2", "3"}},
        {"no marks", {"", "", ""}, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDXFReinforcementRows rows;
        for (const char* mark : c.marks)
            rows.Add(12, 100, 1, "B500SP", mark);
        const CDXFReinforcementPlan plan(rows);
        std::vector<std::string> printed;
        // Rows are numbered from 1 in the plan's methods, so the loop runs up to and including
        // Rows().
        for (int i = 1; i <= plan.Rows(); ++i)
            printed.push_back(Text(plan.MarkText(i)));
        EXPECT_EQ(printed, c.printed);
        // Derives the expected flag from the case itself: the marks printed equal the marks given
        // just where the plan kept them. "1", "2", "1" comes out as "1", "2", "3", which differs,
        // so OwnMarks must be false.
        EXPECT_EQ(plan.OwnMarks(), printed == std::vector<std::string>(c.marks.begin(), c.marks.end()));
    }
    // The drawing prints them in its NR column.
    const std::string path = dxftest::TempPath("marks.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        d.DodajWierszDoTabeliStaliZbrojeniowej(12, 1500, 4, "34GS", "7");
        d.DodajWierszDoTabeliStaliZbrojeniowej(8, 800, 10, "St0S", "7a");
        d.RysujWykazStaliZbrojeniowej(0, 0, "C20/25", 1, 0, 1);
    }
    const std::vector<std::string> entities = sheettest::Entities(path);
    // Both marks share x = 0.35, the NR column, and the second stands one row of 0.7 lower: -1.75
    // - 0.7 = -2.45. Matching position and text together shows that each mark is beside its own
    // row.
    EXPECT_EQ(1u, Containing(entities, sheettest::T(0.35, -1.75, 0.15, "7", 1, 1)).size());
    EXPECT_EQ(1u, Containing(entities, sheettest::T(0.35, -2.45, 0.15, "7a", 1, 1)).size());
}

// Offers six rows and checks the answer to each. A fourth grade is refused, but a later row of a
// grade already held is still taken, so a refusal does not close the list.
TEST(ReinforcementRows, TakeThreeGradesAndSayWhatBecameOfEachRow)
{
    CDXFReinforcementRows rows;
    const struct
    {
        const char* grade;
        CDXFRowFate fate;
    } offered[] = {{"A", CDXFRowFate::Added}, {"B", CDXFRowFate::Added}, {"C", CDXFRowFate::Added},
                   {"D", CDXFRowFate::FourthGrade}, {"A", CDXFRowFate::Added}};
    for (const auto& o : offered)
        EXPECT_EQ(rows.Add(12, 100, 2, o.grade), o.fate) << o.grade;
    // Both numbers are finite by themselves; it is length times count, about 1e317, that passes
    // the range of a double. The check must therefore be on the product.
    EXPECT_EQ(rows.Add(12, 1e308, 1e9, "A"), CDXFRowFate::NotFinite);
    EXPECT_EQ(rows.Rows().size(), 4u);
    // Of the six rows offered four are held. The one of grade D counts as dropped; the one that is
    // not finite does not, and is known just from what Add returned.
    EXPECT_EQ(rows.DroppedRows(), 1);
    EXPECT_EQ(rows.GradeCount(), 3);
    EXPECT_EQ(Text(rows.GradeName(3)), "C");
}

TEST(UnitMass, TheTablesEngineersUseAreKnownBesideTheSchedules)
{
    // The schedule's own figure comes from TableUnitMasses only where a table prints it too.
    const struct
    {
        // The vectors are compared exactly and in order, so both the figures and their sequence
        // are fixed here. A diameter found in no table, such as 9, gives an empty vector and not a
        // zero.
        double diameter;
        std::vector<double> tables;
    } cases[] = {{8, {0.395, 0.39, 0.40}}, {20, {2.466, 2.47}}, {25, {3.853, 3.85}}, {50, {15.413, 15.41}}, {9, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(CDXFReinforcementPlan::TableUnitMasses(c.diameter), c.tables) << c.diameter;
    // Goes through the diameters the plan itself offers, so one added there without a unit mass
    // fails here instead of weighing nothing in a schedule.
    for (double d : CDXFReinforcementPlan::Diameters())
        EXPECT_GT(CDXFReinforcementPlan::UnitMass(d), 0) << d;
}

// Profile lengths are in millimetres, unlike the bars' centimetres: 2 pieces of 2500 are 5.00 m,
// times 3 kg/m is 15.00 kg. The allowance of 0.27, about 1.8 % of that, brings it to 15.27.
TEST(ProfilePlan, GivesTheTotalsAndTheTitleTheSchedulePrints)
{
    CDXFProfileRows rows;
    ASSERT_EQ(rows.Add(CDXFProfileSteelRow(2, "HEB 200", 2500, 3, "S235", "")), CDXFRowFate::Added);
    // 1e308 times 1e308 overflows, so the row is refused and the plan has a single row. Had it
    // been taken, the totals would be infinite.
    ASSERT_EQ(rows.Add(CDXFProfileSteelRow(1, "HEB 200", 1e308, 1e308, "S235", "")), CDXFRowFate::NotFinite);
    const CDXFProfilePlan plan(rows, "3");
    ASSERT_EQ(plan.Rows(), 1);
    EXPECT_EQ(Text(CDXFProfilePlan::NumberText(plan.RowMetres(1))), "5.00");
    EXPECT_EQ(Text(CDXFProfilePlan::NumberText(plan.RowWeight(1))), "15.00");
    EXPECT_EQ(Text(CDXFProfilePlan::NumberText(plan.Total())), "15.00");
    EXPECT_EQ(Text(CDXFProfilePlan::NumberText(plan.Allowance())), "0.27");
    EXPECT_EQ(Text(CDXFProfilePlan::NumberText(plan.WithAllowance())), "15.27");
    EXPECT_EQ(Text(plan.MaterialList()), "S235");
    EXPECT_EQ(Text(plan.Title()), "WYKAZ STALI PROFILOWEJ NR 3");
    // Without a number the title ends at "NR", with no space after it.
    EXPECT_EQ(Text(CDXFProfilePlan(rows).Title()), "WYKAZ STALI PROFILOWEJ NR");

    // The number given to the sheet tables ends the drawn title.
    const std::string path = dxftest::TempPath("profile-plan.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        // The number has to be given before the schedule is drawn. No row is added to this
        // drawing, and the title is expected all the same.
        d.WprowadzNumerWykazuStaliProfilowej("3");
        d.RysujWykazStaliProfilowej(0, 0, "II", 1);
    }
    EXPECT_EQ(Containing(sheettest::Entities(path), "[WYKAZ STALI PROFILOWEJ NR 3]").size(), 1u);
}

// The summary of several elements' schedules: per grade and diameter over all of them, each for all its
// identical elements, smooth grades first.
TEST(ReinforcementSummary, AddsTheElementsPerGradeAndDiameter)
{
    // The first element has 2 m of 12 and 1 m of 8; the second has 1 m of 12 and 1 m of 16 and
    // stands three times. So 12 comes to 2 + 3 x 1 = 5 m and 16 to 3 m.
    CDXFReinforcementRows first, second;
    first.Add(12, 100, 2, "B500SP");
    first.Add(8, 100, 1, "St0S");
    second.Add(12, 50, 2, "B500SP");
    second.Add(16, 100, 1, "B500SP");
    CDXFReinforcementSummary summary;
    summary.Add(CDXFReinforcementPlan(first));
    summary.Add(CDXFReinforcementPlan(second, 1, 3));  // three identical elements
    // St0S was entered after B500SP and still comes first, being smooth. Within B500SP the 12
    // precedes the 16. The three lines from four rows show that the two rows of 12 were merged.
    const std::vector<CDXFReinforcementSummary::Line> lines = summary.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Text(lines[0].grade), "St0S");
    EXPECT_EQ(lines[0].metres, 1);
    EXPECT_EQ(Text(lines[1].grade), "B500SP");
    EXPECT_EQ(lines[1].diameter, 12);
    EXPECT_DOUBLE_EQ(lines[1].metres, 2 + 3 * 1.0);
    EXPECT_DOUBLE_EQ(lines[1].mass, 5 * 0.888);
    EXPECT_EQ(lines[2].diameter, 16);
    EXPECT_DOUBLE_EQ(lines[2].mass, 3 * 1.578);
    EXPECT_DOUBLE_EQ(summary.GradeMass("B500SP"), 5 * 0.888 + 3 * 1.578);
    EXPECT_DOUBLE_EQ(summary.Total(), 0.395 + 5 * 0.888 + 3 * 1.578);
}

// A schedule continued in parts: each part fits the room it was split for, the rows follow on without a
// gap, the last part alone has the totals, and a schedule that fits is one part drawn as the whole one is.
TEST(ReinforcementPlan, PartsFitTheirSheetAndTheWholeScheduleIsDrawnAsItAlwaysIs)
{
    std::vector<CDXFReinforcingSteelRow> list;
    // The remainders by 2 and by 3 run independently, so both diameters occur in both grades and
    // the table has two groups to fill. Lengths run from 100 to 399 without a repeat.
    for (int i = 0; i < 300; ++i)
        list.push_back({i % 2 ? 12.0 : 8.0, 100.0 + i, 2, i % 3 ? "B500SP" : "St0S"});
    const CDXFReinforcementRows rows = Rows(list);
    const CDXFReinforcementPlan plan(rows, 1, 3);
    // A3 across at 2:1, in centimetres: 39 by 27.7 cm of paper, 19.5 by 13.85 units.
    const double width = 19.5, height = 13.85;
    const std::vector<CDXFSchedulePart> parts = plan.Parts(1, width, height);
    ASSERT_GT(parts.size(), 1u);
    // The first row not yet covered. Each part must start exactly there, which rules out gaps and
    // overlaps at once; after 300 rows it has to stand at 301.
    int next = 1;
    for (const CDXFSchedulePart& part : parts) {
        EXPECT_EQ(part.first, next);
        EXPECT_LE(plan.PartHeight(part.last - part.first + 1, part.totals), height);
        // Compares addresses to tell the last part, which works because the loop variable is a
        // reference into the vector; a copy would never match.
        EXPECT_EQ(part.totals, &part == &parts.back());
        EXPECT_EQ(part.place, 0) << "one part of 14.8 units across a sheet of 19.5";
        next = part.last + 1;
    }
    EXPECT_EQ(next, 301);
    // Sheets and places count from 0. With one part to a sheet, the last sheet's number plus one
    // is the number of parts.
    EXPECT_EQ(parts.back().sheet + 1, static_cast<int>(parts.size()));
    // At half the scale two parts stand on a sheet.
    const std::vector<CDXFSchedulePart> small = plan.Parts(0.5, width, height);
    ASSERT_GT(small.size(), 1u);
    EXPECT_EQ(small[1].sheet, 0);
    EXPECT_EQ(small[1].place, 1);
    // Too narrow a sheet gives no parts; a tall enough one gives the whole schedule as one.
    EXPECT_TRUE(plan.Parts(1, 10, height).empty());
    const std::vector<CDXFSchedulePart> whole = plan.Parts(1, width, 1000);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].first, 1);
    EXPECT_EQ(whole[0].last, 300);

    std::vector<std::string> drawn[2];
    // The first way draws the schedule in one call, the second draws the single part that covers
    // it. Comparing the two lists of entities checks their order as well as their content.
    for (int way = 0; way < 2; ++way) {
        const std::string path = dxftest::TempPath(way ? "part-whole.dxf" : "schedule-whole.dxf");
        {
            CDXFDrawing d(path.c_str(), "RYS", 7, 1);
            for (const CDXFReinforcingSteelRow& row : list)
                d.DodajWierszDoTabeliStaliZbrojeniowej(row.m_diameter, row.m_length, row.m_count, row.m_grade);
            // The plan is asked of the drawing, so the rows must have been added to it first. The
            // arguments 1 and 3 repeat those of the plan that made the part; with others, the
            // part's rows and totals would belong to a different table.
            if (way)
                d.PlanWykazuStaliZbrojeniowej(1, 3).DrawPart(d, 2, 3, "C30/37", 1, whole[0]);
            else
                d.RysujWykazStaliZbrojeniowej(2, 3, "C30/37", 1, 1, 3);
        }
        drawn[way] = sheettest::Entities(path);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

namespace {

// The texts of a written file whose alignment point lies inside a box, as "[text]".
std::vector<std::string> TextsIn(const std::vector<std::string>& entities, const CDXFTableBox& box)
{
    // Texts are gathered in the order of the file, and callers rely on it: they compare whole
    // lists or pick a text by its index.
    std::vector<std::string> in;
    for (const std::string& e : sheettest::Only(entities, "TEXT ")) {
        double x = 0, y = 0;
        // The prefix "TEXT " is five characters long, so a search from index 5 skips its space and
        // finds the one after the colour, where "x,y" begins.
        const size_t at = e.find(' ', 5);  // after the colour
        // The comparisons are strict, so a point on an edge shared by two rows belongs to neither
        // box. The text is cut from " [" on, space included, which is why the expected strings
        // begin with a space.
        if (std::sscanf(e.c_str() + at + 1, "%lf,%lf", &x, &y) == 2 && x > box.x0 && x < box.x1 && y > box.y0 &&
            y < box.y1)
            in.push_back(e.substr(e.find(" [")));
    }
    return in;
}

}  // namespace

TEST(ReinforcementPlan, ARowsBoxHoldsItsTextsAloneWholeAndInEachPart)
{
    std::vector<CDXFReinforcingSteelRow> list;
    // Length and count both grow with the row, so no two rows print the same set of texts and a
    // box lying one row off is noticed.
    for (int i = 0; i < 60; ++i)
        list.push_back({i % 2 ? 12.0 : 8.0, 100.0 + i, 2 + i, "B500SP"});
    const CDXFReinforcementRows rows = Rows(list);
    const CDXFReinforcementPlan plan(rows);
    // The origin is away from zero and the scale is not 1, so a box that left out either would
    // miss its texts.
    const double x = 3, y = 40, s = 2;
    const std::vector<CDXFSchedulePart> parts = plan.Parts(s, 40, 40);
    ASSERT_GT(parts.size(), 2u);
    const std::string path = dxftest::TempPath("row-boxes.dxf");
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        for (const CDXFReinforcingSteelRow& row : list)
            d.DodajWierszDoTabeliStaliZbrojeniowej(row.m_diameter, row.m_length, row.m_count, row.m_grade);
        d.RysujWykazStaliZbrojeniowej(x, y, "C30/37", s, 0, 1);
        // The parts side by side under the whole table.
        for (size_t p = 0; p < parts.size(); ++p)
            d.PlanWykazuStaliZbrojeniowej(0, 1).DrawPart(d, x + 30.0 * p, y - 100, "C30/37", s, parts[p]);
    }
    const std::vector<std::string> entities = sheettest::Entities(path);
    // The five texts of a row in the order drawn: number, diameter, length, count, metres. Row 31
    // is list[30], so it gives 31, 8, 130, 32 and 130 x 32 / 100 = 41.60. The casts to int keep
    // std::to_string from writing "8.000000".
    auto expected = [&](int i) {
        const CDXFReinforcingSteelRow& row = list[static_cast<size_t>(i - 1)];
        return std::vector<std::string>{" [" + std::to_string(i) + "]",
                                        " [" + std::to_string(static_cast<int>(row.m_diameter)) + "]",
                                        " [" + std::to_string(static_cast<int>(row.m_length)) + "]",
                                        " [" + std::to_string(row.m_count) + "]",
                                        " [" + Text(CDXFReinforcementPlan::MetresText(plan.RowMetres(i))) + "]"};
    };
    for (int i : {1, 2, 31, 60}) {
        const CDXFTableBox box = plan.RowBox(i, x, y, s);
        EXPECT_NEAR(box.x1 - box.x0, plan.Width() * s, 1e-9);
        EXPECT_NEAR(box.y1 - box.y0, 0.7 * s, 1e-9);
        EXPECT_EQ(TextsIn(entities, box), expected(i)) << "row " << i << " of the whole table";
    }
    for (size_t p = 0; p < parts.size(); ++p) {
        const CDXFSchedulePart& part = parts[p];
        const double px = x + 30.0 * p, py = y - 100;
        for (int i : {part.first, part.last}) {
            // Guards against a part that holds the totals without any row: its last is below its
            // first, and neither number is then a row to look for.
            if (i >= part.first && i <= part.last) {
                EXPECT_EQ(TextsIn(entities, plan.RowBox(i, px, py, s, part)), expected(i)) << "row " << i << " of part " << p;
            }
        }
        // A row of another part has no box in this one.
        EXPECT_TRUE(plan.RowBox(part.first - 1 > 0 ? part.first - 1 : part.last + 1, px, py, s, part).Empty());
    }
    // Rows run from 1 to 60, so 0 and 61 are the nearest numbers outside and must give an empty
    // box, not one over the heading or the totals.
    EXPECT_TRUE(plan.RowBox(0, x, y, s).Empty());
    EXPECT_TRUE(plan.RowBox(61, x, y, s).Empty());
}

TEST(ProfilePlan, ARowsBoxHoldsItsTextsAlone)
{
    const std::string path = dxftest::TempPath("profile-row-boxes.dxf");
    const double x = -5, y = 12, s = 1.5;
    CDXFProfileRows rows;
    {
        CDXFDrawing d(path.c_str(), "RYS", 7, 1);
        for (int i = 1; i <= 4; ++i) {
            // The same figures go to the drawing and to the rows, in the same order, as the box is
            // worked out from the one and the texts are read from the other.
            d.DodajWierszDoTabeliStaliProfilowej(i, "IPE 200", 1000.0 * i, 22.4, "S235JR", "rygiel");
            rows.Add(CDXFProfileSteelRow(i, "IPE 200", 1000.0 * i, 22.4, "S235JR", "rygiel"));
        }
        d.RysujWykazStaliProfilowej(x, y, "EXC2", s);
    }
    const CDXFProfilePlan plan(rows);
    const std::vector<std::string> entities = sheettest::Entities(path);
    for (int i = 1; i <= 4; ++i) {
        const CDXFTableBox box = plan.RowBox(i, x, y, s);
        EXPECT_NEAR(box.x1 - box.x0, 10 * s, 1e-9);
        const std::string n = std::to_string(i);
        // The number and the count print alike because row i has i pieces. For row 3: 3 pieces of
        // 3000.00 are 9.00 m, times 22.40 is 201.60 kg.
        EXPECT_EQ(TextsIn(entities, box),
                  (std::vector<std::string>{" [" + n + "]", " [" + n + "]", " [IPE 200]", " [" + n + "000.00]",
                                            " [" + Text(CDXFProfilePlan::NumberText(plan.RowMetres(i))) + "]", " [22.40]",
                                            " [" + Text(CDXFProfilePlan::NumberText(plan.RowWeight(i))) + "]",
                                            " [S235JR]", " [rygiel]"}))
            << "row " << i;
    }
    EXPECT_TRUE(plan.RowBox(5, x, y, s).Empty());
}

// The summary continues as a schedule does: parts that fit their room, its lines following on, the mass of all
// at the end of the last alone, later parts titled "(cd.)"; the whole table is one part drawn as it always is.
TEST(ReinforcementSummary, PartsFitTheirRoomAndTheWholeTableIsDrawnAsItAlwaysIs)
{
    CDXFReinforcementRows rows;
    // Eight diameters in one grade are more than the four a group otherwise has room for, hence
    // the wide groups asked for in the options below.
    for (double d : {8, 10, 12, 16, 20, 25, 28, 32})
        rows.Add(d, 100, 2, "B500SP");
    for (double d : {6, 8})
        rows.Add(d, 100, 2, "St0S");
    CDXFReinforcementSummary summary;
    summary.Add(CDXFReinforcementPlan(rows, 0, 1, [] {
        CDXFReinforcementOptions wide;
        wide.wideGroups = true;
        return wide;
    }()));
    // Besides a line per diameter, each grade has one for its sum: 8 + 1 for B500SP and 2 + 1 for
    // St0S.
    ASSERT_EQ(summary.Rows(), 8 + 1 + 2 + 1);
    const double height = 9;  // A4 across at 2:1 holds 9.45 units
    std::vector<CDXFSchedulePart> parts;
    // Asks for one part after another, each from the row after the last, until a part carries the
    // totals. The empty check lets the first pass in, before there is a back() to look at.
    for (int first = 1; parts.empty() || !parts.back().totals; first = parts.back().last + 1) {
        parts.push_back(summary.NextPart(first, 1, height));
        // A part without totals must hold at least one line; otherwise the next first would not
        // advance. The limit of ten below ends the test if the parts go on regardless.
        ASSERT_TRUE(parts.back().totals || parts.back().last >= parts.back().first);
        EXPECT_LE(CDXFReinforcementSummary::PartHeight(parts.back().last - parts.back().first + 1, parts.back().totals),
                  height);
        ASSERT_LT(parts.size(), 10u);
    }
    // Eight lines take 3 + 8 x 0.7 = 8.6 of the 9 units, and a ninth would make 9.3.
    ASSERT_EQ(parts.size(), 2u) << "3 + 0.7 a line: 8 lines in the first, the other 4 with the total";
    EXPECT_EQ(parts[0].last, 8);
    EXPECT_EQ(parts[1].first, 9);
    EXPECT_EQ(parts[1].last, 12);
    // Too low a room for the heading and one line gives none.
    const CDXFSchedulePart none = summary.NextPart(1, 1, 3.5);
    // This pair is how "no part" is told: no totals, and a last below the first. One line would
    // need 3 + 0.7 = 3.7 units. The last alone is not enough to go by, since a part with totals
    // may have no lines.
    EXPECT_FALSE(none.totals);
    EXPECT_LT(none.last, none.first);

    std::vector<std::string> drawn[3];
    for (int way = 0; way < 3; ++way) {
        const std::string path = dxftest::TempPath("summary-part-" + std::to_string(way) + ".dxf");
        {
            CDXFDrawing d(path.c_str(), "RYS", 7, 1);
            if (way == 0)
                summary.Draw(d, 2, 3, 1);
            else if (way == 1)
                summary.DrawPart(d, 2, 3, 1, summary.NextPart(1, 1, 1000));
            else
                for (const CDXFSchedulePart& part : parts)
                    summary.DrawPart(d, 2 + 10 * (part.first - 1), 3, 1, part);
        }
        drawn[way] = sheettest::Entities(path);
    }
    // The third file is left out of this comparison, being in two parts; the counts that follow
    // check its titles and sums instead.
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(Containing(drawn[2], "[ZESTAWIENIE STALI ZBROJENIOWEJ]").size(), 1u);
    EXPECT_EQ(Containing(drawn[2], "[ZESTAWIENIE STALI ZBROJENIOWEJ (cd.)]").size(), 1u);
    EXPECT_EQ(Containing(drawn[2], "[MASA CA\xA3KOWITA [kg]]").size(), 1u);
    EXPECT_EQ(Containing(drawn[2], "[RAZEM B500SP [kg]]").size(), 1u);
}

// A room or scale at the ends of the double range gives the whole table or no part, never a count of rows
// made from an infinity or no number; a part's size asked for is the size its drawing gives, to the bit.
TEST(ReinforcementPlan, RoomsAtTheEndsOfTheRangeGiveWholeTablesOrNoPartAndPartSizesAreTheDrawnOnes)
{
    CDXFReinforcementRows rows;
    for (int i = 0; i < 40; ++i)
        rows.Add(12, 100 + i, 2, "B500SP");
    const CDXFReinforcementPlan plan(rows, 1, 2);
    CDXFReinforcementSummary summary;
    summary.Add(plan);
    struct Case
    {
        double s, height;
        bool whole;
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // The room in table units comes from height and scale together: -1 over 5e-324 runs to minus
    // infinity, and 1e308 over 1e308 leaves one unit, less than a heading. Turning an infinity or
    // NaN into an int is undefined in C++, so such rooms must be settled before rows are counted.
    for (const Case& c : {Case{1, inf, true}, Case{1, -inf, false}, Case{1, nan, false}, Case{5e-324, 0, false},
                          Case{5e-324, -1, false}, Case{1e308, 1e308, false}, Case{nan, 100, false}}) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.height);
        for (const CDXFSchedulePart& part : {plan.NextPart(1, c.s, c.height), summary.NextPart(1, c.s, c.height)}) {
            EXPECT_EQ(c.whole, part.totals);
            if (!c.whole) {
                EXPECT_LT(part.last, part.first);
            }
        }
    }
    std::vector<CDXFDoublePoint> drawn, asked;
    {
        CDXFDrawing d(dxftest::TempPath("part-sizes.dxf").c_str(), "0", 7, 1);
        // 0.7 has no exact binary form, so a size worked out with the multiplications in another
        // order than the drawing's could differ in the last bit.
        for (double s : {1.0, 0.7, 2.5})
            for (int first = 1; first > 0;) {
                const CDXFSchedulePart part = plan.NextPart(first, s, 12 * s);
                ASSERT_TRUE(part.totals || part.last >= part.first);
                drawn.push_back(plan.DrawPart(d, 0, 0, "C30/37", s, part));
                asked.push_back(plan.PartSize(s, part));
                // The schedule has 40 rows and the summary far fewer lines, so first is held at
                // one past the summary's last line. Four units leave room for the heading and a
                // single line.
                const CDXFSchedulePart line = summary.NextPart(std::min(first, summary.Rows() + 1), s, 4 * s);
                drawn.push_back(summary.DrawPart(d, 0, 0, s, line));
                asked.push_back(summary.PartSize(s, line));
                // Zero ends the loop, which runs while first is positive.
                first = part.totals ? 0 : part.last + 1;
            }
    }
    // Three scales with one part each would give exactly six sizes, so more than six shows that
    // some schedule really was split.
    ASSERT_GT(drawn.size(), 6u);
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Exact equality is meant: a tolerance would hide the difference in the last bit that this
        // test looks for.
        EXPECT_EQ(drawn[i].x, asked[i].x) << i;
        EXPECT_EQ(drawn[i].y, asked[i].y) << i;
    }
}

// The profile schedule continues as the reinforcement schedule does: parts that fit their room cover every
// row once in order, the totals and signatures at the end of the last alone, later parts titled "(cd.)",
// each row's box holding its own texts; the whole schedule as one part is drawn as it always is, and a
// part's size asked for is the size its drawing gives.
TEST(ProfilePlan, PartsCoverEachRowOnceWithTheTotalsLastAndTheWholeIsDrawnAsItAlwaysIs)
{
    CDXFProfileRows rows;
    for (int i = 1; i <= 37; ++i)
        rows.Add(CDXFProfileSteelRow(1 + i % 4, i % 2 ? "HEB 200" : "IPE 300", 1000.0 + 10 * i, i % 2 ? 61.3 : 42.2,
                                     i % 3 ? "S235JR" : "S355J2", ""));
    const CDXFProfilePlan plan(rows, "3");
    const double height = 9.45;  // A4 across at 2:1
    for (double s : {1.0, 0.6}) {
        SCOPED_TRACE(s);
        std::vector<CDXFSchedulePart> parts;
        for (int first = 1; parts.empty() || !parts.back().totals; first = parts.back().last + 1) {
            parts.push_back(plan.NextPart(first, s, height));
            const CDXFSchedulePart& part = parts.back();
            ASSERT_TRUE(part.totals || part.last >= part.first);
            EXPECT_EQ(part.first, first);
            // PartHeight is in table units, so it is multiplied by the scale before it is held
            // against the room on the sheet.
            EXPECT_LE(CDXFProfilePlan::PartHeight(part.last - part.first + 1, part.totals) * s, height);
            ASSERT_LT(parts.size(), 40u);
        }
        ASSERT_GT(parts.size(), 2u);
        EXPECT_EQ(parts.back().last, 37);
        EXPECT_EQ(std::count_if(parts.begin(), parts.end(), [](const CDXFSchedulePart& p) { return p.totals; }), 1);

        const std::string path = dxftest::TempPath("profile-parts.dxf");
        std::vector<CDXFDoublePoint> drawn, asked;
        {
            CDXFDrawing d(path.c_str(), "RYS", 7, 1);
            for (size_t p = 0; p < parts.size(); ++p) {
                // A table is 10 units wide and the scale at most 1, so parts set 20 apart do not
                // touch and no box reaches into its neighbour.
                drawn.push_back(plan.DrawPart(d, 20.0 * p, 0, "EXC2", s, parts[p]));
                asked.push_back(plan.PartSize(s, parts[p]));
            }
        }
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].x, asked[i].x) << i;
            EXPECT_EQ(drawn[i].y, asked[i].y) << i;
        }
        const std::vector<std::string> entities = sheettest::Entities(path);
        // The bracket right after the 3 keeps the titles with "(cd.)" out of this count; they are
        // counted on the next line, one for every part but the first.
        EXPECT_EQ(Containing(entities, "[WYKAZ STALI PROFILOWEJ NR 3]").size(), 1u);
        EXPECT_EQ(Containing(entities, "[WYKAZ STALI PROFILOWEJ NR 3 (cd.)]").size(), parts.size() - 1);
        // The literal is split before "EM" because E is a hexadecimal digit: written in one piece,
        // the escape \xA3 would run on into it.
        for (const char* once : {"[RAZEM [kg]]", "[OG\xD3\xA3""EM [kg]]", "[Opracowa\xB3:]", "[KLASA KONSTRUKCJI STALOWEJ EXC2]"})
            EXPECT_EQ(Containing(entities, once).size(), 1u) << once;
        // Each row's number once, in the box of its part alone.
        for (int i = 1; i <= 37; ++i) {
            // Counts the parts that give row i a box. Exactly one must: none would mean a lost
            // row, two a row drawn twice.
            int boxes = 0;
            for (size_t p = 0; p < parts.size(); ++p) {
                const CDXFTableBox box = plan.RowBox(i, 20.0 * p, 0, s, parts[p]);
                if (box.Empty())
                    continue;
                ++boxes;
                const std::vector<std::string> in = TextsIn(entities, box);
                ASSERT_FALSE(in.empty()) << "row " << i;
                EXPECT_EQ(in.front(), " [" + std::to_string(i) + "]") << "row " << i;
                // Index 4 is the metres, after number, count, profile and length, the order in
                // which a row's texts are drawn.
                EXPECT_EQ(in[4], " [" + Text(CDXFProfilePlan::NumberText(plan.RowMetres(i))) + "]") << "row " << i;
            }
            EXPECT_EQ(boxes, 1) << "row " << i;
        }
    }

    std::vector<std::string> drawn[2];
    for (int way = 0; way < 2; ++way) {
        const std::string path = dxftest::TempPath(way ? "profile-part-whole.dxf" : "profile-whole.dxf");
        {
            CDXFDrawing d(path.c_str(), "RYS", 7, 1);
            for (const CDXFProfileSteelRow& row : rows.Rows())
                d.DodajWierszDoTabeliStaliProfilowej(row.m_count, row.m_profile, row.m_length, row.m_unitWeight,
                                                     row.m_material, row.m_remarks);
            d.WprowadzNumerWykazuStaliProfilowej("3");
            const CDXFSchedulePart whole = plan.NextPart(1, 1.5, 1000);
            ASSERT_TRUE(whole.totals);
            ASSERT_EQ(whole.last, 37);
            const CDXFDoublePoint size =
                way ? plan.DrawPart(d, 2, 3, "EXC2", 1.5, whole) : d.RysujWykazStaliProfilowej(2, 3, "EXC2", 1.5);
            // The y returned is not the bare height of the table: it is Height() times 1.5 and
            // times 1.5 again. Both ways of drawing must give it, so do not take it for the
            // table's own height when placing something beneath.
            EXPECT_NEAR(size.y, plan.Height() * 1.5 * 1.5, 1e-9);
        }
        drawn[way] = sheettest::Entities(path);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    // Too low a room for the heading and one row gives none.
    const CDXFSchedulePart none = plan.NextPart(1, 1, 3.5);
    EXPECT_FALSE(none.totals);
    EXPECT_LT(none.last, none.first);
}
