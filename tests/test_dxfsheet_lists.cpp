// Bar lists as engineers keep them, beyond what the standard schedule shows: each gives schedules whose
// masses equal a computation of their own from the same list (tools/ezdxf-schedule-totals, read with
// ezdxf), and the file passes ezdxf's audit.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

struct ListCase
{
    const char* what;
    const char* fixture;
    std::vector<std::string> options;
    std::string out;           // what dxfsheet says it wrote
    std::string checkOptions;  // how the checker reads the list
};

void ExpectTotalsAgree(const ListCase& c)
{
    const std::string folder = Folder(std::string("lists-") + c.fixture);
    WriteFile(folder + "/" + c.fixture, dxftest::ReadFile(Fixture(c.fixture)));
    std::vector<std::string> args = {"rebar", c.fixture, "-o", "out.dxf", "--concrete", "C30/37"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunDxfsheet(args, folder);
    ASSERT_EQ(run.code, 0) << c.what << ": " << run.err;
    EXPECT_EQ(run.out, c.out) << c.what;
    const dxftest::ReaderResult audit = dxftest::EzdxfAudit(folder + "/out.dxf");
    EXPECT_TRUE(audit.ok) << c.what << ": " << audit.output;
    const dxftest::ReaderResult totals =
        dxftest::EzdxfScheduleTotals(folder + "/" + c.fixture, folder + "/out.dxf", c.checkOptions);
    EXPECT_TRUE(totals.ok) << c.what << ": " << totals.output;
}

}  // namespace

TEST(DxfsheetLists, SchedulesOfEngineersListsPrintTheMassesOfTheList)
{
    DXFSHEET_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const ListCase cases[] = {
        {"five diameters in a grade", "bars_wide.csv", {},
         "dxfsheet: wrote out.dxf: 36 bars read from bars_wide.csv (B500SP: 5 diameter columns, wider than the "
         "standard 3); no warnings\n",
         ""},
        {"300 rows over 12 elements, with the engineer's marks and the elements' counts", "bars_elements.csv", {},
         "dxfsheet: wrote out.dxf: 300 bars in 12 elements read from bars_elements.csv (B500SP: 5 diameter columns, "
         "wider than the standard 3 (B-1)); no warnings\n",
         ""},
        {"saved as displayed: units in the cells, blanks between thousands, decimal commas", "bars_displayed.csv", {},
         "dxfsheet: wrote out.dxf: 40 bars read from bars_displayed.csv; no warnings\n", "--decimal ,"},
        {"the same with the mass of all grades under it, for 3 elements", "bars_displayed.csv",
         {"--total", "--elements", "3"}, "dxfsheet: wrote out.dxf: 40 bars read from bars_displayed.csv; no warnings\n",
         "--decimal , --elements 3"},
    };
    for (const ListCase& c : cases)
        ExpectTotalsAgree(c);
}

// A list that names its elements: a schedule for each, titled with its element, its marks in the NR column,
// its own count of identical elements, and a summary after the last.
TEST(DxfsheetLists, ElementsGetAScheduleEachAndASummary)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("lists-elements");
    WriteFile(folder + "/bars.csv", "element;Nr;fi;l [cm];n;stal;liczba element\xC3\xB3w\n"
                                    "B-1;1;12;100;2;B500SP;1\nB-1;1a;8;100;2;St0S;\nS-1;1;16;100;4;B500SP;3\n"
                                    ";1;10;100;1;B500SP;\n");
    RunResult run = RunDxfsheet({"rebar", "bars.csv", "-o", "out.dxf", "--concrete", "C30/37"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf: 4 bars in 3 elements read from bars.csv; 1 warning\n");
    EXPECT_EQ(run.err, "dxfsheet: warning: bars.csv, line 5, column 1 (element): no element named; the rows without "
                       "one are the element \"bars\", named after the sheet\n");
    const std::string dxf = dxftest::ReadFile(folder + "/out.dxf");
    for (const char* text : {"WYKAZ STALI ZBROJENIOWEJ \x96 B-1", "WYKAZ STALI ZBROJENIOWEJ \x96 S-1",
                             "WYKAZ STALI ZBROJENIOWEJ \x96 bars", "ZESTAWIENIE STALI ZBROJENIOWEJ", "\r\n1a\r\n",
                             "MASA RAZEM DLA 3 szt. [kg]", "MASA CA\xA3KOWITA [kg]", "RAZEM B500SP [kg]"})
        EXPECT_NE(dxf.find(text), std::string::npos) << text;
    // 12 mm 2 m: 1.776; 16 mm 4 m for 3 elements: 18.936; 10 mm 1 m: 0.617; 8 mm 2 m: 0.79.
    EXPECT_NE(dxf.find("\r\n22.12\r\n"), std::string::npos);
}
