// dxfsheet run as a user would on small CSV, spreadsheet and JSON files: the DXF it writes is, byte for
// byte, the file a host writes with the same calls through the library. Each file of a table says the
// same rows in another way (Polish names, other order, ';', decimal commas, quotes, a byte order mark,
// CR LF, code page 1250, UTF-16, .xlsx and .ods).
#include "test_dxfsheet_support.h"
#if defined(DXFSHEET_SPREADSHEETS)
#include "test_dxfsheet_workbook.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

// The rows of bars.csv, bars_pl.csv and the inline rows of sheet_auto.json.
void AddBars(CDXFDrawing& d)
{
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 350, 8, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 120.5, 20, "St0S");
    d.DodajWierszDoTabeliStaliZbrojeniowej(16, 600, 4, "B500SP");
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 180, 12, "B500SP");
}

// The rows of profiles.csv, profiles_pl.csv and the inline rows of sheet.json.
void AddProfiles(CDXFDrawing& d)
{
    d.DodajWierszDoTabeliStaliProfilowej(4, "HEB 200", 3500, 61.3, "S235JR", "s\xB3upy");
    d.DodajWierszDoTabeliStaliProfilowej(2, "IPE 300", 6000, 42.2, "S355J2", "rygle, dach");
    d.DodajWierszDoTabeliStaliProfilowej(6, "L 50x5", 1250.5, 3.77, "S235JR", "");
}

struct Case
{
    const char* name;
    const char* command;
    const char* fixture;              // a file of tests/data/dxfsheet, or the name of the file made of bytes
    std::vector<std::string> options;  // after the input and "-o out.dxf"
    int version;
    std::function<void(CDXFDrawing&)> draw;
    std::string warnings = "";  // what dxfsheet says on standard error
    std::string bytes = "";     // the input, when it is not a fixture
};

// The fixtures' bar of 120,5 cm and a rebar run without --concrete warn, exactly as the warnings table
// has it; here only the bytes and the other warnings count.
std::string WithoutFixtureWarnings(const std::string& err)
{
    std::string kept;
    for (size_t at = 0; at < err.size();) {
        size_t end = err.find('\n', at);
        end = end == std::string::npos ? err.size() : end + 1;
        const std::string line = err.substr(at, end - at);
        const bool wholeCentimetre = line.find(" cm is not a whole centimetre; the schedule prints it as 120, while the "
                                               "totals take 120.5\n") != std::string::npos;
        const bool concrete = line.find(" gives one); the line \"BETON KONSTRUKCYJNY\" under the schedule is left as "
                                        "it stands\n") != std::string::npos;
        if (!wholeCentimetre && !concrete)
            kept += line;
        at = end;
    }
    return kept;
}

void ExpectSameAsLibrary(const Case& c)
{
    SCOPED_TRACE(c.name);
    const std::string folder = Folder("same");
    std::string input = Fixture(c.fixture);
    if (!c.bytes.empty()) {
        input = folder + "/" + c.fixture;
        WriteFile(input, c.bytes);
    }
    std::vector<std::string> args = {c.command, input, "-o", "out.dxf"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunDxfsheet(args, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(WithoutFixtureWarnings(run.err), c.warnings);
    EXPECT_EQ(run.out.rfind("dxfsheet: wrote out.dxf: ", 0), 0u) << run.out;
    EXPECT_TRUE(SameBytes(dxftest::ReadFile(folder + "/out.dxf"), LibraryDrawing(c.version, c.draw)));
    std::vector<std::string> expected = {"out.dxf"};
    if (!c.bytes.empty())
        expected.push_back(c.fixture);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder), expected);
}

void DefaultRebar(CDXFDrawing& d)
{
    AddBars(d);
    d.RysujWykazStaliZbrojeniowej(0, 0, "", 1, 0, 1);
}

// Bytes of UTF-16 with the byte order mark, from ASCII and two-byte UTF-8 (all a bar list needs).
std::string Utf16(const std::string& utf8, bool bigEndian)
{
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (size_t i = 0; i < utf8.size(); ++i) {
        unsigned c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xC0)
            c = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
        const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        out += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

}  // namespace

