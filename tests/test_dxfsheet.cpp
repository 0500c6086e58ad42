// dxfsheet run as a user would on small CSV and JSON files: the DXF it writes is, byte for byte, the file
// a host writes with the same calls through the library. Each file of a table says the same rows in
// another way (Polish names, other order, ';', decimal commas, quotes, a byte order mark, CR LF).
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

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
    const char* fixture;              // a file of tests/data/dxfsheet
    std::vector<std::string> options;  // after the input and "-o out.dxf"
    int version;
    std::function<void(CDXFDrawing&)> draw;
};

void ExpectSameAsLibrary(const Case& c)
{
    SCOPED_TRACE(c.name);
    const std::string folder = Folder("same");
    std::vector<std::string> args = {c.command, Fixture(c.fixture), "-o", "out.dxf"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    RunResult run = RunDxfsheet(args, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(SameBytes(dxftest::ReadFile(folder + "/out.dxf"), LibraryDrawing(c.version, c.draw)));
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"out.dxf"});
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
         "profiles", "profiles_pl.csv", {"--class", "EXC2", "--at", "-3,7.25", "--scale", "0.5", "--r14"}, 0,
         [](CDXFDrawing& d) {
             AddProfiles(d);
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

TEST(DxfsheetOutput, AReplacedFileKeepsItsModeAndANewOneGetsTheUsualOne)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("mode");
    WriteFile(folder + "/old.dxf", "old drawing\r\n");
    chmod((folder + "/old.dxf").c_str(), 0640);
    ASSERT_EQ(RunDxfsheet({"rebar", Fixture("bars.csv"), "-o", "old.dxf"}, folder).code, 0);
    ASSERT_EQ(RunDxfsheet({"rebar", Fixture("bars.csv"), "-o", "new.dxf"}, folder).code, 0);
    mode_t mask = umask(0);
    umask(mask);
    struct stat old, made;
    ASSERT_EQ(stat((folder + "/old.dxf").c_str(), &old), 0);
    ASSERT_EQ(stat((folder + "/new.dxf").c_str(), &made), 0);
    EXPECT_EQ(old.st_mode & 07777, 0640u);
    EXPECT_EQ(made.st_mode & 07777, 0666u & ~mask);
    EXPECT_EQ(dxftest::ReadFile(folder + "/old.dxf"), dxftest::ReadFile(folder + "/new.dxf"));
}
