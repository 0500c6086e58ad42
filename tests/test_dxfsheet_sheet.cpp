// A realistic sheet (a bar list of 40 rows, a profile list of 10, a filled title block) written by
// dxfsheet loads in ezdxf without audit errors and in LibreCAD; its --png preview appears beside it, its
// --svg preview holds the tables' texts as text, and when the renderer cannot run the DXF stays and the
// exit code says the preview is missing.
#include "test_dxfsheet_support.h"

#include <cstdlib>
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
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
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
    DXF_NEED_READER(dxftest::kLibreCad);
    dxftest::ReaderResult render = dxftest::LibreCadRender(dxf);
    EXPECT_TRUE(render.ok) << render.output;

    // The preview changes nothing in the drawing.
    const std::string plain = Folder("full-plain");
    ASSERT_EQ(RunFullSheet(plain, {}).code, 0);
    EXPECT_EQ(dxftest::ReadFile(plain + "/sheet.dxf"), bytes);
}

TEST(DxfsheetRealisticSheet, ItsPdfPreviewIsAnASheetOfTheSizeAskedFor)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    struct Case
    {
        const char* what;
        std::vector<std::string> options;
        const char* size;  // of pdfinfo's page size line
    } cases[] = {
        // The tables are 37 by 38 cm: at 1:1 on A2, whose upright sheet comes first for a drawing taller
        // than wide.
        {"by default the smallest sheet at 1:1", {"--pdf"}, "1190.55 x 1683.78 pts (A2)"},
        {"a sheet and a scale asked for", {"--pdf", "--paper", "A3", "--picture-scale", "1:2"}, "841.89 x 1190.55 pts (A3)"},
    };
    for (const Case& c : cases) {
        const std::string folder = Folder(std::string("sheet-pdf-") + (c.options.size() > 1 ? "asked" : "default"));
        RunResult run = RunFullSheet(folder, c.options);
        ASSERT_EQ(run.code, 0) << c.what << ": " << run.err;
        const std::string info = folder + "/sheet.pdfinfo";
        ASSERT_EQ(std::system(("pdfinfo '" + folder + "/sheet.pdf' >'" + info + "'").c_str()), 0) << c.what;
        EXPECT_NE(dxftest::ReadFile(info).find(std::string("Page size:       ") + c.size), std::string::npos)
            << c.what << ":\n" << dxftest::ReadFile(info);
    }
}

TEST(DxfsheetRealisticSheet, WritesAnSvgPreviewWhoseTextsAreText)
{
    DXFSHEET_PREVIEWS_OR_SKIP();
    const std::string folder = Folder("svg");
    RunResult run = RunFullSheet(folder, {"--svg"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, kHalfCentimetre);
    const std::string svg = dxftest::ReadFile(folder + "/sheet.svg");
    for (const char* text : {">WYKAZ STALI ZBROJENIOWEJ</text>", ">WYKAZ STALI PROFILOWEJ NR", "KLASA KONSTRUKCJI STALOWEJ EXC2",
                             "D\xC5\x82ugo\xC5\x9B\xC4\x87", "Rama R-1, s\xC5\x82upy", "font-family=\"osifont"})
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    EXPECT_EQ(svg.find("<glyph"), std::string::npos) << "letters drawn as outlines";
}

TEST(DxfsheetRealisticSheet, WhenAPreviewCannotBeWrittenTheDxfStaysAndTheExitCodeIsThree)
{
    DXFSHEET_OR_SKIP();
    const std::string folder = Folder("no-preview");
    if (!kDrawsPngAndPdf) {
        // A build without the renderer, or with one without cairo (SVG alone), writes the drawing and says
        // why there is no picture.
        const std::string why = kDrawsPreviews
                                    ? "PNG pictures are not available in this build (it has no cairo); write an SVG"
                                    : "this build of dxfsheet has no renderer (it was built without cairo)";
        RunResult run = RunFullSheet(folder, {"--png"});
        EXPECT_EQ(run.code, 3);
        EXPECT_EQ(run.err, kHalfCentimetre + "dxfsheet: sheet.dxf was written, but not its preview sheet.png: " + why + "\n");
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