TEST(DxfsheetRebar, WritesWhatTheLibraryWritesForTheSameRows)
{
    DXFSHEET_OR_SKIP();
    const Case cases[] = {
        {"defaults", "rebar", "bars.csv", {}, 1,
         [](CDXFDrawing& d) {
             AddBars(d);
             d.RysujWykazStaliZbrojeniowej(0, 0, "", 1, 0, 1);
         }},
        {"Polish names, every option",
         "rebar", "bars_pl.csv",
         {"--concrete", "C30/37", "--elements", "3", "--at", "10,-5.5", "--scale", "2", "--r14"}, 0,
         [](CDXFDrawing& d) {
             AddBars(d);
             d.RysujWykazStaliZbrojeniowej(10, -5.5, "C30/37", 2, 1, 3);
         }},
        {"one element draws no per-element masses", "rebar", "bars.csv", {"--elements", "1", "--concrete", "C25/30"}, 1,
         [](CDXFDrawing& d) {
             AddBars(d);
             d.RysujWykazStaliZbrojeniowej(0, 0, "C25/30", 1, 0, 1);
         }},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
}

// The list as a Polish Windows saves it: the header an engineer writes (position, units, a mass column),
// code page 1250, ';', decimal commas, CR LF, a trailing ';'.
TEST(DxfsheetRebar, TheEngineersFilesGiveTheSameSchedule)
{
    DXFSHEET_OR_SKIP();
    const std::string excelCsv = "Nr;\x8Crednica [mm];D\xB3ugo\x9C\xE6 [cm];Ilo\x9C\xE6 [szt];Stal;Masa [kg];\r\n"
                                 "1;12;350;8;B500SP;24,86;\r\n2;8;120,5;20;St0S;9,52;\r\n"
                                 "3;16;600;4;B500SP;37,87;\r\n4;12;180;12;B500SP;19,18;\r\n";
    const std::string utf8Csv = "Lp.;\xC5\x9Arednica [mm];D\xC5\x82. [cm];Szt.;Gatunek stali;Masa [kg]\n"
                                "1;12;350;8;B500SP;24,86\n2;8;120,5;20;St0S;9,52\n"
                                "3;16;600;4;B500SP;37,87\n4;12;180;12;B500SP;19,18\n";
    const Case cases[] = {
        {"code page 1250 from a Polish Excel", "rebar", "wykaz.csv", {}, 1, DefaultRebar, "", excelCsv},
        {"code page 1250 named", "rebar", "wykaz.csv", {"--encoding", "cp1250"}, 1, DefaultRebar, "", excelCsv},
        {"UTF-8 with a byte order mark", "rebar", "wykaz.csv", {"--encoding", "UTF-8"}, 1, DefaultRebar, "",
         "\xEF\xBB\xBF" + utf8Csv},
        {"other names an engineer writes", "rebar", "wykaz.csv", {}, 1, DefaultRebar, "",
         "No.,\xC3\x98 [mm],l (cm),Liczba,Klasa stali,Ci\xC4\x99\xC5\xBC""ar [kg],D\xC5\x82ugo\xC5\x9B\xC4\x87 og\xC3\xB3\xC5\x82""em [m]\n"
         "1,12,350,8,B500SP,24.86,28.00\n2,8,120.5,20,St0S,9.5,24.1\n3,16,600,4,B500SP,37.87,24\n"
         "4,12,180,12,B500SP,19.18,21.60\n"},
        {"UTF-16, little end first", "rebar", "wykaz.csv", {}, 1, DefaultRebar, "", Utf16(utf8Csv, false)},
        {"UTF-16, big end first", "rebar", "wykaz.csv", {}, 1, DefaultRebar, "", Utf16(utf8Csv, true)},
        // Cells copied from a spreadsheet program: tabs between them, decimal commas, empty cells kept as
        // tabs, a quoted cell with a tab and a line end in it, CR LF after every row.
        {"cells copied from Excel", "rebar", "wklejone.txt", {}, 1, DefaultRebar, "",
         "Nr\t\xC5\x9Arednica [mm]\tD\xC5\x82ugo\xC5\x9B\xC4\x87 [cm]\tIlo\xC5\x9B\xC4\x87 [szt]\tStal\tUwagi\r\n"
         "1\t12\t350\t8\tB500SP\t\"dolne,\tpod\xC5\x82u\xC5\xBCne\r\nwiersz 2\"\r\n2\t8\t120,5\t20\tSt0S\t\r\n"
         "3\t16\t600\t4\tB500SP\t\r\n4\t12\t180\t12\tB500SP\t\"\"\r\n"},
        {"cells copied from a sheet without line end after the last row", "rebar", "wklejone.txt", {}, 1,
         DefaultRebar, "",
         "\xC5\x9Arednica\tD\xC5\x82ugo\xC5\x9B\xC4\x87 (cm)\tIlo\xC5\x9B\xC4\x87\tStal\n12\t350\t8\tB500SP\n8\t120.5\t20\tSt0S\n"
         "16\t600\t4\tB500SP\n12\t180\t12\tB500SP"},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
}

// The same list in workbooks: what they hold besides the bars is named in warnings.
TEST(DxfsheetRebar, TheEngineersWorkbooksGiveTheSameSchedule)
{
    DXFSHEET_SPREADSHEETS_OR_SKIP();
    auto workbook = [](const char* file) {
        const std::string at = std::string(file) + ", sheet Pr\xC4\x99ty, ";
        return "dxfsheet: warning: " + at + "row 1: not read: what stands above the header (row 3)\n" +
               "dxfsheet: warning: " + at + "row 9: not read: a row without diameter, length and count (a total, or "
               "a note?)\n";
    };
    const Case cases[] = {
        {".xlsx from openpyxl", "rebar", "bars_pl.xlsx", {}, 1, DefaultRebar, workbook(Fixture("bars_pl.xlsx").c_str())},
        {".ods from LibreOffice", "rebar", "bars_pl.ods", {"--sheet", "Pr\xC4\x99ty"}, 1, DefaultRebar,
         workbook(Fixture("bars_pl.ods").c_str())},
        {"formulas with their stored results", "rebar", "bars_formulas_saved.xlsx", {}, 1, DefaultRebar,
         workbook(Fixture("bars_formulas_saved.xlsx").c_str())},
        {"the profiles on the second sheet", "profiles", "bars_pl.ods", {"--sheet", "Profile"}, 1,
         [](CDXFDrawing& d) {
             AddProfiles(d);
             d.RysujWykazStaliProfilowej(0, 0, "", 1);
         }},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
}

// Workbooks as engineers keep them, each as openpyxl made it, LibreOffice saved it again and as .ods:
// every one gives the schedule of the list typed plainly, and says what it left out.
TEST(DxfsheetRebar, WorkbooksAsTheyAreKeptGiveTheScheduleOfThePlainList)
{
    DXFSHEET_SPREADSHEETS_OR_SKIP();
    struct Kept
    {
        const char* book;
        std::vector<std::string> warnings;  // after "FILE, sheet Pręty, "
    };
    const std::string masses = " (Masa [kg]): the mass is the error value ";
    const Kept books[] = {
        {"bars_cover", {"row 1: not read: what stands above the header (row 3)",
                        "row 9: not read: a row without diameter, length and count (a total, or a note?)"}},
        {"bars_header2", {"row 1: not read: what stands above the header (row 3)"}},
        {"bars_merged", {}},
        {"bars_errors", {"cell F3" + masses + "#DIV/0!, so it is not checked; mend the formula in the spreadsheet",
                         "cell F4" + masses + "#VALUE!, so it is not checked; mend the formula in the spreadsheet"}},
        {"bars_text", {}},
        {"bars_totals", {"row 6: not read: a row of totals (\"Razem\")"}},
        {"bars_hidden", {}},
    };
    for (const Kept& k : books)
        for (const char* extension : {".xlsx", ".ods"}) {
            const std::string fixture = k.book + std::string(extension);
            std::string said;
            for (const std::string& w : k.warnings)
                said += "dxfsheet: warning: " + Fixture(fixture.c_str()) + ", sheet Pr\xC4\x99ty, " + w + "\n";
            ExpectSameAsLibrary({fixture.c_str(), "rebar", fixture.c_str(), {}, 1, DefaultRebar, said});
        }
    // The sheet taken when the first holds no list is named on the line that says what was written (the
    // warnings: the two above, the bar of 120,5 cm and the missing --concrete).
    const RunResult run = RunDxfsheet({"rebar", Fixture("bars_cover.ods"), "-o", "out.dxf"}, Folder("cover"));
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf: 4 bars read from " + Fixture("bars_cover.ods") +
                           " (sheet Pr\xC4\x99ty: the sheet Ok\xC5\x82""adka before it holds no list); 4 warnings\n");
}

// A hidden first sheet is passed over for the list, as the engineer never sees it.
TEST(DxfsheetRebar, AHiddenFirstSheetIsPassedOver)
{
    DXFSHEET_SPREADSHEETS_OR_SKIP();
#if defined(DXFSHEET_SPREADSHEETS)
    auto row = [](std::vector<std::string> cells) {
        std::string text = "<table:table-row>";
        for (const std::string& c : cells)
            text += "<table:table-cell><text:p>" + c + "</text:p></table:table-cell>";
        return text + "</table:table-row>";
    };
    const std::string list = row({"diameter", "length [cm]", "count", "grade"}) + row({"12", "350", "8", "B500SP"}) +
                             row({"8", "120,5", "20", "St0S"}) + row({"16", "600", "4", "B500SP"}) +
                             row({"12", "180", "12", "B500SP"});
    const std::string bytes =
        Ods("<table:table table:name=\"Pomocniczy\" table:style-name=\"ta2\">" + row({"diameter", "length", "count", "grade"}) +
                row({"99", "1", "1", "X"}) + "</table:table><table:table table:name=\"Pr\xC4\x99ty\">" + list + "</table:table>",
            "<style:style style:name=\"ta2\" style:family=\"table\"><style:table-properties table:display=\"false\"/>"
            "</style:style>");
    ExpectSameAsLibrary({"hidden first sheet", "rebar", "bars.ods", {}, 1, DefaultRebar, "", bytes});
#endif
}

// Texts as spreadsheets write them: the diameter sign in a profile's name is the file's own code for it;
// thousands parted by blanks; a code page 1250 file whose bytes happen to be UTF-8 too.
TEST(DxfsheetProfiles, SignsAndNumbersAsSpreadsheetsWriteThem)
{
    DXFSHEET_OR_SKIP();
    const Case cases[] = {
        {"the diameter signs", "profiles", "profiles.csv", {}, 1,
         [](CDXFDrawing& d) {
             d.DodajWierszDoTabeliStaliProfilowej(2, "%%c 20", 1250, 2.47, "S235JR", "");
             d.DodajWierszDoTabeliStaliProfilowej(1, "%%c16 %%c %%c", 1000, 1.58, "S235JR", "pr\xEAt %%c16");
             d.RysujWykazStaliProfilowej(0, 0, "", 1);
         },
         "",
         "count,profile,length [mm],unit_weight,material,remarks\n2,\xC3\x98 20,1 250,2.47,S235JR,\n"
         "1,\xE2\x8C\x80""16 \xCF\x86 \xC3\x98,1\xC2\xA0""000,1.58,S235JR,pr\xC4\x99t \xC3\x98""16\n"},
        {"code page 1250 whose bytes are UTF-8 as well", "profiles", "profiles.csv", {}, 1,
         [](CDXFDrawing& d) {
             d.DodajWierszDoTabeliStaliProfilowej(2, "P\xD3\xA3KA", 1000, 2.5, "S235JR", "");
             d.RysujWykazStaliProfilowej(0, 0, "", 1);
         },
         "", "count;profile;length [mm];unit_weight;material\n2;P\xD3\xA3KA;1000;2,5;S235JR\n"},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
    // The close call is said on the line that says what was written.
    const std::string folder = Folder("close-call");
    WriteFile(folder + "/profiles.csv", "count;profile;length [mm];unit_weight;material\n2;P\xD3\xA3KA;1000;2,5;S235JR\n");
    const RunResult run = RunDxfsheet({"profiles", "profiles.csv", "-o", "out.dxf"}, folder);
    EXPECT_EQ(run.out, "dxfsheet: wrote out.dxf: 1 profile row read from profiles.csv (read as code page 1250: as UTF-8 it "
                       "would hold \"\xD3\xA3\", which no Polish list has; give --encoding utf-8 if it is UTF-8); no warnings\n");
}

TEST(DxfsheetProfiles, WritesWhatTheLibraryWritesForTheSameRows)
{
    DXFSHEET_OR_SKIP();
    const Case cases[] = {
        {"defaults", "profiles", "profiles.csv", {}, 1,
         [](CDXFDrawing& d) {
             AddProfiles(d);
             d.RysujWykazStaliProfilowej(0, 0, "", 1);
         }},
        {"Polish names, every option",
         "profiles", "profiles_pl.csv",
         {"--class", "EXC2", "--number", "3/K", "--at", "-3,7.25", "--scale", "0.5", "--r14"}, 0,
         [](CDXFDrawing& d) {
             AddProfiles(d);
             d.WprowadzNumerWykazuStaliProfilowej("3/K");
             d.RysujWykazStaliProfilowej(-3, 7.25, "EXC2", 0.5);
         }},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
}

TEST(DxfsheetSheet, WritesWhatTheLibraryWritesForTheSameTables)
{
    DXFSHEET_OR_SKIP();
    const Case cases[] = {
        {"places, scales, texts by name, rows from a CSV and inline", "sheet", "sheet.json", {}, 0,
         [](CDXFDrawing& d) {
             AddBars(d);
             d.RysujWykazStaliZbrojeniowej(0, 20, "C30/37", 1, 1, 3);
             AddProfiles(d);
             d.RysujWykazStaliProfilowej(20, 20, "EXC2", 1.5);
             d.WprowadzDaneDoTabeliGlownej("Biuro Projekt\xF3w", "Konstrukcja Sp. z o.o.", "Hala magazynowa",
                                           "Budynek B", "ul. \xA3\xB9kowa 5, \xA3\xF3""d\x9F",
                                           "Stopa fundamentowa S-1", "mgr in\xBF.", "Anna", "\xAF""ak", "dr in\xBF.",
                                           "Jerzy", "\x8Cliwa", "12/2024", "PW", "2024-05-10", "1", "K-01", "1:50");
             d.RysujTabeleGlowna(40, 0, 2);
         }},
        // The reinforcement schedule of two grades is 13.58 wide and the profile schedule 10 (20 at
        // scale 2); tables without a place stand 1 apart, times the scale of the one on the left.
        {"a profile schedule's number", "sheet", "numbered.json", {}, 1,
         [](CDXFDrawing& d) {
             d.DodajWierszDoTabeliStaliProfilowej(2, "IPE 300", 6000, 42.2, "S355J2", "");
             d.WprowadzNumerWykazuStaliProfilowej("7");
             d.RysujWykazStaliProfilowej(0, 0, "", 1);
         },
         "",
         "{\"profiles\": {\"number\": \"7\", \"rows\": [{\"count\": 2, \"profile\": \"IPE 300\", \"length\": 6000, "
         "\"unit_weight\": 42.2, \"material\": \"S355J2\"}]}}"},
        {"tables without a place stand side by side", "sheet", "sheet_auto.json", {}, 1,
         [](CDXFDrawing& d) {
             AddBars(d);
             d.RysujWykazStaliZbrojeniowej(0, 0, "", 1, 0, 1);
             AddProfiles(d);
             d.RysujWykazStaliProfilowej(14.58, 0, "", 2);
             d.WprowadzDaneDoTabeliGlownej("", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "");
             d.RysujTabeleGlowna(36.58, 0, 1);
         }},
    };
    for (const Case& c : cases)
        ExpectSameAsLibrary(c);
}

// Names in code page 1250, and in scripts neither it nor a Polish system's ANSI code page holds, for
// the folder, the input, the CSV a sheet names and the output: each is read and written under its name.
TEST(DxfsheetFiles, AnyNameIsReadAndWrittenUnderItsOwnName)
{
    DXFSHEET_OR_SKIP();
    const struct
    {
        const char* folder;
        const char* input;
        const char* output;  // as given to -o
        const char* written;
    } cases[] = {
        {"Przekroje", "pr\xC4\x99ty.csv", "wykaz \xC5\xBC""elbet.dxf", "wykaz \xC5\xBC""elbet.dxf"},
        {"\xD0\xA7\xD0\xB5\xD1\x80\xD1\x82\xD0\xB5\xD0\xB6\xD0\xB8", "\xD0\xB0\xD1\x80\xD0\xBC.csv",
         "\xD0\xA1\xD1\x85\xD0\xB5\xD0\xBC\xD0\xB0.dxf", "\xD0\xA1\xD1\x85\xD0\xB5\xD0\xBC\xD0\xB0.dxf"},
        {"\xE5\x9B\xB3\xE9\x9D\xA2", "\xE9\x89\x84\xE7\xAD\x8B.csv", "\xE9\x85\x8D\xE7\xAD\x8B",
         "\xE9\x85\x8D\xE7\xAD\x8B.dxf"},
    };
    const std::string bars = dxftest::ReadFile(Fixture("bars.csv"));
    const std::string expected = LibraryDrawing(1, DefaultRebar);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string run = Folder("names");
        const std::string folder = run + "/" + c.folder;
        std::filesystem::create_directory(std::filesystem::u8path(folder));
        WriteFile(folder + "/" + c.input, bars);
        const RunResult rebar = RunDxfsheet({"rebar", std::string(c.folder) + "/" + c.input, "-o",
                                             std::string(c.folder) + "/" + c.output}, run);
        ASSERT_EQ(rebar.code, 0) << rebar.err;
        EXPECT_EQ(rebar.out.rfind(std::string("dxfsheet: wrote ") + c.folder + "/" + c.written + ": ", 0), 0u) << rebar.out;
        EXPECT_TRUE(SameBytes(ReadUtf8Named(folder + "/" + c.written), expected));

        // The sheet file names its CSV relative to itself.
        WriteFile(folder + "/sheet.json", std::string("{\"version\": \"R2000\", \"rebar\": {\"csv\": \"") + c.input + "\"}}");
        const RunResult sheet = RunDxfsheet({"sheet", folder + "/sheet.json", "-o", folder + "/sheet.dxf"}, run);
        ASSERT_EQ(sheet.code, 0) << sheet.err;
        EXPECT_TRUE(SameBytes(ReadUtf8Named(folder + "/sheet.dxf"), expected));
        std::vector<std::string> names = {c.input, c.written, "sheet.dxf", "sheet.json"};
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Entries(folder), names);
    }
}

TEST(DxfsheetOutput, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualOne)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("mode");
    WriteFile(folder + "/old.dxf", "old drawing\r\n");
#if !defined(_WIN32)
    chmod((folder + "/old.dxf").c_str(), 0640);
#endif
    ASSERT_EQ(RunDxfsheet({"rebar", Fixture("bars.csv"), "-o", "old.dxf"}, folder).code, 0);
    // A name without .dxf gets it; the line on standard output says what was written.
    RunResult run = RunDxfsheet({"rebar", Fixture("bars.csv"), "-o", "new"}, folder);
    ASSERT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "dxfsheet: wrote new.dxf: 4 bars read from " + Fixture("bars.csv") + "; 2 warnings\n");
    EXPECT_EQ(dxftest::ReadFile(folder + "/old.dxf"), dxftest::ReadFile(folder + "/new.dxf"));
    DXFSHEET_POSIX_ONLY("file modes");
#if !defined(_WIN32)
    // A file with the set-user-ID, set-group-ID and sticky bits gives its replacement none of them.
    WriteFile(folder + "/special.dxf", "old drawing\r\n");
    chmod((folder + "/special.dxf").c_str(), 07750);
    ASSERT_EQ(RunDxfsheet({"rebar", Fixture("bars.csv"), "-o", "special.dxf"}, folder).code, 0);
    struct stat special;
    ASSERT_EQ(stat((folder + "/special.dxf").c_str(), &special), 0);
    EXPECT_EQ(special.st_mode & 07777, 0750u);

    mode_t mask = umask(0);
    umask(mask);
    struct stat old, made;
    ASSERT_EQ(stat((folder + "/old.dxf").c_str(), &old), 0);
    ASSERT_EQ(stat((folder + "/new.dxf").c_str(), &made), 0);
    EXPECT_EQ(old.st_mode & 07777, 0640u);
    EXPECT_EQ(made.st_mode & 07777, 0666u & ~mask);
#endif
}

