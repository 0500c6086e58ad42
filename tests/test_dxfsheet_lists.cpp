// Bar lists as engineers keep them, beyond what the standard schedule shows: each gives schedules whose
// masses equal a computation of their own from the same list (tools/ezdxf-schedule-totals, read with
// ezdxf), and the file passes ezdxf's audit.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

namespace {

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

std::string PdfInfo(const std::string& pdf)
{
    const std::string info = pdf + "info";
    if (std::system(("pdfinfo '" + pdf + "' >'" + info + "'").c_str()) != 0)
        return "";
    return dxftest::ReadFile(info);
}

}  // namespace

// A list of elements too long for its sheet at a legible scale is continued as a single schedule is: each
// element's schedule in parts under its whole heading, then the summary, on as many sheets as they need, the
// masses still those of the list and every table on a page of the PDF and in a PNG of each sheet.
TEST(DxfsheetLists, ContinuedElementListsKeepEveryTableOnAPage)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("lists-continued-elements");
    WriteFile(folder + "/bars_elements.csv", dxftest::ReadFile(Fixture("bars_elements.csv")));
    RunResult run = RunDxfsheet({"rebar", "bars_elements.csv", "-o", "out.dxf", "--concrete", "C30/37", "--paper", "A3",
                                 "--pdf", "--png"},
                                folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf, out-1.png to out-37.png and out.pdf: 300 bars in 12 elements read "
                       "from bars_elements.csv (B500SP: 5 diameter columns, wider than the standard 3 (B-1)); no "
                       "warnings\n");
    EXPECT_EQ(run.err, "");
    const std::string dxf = dxftest::ReadFile(folder + "/out.dxf");
    // Each of the 12 schedules on three sheets of A3 at 2:1 (its rows on two, its totals on the third), the
    // summary whole on a sheet of its own.
    for (const char* element : {"B-1", "B-6", "S-1", "S-6"}) {
        const std::string title = std::string("\r\nWYKAZ STALI ZBROJENIOWEJ \x96 ") + element;
        EXPECT_EQ(Count(dxf, title + "\r\n"), 1u) << element;
        EXPECT_EQ(Count(dxf, title + " (cd.)\r\n"), 2u) << element;
    }
    EXPECT_EQ(Count(dxf, " (cd.)\r\n"), 24u);
    EXPECT_EQ(Count(dxf, "\r\nBETON KONSTRUKCYJNY C30/37\r\n"), 12u) << "under the last part of each schedule";
    EXPECT_EQ(Count(dxf, "\r\nZESTAWIENIE STALI ZBROJENIOWEJ\r\n"), 1u);
    EXPECT_EQ(Count(dxf, "\r\nMASA CA\xA3KOWITA [kg]\r\n"), 1u);
    for (size_t at = dxf.find("\r\nTEXT\r\n"); at != std::string::npos; at = dxf.find("\r\nTEXT\r\n", at + 1)) {
        const size_t height = dxf.find("\r\n 40\r\n", at);
        ASSERT_NE(height, std::string::npos);
        EXPECT_GE(std::atof(dxf.c_str() + height + 8), 0.09) << "1.8 mm at 2:1: " << dxf.substr(at, 200);
    }
    const dxftest::ReaderResult audit = dxftest::EzdxfAudit(folder + "/out.dxf");
    EXPECT_TRUE(audit.ok) << audit.output;
    const dxftest::ReaderResult totals =
        dxftest::EzdxfScheduleTotals(folder + "/bars_elements.csv", folder + "/out.dxf");
    EXPECT_TRUE(totals.ok) << totals.output;
    const dxftest::ReaderResult pages = dxftest::EzdxfSheetPages(folder + "/out.dxf", folder + "/out.pdf");
    EXPECT_TRUE(pages.ok) << pages.output;
    EXPECT_NE(pages.output.find("page 3: WYKAZ STALI ZBROJENIOWEJ \xE2\x80\x93 B-1 (cd.)\n"), std::string::npos)
        << pages.output;
    EXPECT_NE(pages.output.find("page 37: ZESTAWIENIE STALI ZBROJENIOWEJ\n"), std::string::npos) << pages.output;
    const std::string info = PdfInfo(folder + "/out.pdf");
    EXPECT_NE(info.find("Pages:           37\n"), std::string::npos) << info;
    for (int k = 1; k <= 37; ++k)
        EXPECT_EQ(dxftest::ReadFile(folder + "/out-" + std::to_string(k) + ".png").compare(0, 4, "\x89PNG"), 0) << k;
}

