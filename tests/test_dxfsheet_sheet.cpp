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

// The sheet's pictures come out at 1:1, where the schedule's 0.15 cm texts are 1.5 mm high.
std::string SmallTexts(const std::string& picture)
{
    return "dxfsheet: warning: " + picture + ": the schedule's texts are 1.5 mm high on the paper at 1:1, under the "
           "1.8 mm a drawing's notes need; --paper A4 to A0 continues the schedule over sheets at a scale that keeps "
           "them legible\n";
}

bool IsPng(const std::string& bytes) { return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }

}  // namespace

TEST(DxfsheetRealisticSheet, LoadsInBothReadersAndRendersAPreview)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("full");
    RunResult run = RunFullSheet(folder, {"--png"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, kHalfCentimetre + SmallTexts("sheet.png"));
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

// A profile schedule alone keeps its smallest texts, the 0.096 cm headings, legible; at 1:1 they are not,
// on a paper it fits whole it is drawn at the scale that keeps them so.
TEST(DxfsheetRealisticSheet, AProfilePictureSaysItsTextsAreTooSmallUnlessAPaperKeepsThemLegible)
{
    DXFSHEET_PREVIEWS_OR_SKIP();
    const std::string folder = Folder("profiles-small");
    WriteFile(folder + "/profiles10.csv", dxftest::ReadFile(Fixture("profiles10.csv")));
    RunResult run = RunDxfsheet({"profiles", "profiles10.csv", "-o", "p.dxf", "--svg"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "dxfsheet: warning: p.svg: the schedule's texts are 0.96 mm high on the paper at 1:1, under the "
                       "1.8 mm a drawing's notes need; --paper A4 to A0 continues the schedule over sheets at a scale "
                       "that keeps them legible\n");
    run = RunDxfsheet({"profiles", "profiles10.csv", "-o", "p.dxf", "--svg", "--paper", "A3"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

TEST(DxfsheetRealisticSheet, WritesAnSvgPreviewWhoseTextsAreText)
{
    DXFSHEET_PREVIEWS_OR_SKIP();
    const std::string folder = Folder("svg");
    RunResult run = RunFullSheet(folder, {"--svg"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, kHalfCentimetre + SmallTexts("sheet.svg"));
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
    EXPECT_EQ(run.err, kHalfCentimetre + SmallTexts("sheet.pdf") +
                           "dxfsheet: sheet.dxf was written, but not its preview sheet.png: Is a directory\n");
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

// A list of 300 rows on A3: the schedule continues over sheets at 2:1, where its body texts (0.15 cm)
// are 3 mm high; every part is headed, the totals stand once at the end, and the PDF has a page a sheet.
TEST(DxfsheetContinuedSchedule, ThreeHundredRowsOnA3GiveLegiblePartsAndAPageForEachSheet)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("continued");
    std::string list = "diameter [mm],length [cm],count,grade\n";
    const int diameters[] = {8, 10, 12, 16, 20, 25};
    for (int i = 0; i < 300; ++i)
        list += std::to_string(diameters[i % 6]) + "," + std::to_string(100 + i * 37 % 500) + "," +
                std::to_string(1 + i % 9) + "," + (i % 5 ? "B500SP" : "St0S") + "\n";
    WriteFile(folder + "/bars.csv", list);
    RunResult run = RunDxfsheet({"rebar", "bars.csv", "-o", "bars.dxf", "--paper", "A3", "--pdf", "--png", "--concrete",
                                 "C30/37"},
                                folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err.find("texts are"), std::string::npos) << run.err;
    const std::string dxf = dxftest::ReadFile(folder + "/bars.dxf");
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = dxf.find(text); at != std::string::npos; at = dxf.find(text, at + 1))
            ++n;
        return n;
    };
    // 24 sheets of one part each across A3 at 2:1 (13 rows a part, the last one row with the totals).
    EXPECT_EQ(count("\r\nWYKAZ STALI ZBROJENIOWEJ\r\n"), 1u);
    EXPECT_EQ(count("\r\nWYKAZ STALI ZBROJENIOWEJ (cd.)\r\n"), 23u);
    for (const char* once : {"MASA RAZEM [kg]", "MASA JEDNOSTKOWA [kg/m]", "BETON KONSTRUKCYJNY C30/37",
                             "STAL ZBROJENIOWA St0S, B500SP"})
        EXPECT_EQ(count(once), 1u) << once;
    EXPECT_EQ(count("\r\nD\xA3UGO\x8C\xC6 CA\xA3KOWITA [m]\r\n"), 24u) << "every part is headed";
    // Every text is at least 0.09 cm high, 1.8 mm at 2:1: the body's 0.15 cm and the heading's 0.12 cm.
    size_t texts = 0;
    for (size_t at = dxf.find("\r\nTEXT\r\n"); at != std::string::npos; at = dxf.find("\r\nTEXT\r\n", at + 1)) {
        const size_t height = dxf.find("\r\n 40\r\n", at);
        ASSERT_NE(height, std::string::npos);
        EXPECT_GE(std::atof(dxf.c_str() + height + 8), 0.09) << dxf.substr(at, 200);
        ++texts;
    }
    EXPECT_GT(texts, 300u * 5);
    dxftest::ReaderResult audit = dxftest::EzdxfAudit(folder + "/bars.dxf");
    EXPECT_TRUE(audit.ok) << audit.output;

    const std::string info = folder + "/bars.pdfinfo";
    ASSERT_EQ(std::system(("pdfinfo '" + folder + "/bars.pdf' >'" + info + "'").c_str()), 0);
    const std::string pdf = dxftest::ReadFile(info);
    EXPECT_NE(pdf.find("Pages:           24\n"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Page size:       1190.55 x 841.89 pts (A3)"), std::string::npos) << pdf;
    // A PNG shows one sheet: a file for each.
    for (int k = 1; k <= 24; ++k)
        EXPECT_TRUE(IsPng(dxftest::ReadFile(folder + "/bars-" + std::to_string(k) + ".png"))) << k;
    EXPECT_FALSE(std::filesystem::exists(folder + "/bars.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/bars-25.png"));
    EXPECT_NE(run.out.find("wrote bars.dxf, bars-1.png to bars-24.png and bars.pdf: "), std::string::npos) << run.out;
}

// On a whole sheet whose schedule is continued, the title block stands in the corner of every sheet and the
// profile schedule where the last sheet has room: every table is on a page of the PDF.
TEST(DxfsheetContinuedSchedule, TheTitleBlockAndTheProfilesOfAContinuedSheetAreOnItsPages)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("continued-sheet");
    std::string list = "diameter [mm],length [cm],count,grade\n";
    const int diameters[] = {8, 10, 12, 16, 20, 25};
    for (int i = 0; i < 300; ++i)
        list += std::to_string(diameters[i % 6]) + "," + std::to_string(100 + i * 37 % 500) + "," +
                std::to_string(1 + i % 9) + "," + (i % 5 ? "B500SP" : "St0S") + "\n";
    WriteFile(folder + "/bars.csv", list);
    WriteFile(folder + "/sheet.json",
              "{\"rebar\": {\"csv\": \"bars.csv\", \"concrete\": \"C30/37\"},\n"
              " \"profiles\": {\"class\": \"EXC2\", \"rows\": [{\"count\": 4, \"profile\": \"HEB 200\", \"length\": 3500,"
              " \"unit_weight\": 61.3, \"material\": \"S235JR\"}]},\n"
              " \"title_block\": {\"fields\": {\"drawing_title\": \"Wykaz stali\", \"drawing_number\": \"K-01\"}}}\n");
    RunResult run = RunDxfsheet({"sheet", "sheet.json", "-o", "sheet.dxf", "--paper", "A2", "--pdf"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string dxf = dxftest::ReadFile(folder + "/sheet.dxf");
    auto count = [&](const std::string& text) {
        size_t n = 0;
        for (size_t at = dxf.find(text); at != std::string::npos; at = dxf.find(text, at + 1))
            ++n;
        return n;
    };
    // 13 sheets of A2 upright at 2:1, 25 rows on each beside the title block, the last with the totals and the
    // profile schedule under them.
    EXPECT_EQ(count("\r\nWYKAZ STALI ZBROJENIOWEJ (cd.)\r\n"), 12u);
    EXPECT_EQ(count("\r\nJEDNOSTKA\r\n"), 13u);
    EXPECT_EQ(count("\r\nWYKAZ STALI PROFILOWEJ NR\r\n"), 1u);
    const dxftest::ReaderResult pages = dxftest::EzdxfSheetPages(folder + "/sheet.dxf", folder + "/sheet.pdf");
    EXPECT_TRUE(pages.ok) << pages.output;
    EXPECT_NE(pages.output.find("page 13: JEDNOSTKA; WYKAZ STALI PROFILOWEJ NR; WYKAZ STALI ZBROJENIOWEJ (cd.)\n"),
              std::string::npos)
        << pages.output;
    const std::string info = folder + "/sheet.pdfinfo";
    ASSERT_EQ(std::system(("pdfinfo '" + folder + "/sheet.pdf' >'" + info + "'").c_str()), 0);
    const std::string pdf = dxftest::ReadFile(info);
    EXPECT_NE(pdf.find("Pages:           13\n"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Page size:       1190.55 x 1683.78 pts (A2)"), std::string::npos) << pdf;
}
