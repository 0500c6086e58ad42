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
    };
    for (const ListCase& c : cases)
        ExpectTotalsAgree(c);
}