// The summary continues too, its mass of all at the end of its last part; on a whole sheet the title block
// stands in the corner of every sheet and the profile schedule where the schedules leave room.
TEST(DxfsheetLists, TheSummaryTheProfilesAndTheTitleBlockOfAContinuedListAreOnItsPages)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("lists-continued-sheet");
    std::string list = "element;Nr;fi;l [cm];n;stal\n";
    const int ribbed[] = {8, 10, 12, 16, 20, 25, 28, 32}, smooth[] = {6, 8, 10, 12}, other[] = {14, 18, 22};
    for (int i = 0; i < 8; ++i)
        list += "E-1;" + std::to_string(i + 1) + ";" + std::to_string(ribbed[i]) + ";" + std::to_string(200 + 10 * i) +
                ";4;B500SP\n";
    for (int i = 0; i < 4; ++i)
        list += "E-2;" + std::to_string(i + 1) + ";" + std::to_string(smooth[i]) + ";" + std::to_string(150 + 10 * i) +
                ";6;St0S\n";
    for (int i = 0; i < 3; ++i)
        list += "E-3;" + std::to_string(i + 1) + ";" + std::to_string(other[i]) + ";" + std::to_string(300 + 10 * i) +
                ";2;RB500W\n";
    WriteFile(folder + "/bars.csv", list);

    // 18 lines of the summary on A3 at 2:1: 15 in its first part, the rest and the mass of all beside it.
    RunResult run = RunDxfsheet({"rebar", "bars.csv", "-o", "bars.dxf", "--concrete", "C30/37", "--paper", "A3", "--pdf"},
                                folder);
    ASSERT_EQ(run.code, 0) << run.err;
    std::string dxf = dxftest::ReadFile(folder + "/bars.dxf");
    EXPECT_EQ(Count(dxf, "\r\nZESTAWIENIE STALI ZBROJENIOWEJ\r\n"), 1u);
    EXPECT_EQ(Count(dxf, "\r\nZESTAWIENIE STALI ZBROJENIOWEJ (cd.)\r\n"), 1u);
    EXPECT_EQ(Count(dxf, "\r\nMASA CA\xA3KOWITA [kg]\r\n"), 1u);
    dxftest::ReaderResult totals = dxftest::EzdxfScheduleTotals(folder + "/bars.csv", folder + "/bars.dxf");
    EXPECT_TRUE(totals.ok) << totals.output;
    dxftest::ReaderResult pages = dxftest::EzdxfSheetPages(folder + "/bars.dxf", folder + "/bars.pdf");
    EXPECT_TRUE(pages.ok) << pages.output;
    EXPECT_NE(pages.output.find("page 4: ZESTAWIENIE STALI ZBROJENIOWEJ; ZESTAWIENIE STALI ZBROJENIOWEJ (cd.)\n"),
              std::string::npos)
        << pages.output;

    WriteFile(folder + "/sheet.json",
              "{\"rebar\": {\"csv\": \"bars.csv\", \"concrete\": \"C30/37\"},\n"
              " \"profiles\": {\"class\": \"EXC2\", \"rows\": [{\"count\": 4, \"profile\": \"HEB 200\", \"length\": 3500,"
              " \"unit_weight\": 61.3, \"material\": \"S235JR\"}]},\n"
              " \"title_block\": {\"fields\": {\"drawing_number\": \"K-02\", \"scale\": \"1:50\"}}}\n");
    run = RunDxfsheet({"sheet", "sheet.json", "-o", "sheet.dxf", "--paper", "A2", "--pdf", "--svg"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("wrote sheet.dxf, sheet.pdf and sheet-1.svg to sheet-3.svg: "), std::string::npos) << run.out;
    dxf = dxftest::ReadFile(folder + "/sheet.dxf");
    EXPECT_EQ(Count(dxf, "\r\nJEDNOSTKA\r\n"), 3u) << "a title block on each sheet";
    EXPECT_EQ(Count(dxf, "\r\nK-02\r\n"), 3u);
    pages = dxftest::EzdxfSheetPages(folder + "/sheet.dxf", folder + "/sheet.pdf");
    EXPECT_TRUE(pages.ok) << pages.output;
    EXPECT_NE(pages.output.find("page 1: JEDNOSTKA; WYKAZ STALI ZBROJENIOWEJ \xE2\x80\x93 E-1; WYKAZ STALI "
                                "ZBROJENIOWEJ \xE2\x80\x93 E-2\n"),
              std::string::npos)
        << pages.output;
    EXPECT_NE(pages.output.find("page 3: JEDNOSTKA; WYKAZ STALI PROFILOWEJ NR; ZESTAWIENIE STALI ZBROJENIOWEJ\n"),
              std::string::npos)
        << pages.output;
    const dxftest::ReaderResult audit = dxftest::EzdxfAudit(folder + "/sheet.dxf");
    EXPECT_TRUE(audit.ok) << audit.output;
    // Each SVG is one sheet of A2.
    for (int k = 1; k <= 3; ++k) {
        const std::string svg = dxftest::ReadFile(folder + "/sheet-" + std::to_string(k) + ".svg");
        EXPECT_TRUE(svg.find("width=\"594mm\" height=\"420mm\"") != std::string::npos ||
                    svg.find("width=\"420mm\" height=\"594mm\"") != std::string::npos)
            << k << ": " << svg.substr(0, 400);
    }
}

