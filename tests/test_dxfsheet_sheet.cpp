// A realistic sheet (a bar list of 40 rows, a profile list of 10, a filled title block) written by
// dxfsheet loads in ezdxf without audit errors and in LibreCAD; its --png preview appears beside it, and
// when the renderer cannot run the DXF stays and the exit code says the preview is missing.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

// Runs the whole sheet in a folder of its own, with the fixtures it names beside it.
RunResult RunFullSheet(const std::string& folder, const std::vector<std::string>& extra, const RunOptions& options = {})
{
    for (const char* name : {"sheet_full.json", "bars40.csv", "profiles10.csv"})
        WriteFile(folder + "/" + name, dxftest::ReadFile(Fixture(name)));
    std::vector<std::string> args = {"sheet", "sheet_full.json", "-o", "sheet.dxf"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunDxfsheet(args, folder, options);
}

// The list has one bar of half a centimetre, which the schedule prints rounded.
const std::string kHalfCentimetre = "dxfsheet: warning: bars40.csv, line 22, column 2 (D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm]): "
                                    "the length 352,5 cm is not a whole centimetre; the schedule prints it as 352, "
                                    "while the totals take 352.5\n";

bool IsPng(const std::string& bytes) { return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

}  // namespace

TEST(DxfsheetRealisticSheet, LoadsInBothReadersAndRendersAPreview)
{
    DXFSHEET_PREVIEWS_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("full");
    RunResult run = RunFullSheet(folder, {"--png"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, kHalfCentimetre);
    const std::string dxf = folder + "/sheet.dxf";

    // All 40 bar rows and 10 profile rows are there, numbered.
    const std::string bytes = dxftest::ReadFile(dxf);
    for (const char* text : {"\r\n40\r\n", "\r\n10\r\n", "WYKAZ STALI ZBROJENIOWEJ", "WYKAZ STALI PROFILOWEJ NR",
                             "MASA RAZEM DLA 2 szt. [kg]", "KLASA KONSTRUKCJI STALOWEJ EXC2", "Rama R-1, s\xB3upy"})
        EXPECT_NE(bytes.find(text), std::string::npos) << text;

    EXPECT_TRUE(IsPng(dxftest::ReadFile(folder + "/sheet.png")));
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"bars40.csv", "profiles10.csv", "sheet.dxf", "sheet.png",
                                                          "sheet_full.json"}));
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(dxf);
    EXPECT_TRUE(audit.ok) << audit.output;
    dxftest::ReaderResult render = dxftest::LibreCadRender(dxf);
    EXPECT_TRUE(render.ok) << render.output;

    // The preview changes nothing in the drawing.
    const std::string plain = Folder("full-plain");
    ASSERT_EQ(RunFullSheet(plain, {}).code, 0);
    EXPECT_EQ(dxftest::ReadFile(plain + "/sheet.dxf"), bytes);
}

TEST(DxfsheetRealisticSheet, WhenAPreviewCannotBeWrittenTheDxfStaysAndTheExitCodeIsThree)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("no-preview");
    if (!kDrawsPreviews) {
        // A build without the renderer writes the drawing and says why there is no picture.
        RunResult run = RunFullSheet(folder, {"--png"});
        EXPECT_EQ(run.code, 3);
        EXPECT_EQ(run.err, kHalfCentimetre + "dxfsheet: sheet.dxf was written, but not its preview sheet.png: this build of dxfsheet "
                           "has no renderer (it was built without cairo)\n");
        EXPECT_EQ(Entries(folder),
                  (std::vector<std::string>{"bars40.csv", "profiles10.csv", "sheet.dxf", "sheet_full.json"}));
        return;
    }
    // A folder where the PNG would go: the PDF is still made, the PNG is not.
    std::filesystem::create_directory(folder + "/sheet.png");
    RunResult run = RunFullSheet(folder, {"--png", "--pdf"});
    EXPECT_EQ(run.code, 3);
    EXPECT_EQ(run.err, kHalfCentimetre + "dxfsheet: sheet.dxf was written, but not its preview sheet.png: Is a directory\n");
    EXPECT_EQ(Entries(folder), (std::vector<std::string>{"bars40.csv", "profiles10.csv", "sheet.dxf", "sheet.pdf",
                                                          "sheet.png", "sheet_full.json"}));
}

TEST(DxfsheetHelp, ExplainsEveryOptionWithAnExample)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("help");
    for (const char* command : {"rebar", "profiles", "sheet"}) {
        SCOPED_TRACE(command);
        RunResult run = RunDxfsheet({command, "--help"}, folder);
        ASSERT_EQ(run.code, 0);
        EXPECT_NE(run.out.find(std::string("dxfsheet ") + command + " "), std::string::npos) << "no example command";
        // Every option but --help itself is described with an example.
        std::istringstream lines(run.out);
        std::string line;
        int options = 0;
        while (std::getline(lines, line)) {
            if (line.rfind("  -", 0) != 0 && line.rfind("  input", 0) != 0)
                continue;
            ++options;
            if (line.find("--help") == std::string::npos) {
                EXPECT_NE(line.find("e.g."), std::string::npos) << line;
            }
        }
        EXPECT_GE(options, 4);
    }
    RunResult top = RunDxfsheet({"--help"}, folder);
    EXPECT_EQ(top.code, 0);
    for (const char* example : {"dxfsheet rebar bars.csv", "dxfsheet profiles profiles.csv", "dxfsheet sheet sheet.json"})
        EXPECT_NE(top.out.find(example), std::string::npos) << example;
}