// The end of cmake --install says where the programs and dxfdrawing.pc went, and how to reach a prefix
// that is not searched, for the library alone too; a package build (DESTDIR) is told nothing.
TEST(DxfsheetInstall, SaysWhereTheProgramsAreAndHowToReachThem)
{
    DXFSHEET_OR_SKIP();
    DXFSHEET_POSIX_ONLY("the install rules, PATH and pkg-config");
    struct Case
    {
        const char* what;
        const char* programs;
        std::vector<std::string> environment;
        std::string said;
        std::string pythonDir = "";  // where the Python package went, relative to the prefix
    };
    const std::string sheet = "-- dxfsheet is /opt/dxf/bin/dxfsheet\n";
    const std::string render = "-- dxfrender is /opt/dxf/bin/dxfrender\n";
    const std::string pc = "-- dxfdrawing.pc is in /opt/dxf/lib/pkgconfig\n";
    const std::string path = "export PATH=\"/opt/dxf/bin:$PATH\"\n";
    const std::string pcPath = "--   /opt/dxf/lib/pkgconfig is not where pkg-config looks; to find dxfdrawing: "
                               "export PKG_CONFIG_PATH=\"/opt/dxf/lib/pkgconfig:$PKG_CONFIG_PATH\"\n";
    const std::string pyDir = "/opt/dxf/lib/python3.11/site-packages";
    const std::string py = "-- the Python package dxfdrawing is in " + pyDir + "\n";
    const std::string pyPath = "--   " + pyDir + " is not where python3 imports from; to import dxfdrawing: export PYTHONPATH=\"" +
                               pyDir + ":$PYTHONPATH\"\n";
    const std::vector<std::string> nowhere = {"PATH=/usr/bin:/bin", "PKG_CONFIG_PATH=", "PYTHONPATH="};
    const Case cases[] = {
        {"a prefix nothing searches", "dxfsheet;dxfrender", nowhere,
         sheet + render + "--   /opt/dxf/bin is not on PATH; to run dxfsheet and dxfrender by their names: " + path + pc +
             pcPath},
        {"one program", "dxfsheet", nowhere,
         sheet + "--   /opt/dxf/bin is not on PATH; to run dxfsheet by its name: " + path + pc + pcPath},
        {"the library alone", "", nowhere, pc + pcPath},
        {"a prefix on both paths", "dxfsheet", {"PATH=/usr/bin:/opt/dxf/bin/", "PKG_CONFIG_PATH=/opt/dxf/lib/pkgconfig"},
         sheet + pc},
        {"a package being built", "dxfsheet", {"DESTDIR=/tmp/package"}, ""},
        {"the Python package in a prefix python3 does not import from", "", nowhere, pc + pcPath + py + pyPath,
         "lib/python3.11/site-packages"},
        {"the Python package on PYTHONPATH", "", {"PATH=/usr/bin:/bin", "PKG_CONFIG_PATH=", "PYTHONPATH=" + pyDir},
         pc + pcPath + py, "lib/python3.11/site-packages"},
    };
    const std::string folder = Folder("install-note");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunOptions options;
        options.environment = c.environment;
        RunResult run = RunProgram(DXFSHEET_CMAKE, {"-DCMAKE_INSTALL_PREFIX=/opt/dxf", "-DDXF_NOTE_BINDIR=bin",
                                                     std::string("-DDXF_NOTE_PROGRAMS=") + c.programs,
                                                     "-DDXF_NOTE_PCDIR=lib/pkgconfig",
                                                     "-DDXF_NOTE_PYTHONDIR=" + c.pythonDir,
                                                     "-P", DXFSHEET_INSTALL_NOTE},
                                   folder, options);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(run.out, c.said);
    }
}