// A profile list too long for its sheet at a legible scale continues as a bar list does: its rows in parts
// under the whole heading, later parts titled "(cd.)", the totals at the end of the last part alone, a page
// of the PDF for each sheet, and every text at least 1.8 mm on its sheet.
TEST(DxfsheetLists, AContinuedProfileListKeepsEveryRowAndItsTotalsOnTheSheetsOfA4)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("lists-continued-profiles");
    struct Section
    {
        const char* profile;
        double unitWeight;
        const char* material;
    };
    const Section sections[] = {{"HEB 200", 61.3, "S235JR"}, {"IPE 300", 42.2, "S355J2"}, {"L 50x5", 3.77, "S235JR"},
                                {"RK 100x5", 14.4, "S355J2"}};
    std::string list = "count,profile,length [mm],unit_weight [kg/m],material,remarks\n";
    double total = 0;
    for (int i = 0; i < 60; ++i) {
        const Section& section = sections[i % 4];
        const int count = 1 + i % 5, length = 1000 + 25 * i;
        list += std::to_string(count) + "," + section.profile + "," + std::to_string(length) + "," +
                std::to_string(section.unitWeight) + "," + section.material + ",\n";
        total += count * section.unitWeight * length / 1000;
    }
    WriteFile(folder + "/profiles.csv", list);
    RunResult run = RunDxfsheet({"profiles", "profiles.csv", "-o", "out.dxf", "--class", "EXC2", "--paper", "A4", "--pdf"},
                                folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf and out.pdf: 60 profile rows read from profiles.csv; no warnings\n");
    EXPECT_EQ(run.err, "");
    const std::string dxf = dxftest::ReadFile(folder + "/out.dxf");
    // 10 rows a sheet of A4 across at 2:1, the empty rows, totals and signatures on a seventh.
    EXPECT_EQ(Count(dxf, "\r\nWYKAZ STALI PROFILOWEJ NR\r\n"), 1u);
    EXPECT_EQ(Count(dxf, "\r\nWYKAZ STALI PROFILOWEJ NR (cd.)\r\n"), 6u);
    for (const char* once : {"\r\nRAZEM [kg]\r\n", "\r\nOG\xD3\xA3""EM [kg]\r\n", "\r\nOpracowa\xB3:\r\n",
                             "\r\nKLASA KONSTRUKCJI STALOWEJ EXC2\r\n", "\r\nSTAL PROFILOWA S235JR, S355J2\r\n"})
        EXPECT_EQ(Count(dxf, once), 1u) << once;
    for (int i = 1; i <= 60; ++i)
        EXPECT_NE(dxf.find("\r\n" + std::to_string(1000 + 25 * (i - 1)) + ".00\r\n"), std::string::npos) << "row " << i;
    char grand[32];
    std::snprintf(grand, sizeof grand, "\r\n%.2f\r\n", total * 1.018);
    EXPECT_EQ(Count(dxf, grand), 1u) << grand;
    for (size_t at = dxf.find("\r\nTEXT\r\n"); at != std::string::npos; at = dxf.find("\r\nTEXT\r\n", at + 1)) {
        const size_t height = dxf.find("\r\n 40\r\n", at);
        ASSERT_NE(height, std::string::npos);
        EXPECT_GE(std::atof(dxf.c_str() + height + 8), 0.09) << "1.8 mm at 2:1: " << dxf.substr(at, 200);
    }
    const dxftest::ReaderResult audit = dxftest::EzdxfAudit(folder + "/out.dxf");
    EXPECT_TRUE(audit.ok) << audit.output;
    const dxftest::ReaderResult pages = dxftest::EzdxfSheetPages(folder + "/out.dxf", folder + "/out.pdf");
    EXPECT_TRUE(pages.ok) << pages.output;
    EXPECT_NE(pages.output.find("page 1: WYKAZ STALI PROFILOWEJ NR\n"), std::string::npos) << pages.output;
    EXPECT_NE(pages.output.find("page 7: WYKAZ STALI PROFILOWEJ NR (cd.)\n"), std::string::npos) << pages.output;
    const std::string info = PdfInfo(folder + "/out.pdf");
    EXPECT_NE(info.find("Pages:           7\n"), std::string::npos) << info;
    EXPECT_NE(info.find("841.89 x 595.276 pts (A4)"), std::string::npos) << info;
}
