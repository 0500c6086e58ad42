// dxfsheet on an office's own sheet: a template made by ezdxf, its frame and title block around the
// schedule, the schedule inside the template's drawing area and the title block filled, in the DXF (read
// back by ezdxf with its audit) and in the PDF (read back by pdftotext); a schedule too long for the sheet
// continued over more of them; the templates refused.
#include "test_dxfsheet_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace dxfsheettest;

namespace {

const std::string kTools = std::string(DXF_SOURCE_DIR) + "/tests/import/";

// Makes the office's sheet in ezdxf (tests/import/make_sheet_template.py) and returns its drawing area.
CDXFTemplateArea MakeTemplate(const std::string& path, const std::vector<std::string>& options = {})
{
    RunResult made = RunProgram("/usr/bin/python3", [&] {
        std::vector<std::string> args = {kTools + "make_sheet_template.py", path};
        args.insert(args.end(), options.begin(), options.end());
        return args;
    }(), ".");
    EXPECT_EQ(made.code, 0) << made.err;
    CDXFTemplateArea area;
    CString why;
    EXPECT_TRUE(CDXFDrawing::FindTemplateArea(CDXFUtf8Path{path.c_str()}, &area, &why)) << why.GetString();
    return area;
}

// Checks the sheet in ezdxf (tests/import/check_sheet.py): audited, each sheet's template there, the
// tables inside the areas, the texts in the title block.
void CheckSheet(const std::string& dxf, const CDXFTemplateArea& area, int sheets, const std::vector<std::string>& texts)
{
    std::vector<std::string> args = {kTools + "check_sheet.py", dxf, std::to_string(area.minX), std::to_string(area.minY),
                                     std::to_string(area.maxX), std::to_string(area.maxY), std::to_string(sheets)};
    args.insert(args.end(), texts.begin(), texts.end());
    RunResult checked = RunProgram("/usr/bin/python3", args, ".");
    EXPECT_EQ(checked.code, 0) << checked.out << checked.err;
    EXPECT_EQ(checked.out, "ok\n");
}

std::string Tool(const std::string& command, const std::string& folder)
{
    const std::string out = folder + "/tool.txt";
    EXPECT_EQ(std::system((command + " >'" + out + "'").c_str()), 0) << command;
    return dxftest::ReadFile(out);
}

const char* const kUnmatched = "dxfsheet: warning: the template office.dxf was read without part of it: etykiety bez "
                               "pola: PIECZATKA_BIURA\n";

}  // namespace

TEST(DxfsheetTemplate, PutsTheScheduleInTheOfficesFrameWithItsTitleBlockFilledInTheDxfAndThePdf)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("template");
    const CDXFTemplateArea area = MakeTemplate(folder + "/office.dxf");
    WriteFile(folder + "/list.xlsx", dxftest::ReadFile(Fixture("bars_pl.xlsx")));
    RunResult run = RunDxfsheet({"rebar", "list.xlsx", "--template", "office.dxf", "--pdf", "-o", "wykaz.dxf",
                                 "--concrete", "C30/37", "--field", "drawing_number=K-07", "--field",
                                 "drawing_title=Strop nad parterem", "--field", "date=2027-01-03"},
                                folder);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find(kUnmatched), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("4 bars and the sheet of office.dxf"), std::string::npos) << run.out;

    // The schedule in the frame's free area above the title block, at 1:1 (the largest that fits), the
    // title block filled by tag with the texts and the scale; the sheet's own title block is not drawn.
    CheckSheet(folder + "/wykaz.dxf", area, 1, {"K-07", "Strop nad parterem", "2027-01-03", "1:1"});
    const std::string dxf = dxftest::ReadFile(folder + "/wykaz.dxf");
    EXPECT_EQ(dxf.find("PROJEKTOWA:"), std::string::npos);

    // The PDF is the office's A3 sheet with both.
    const std::string pdf = folder + "/wykaz.pdf";
    EXPECT_NE(Tool("pdfinfo '" + pdf + "'", folder).find("Page size:       1190.55 x 841.89 pts (A3)"), std::string::npos);
    const std::string text = Tool("pdftotext -layout '" + pdf + "' -", folder);
    for (const char* shown : {"WYKAZ STALI ZBROJENIOWEJ", "BETON KONSTRUKCYJNY C30/37", "Tytu\xC5\x82 rysunku",
                              "Strop nad parterem", "K-07", "2027-01-03", "1:1", "Biuro Projektowe {{design_unit_1}}"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

TEST(DxfsheetTemplate, ASheetDescriptionsTemplateContinuesALongScheduleOverSheetsOfItAtALegibleScale)
{
    DXFSHEET_PNG_AND_PDF_OR_SKIP();
    DXF_SKIP_WITHOUT_READERS();
    const std::string folder = Folder("template-sheets");
    std::filesystem::create_directory(folder + "/biuro");
    const CDXFTemplateArea area = MakeTemplate(folder + "/biuro/office.dxf", {"--size", "A2", "--release", "R12"});
    WriteFile(folder + "/bars40.csv", dxftest::ReadFile(Fixture("bars40.csv")));
    WriteFile(folder + "/sheet.json", "{\"rebar\": {\"csv\": \"bars40.csv\", \"concrete\": \"C30/37\"},\n"
                                      " \"title_block\": {\"fields\": {\"subject\": \"Hala\"}},\n"
                                      " \"template\": \"biuro/office.dxf\"}\n");
    RunResult run = RunDxfsheet({"sheet", "sheet.json", "--pdf", "-o", "sheet.dxf"}, folder);
    ASSERT_EQ(run.code, 0) << run.err;
    // At 2:1, where the texts are 1.8 mm high, 40 rows take three sheets of A2.
    EXPECT_EQ(run.err.find("texts are"), std::string::npos) << run.err;
    CheckSheet(folder + "/sheet.dxf", area, 3, {"Hala", "2:1"});
    const std::string info = Tool("pdfinfo '" + folder + "/sheet.pdf'", folder);
    EXPECT_NE(info.find("Pages:           3\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       1683.78 x 1190.55 pts (A2)"), std::string::npos) << info;
}

TEST(DxfsheetTemplate, ATemplateThatCannotBeUsedIsRefusedAndNothingIsWritten)
{
    const std::string folder = Folder("template-refused");
    WriteFile(folder + "/bars.csv", dxftest::ReadFile(Fixture("bars.csv")));
    WriteFile(folder + "/empty.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    WriteFile(folder + "/number.json", "{\"rebar\": {\"csv\": \"bars.csv\"}, \"template\": 3}");
    const struct
    {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string said;
    } cases[] = {
        {"no such file", {"rebar", "bars.csv", "--template", "office.dxf"}, 1,
         "option --template: cannot use the template office.dxf: it cannot be opened: "},
        {"not DXF", {"rebar", "bars.csv", "--template", "bars.csv"}, 1,
         "option --template: cannot use the template bars.csv: the group stream is broken at line 1: "
         "\"diameter [mm],length [cm],count,grade\" is not a group code (0 to 1071)"},
        {"nothing drawn", {"rebar", "bars.csv", "--template", "empty.dxf"}, 1,
         "option --template: cannot use the template empty.dxf: its model space draws no frame"},
        {"not a path", {"sheet", "number.json"}, 1,
         "number.json, line 1, column 44 (template): expected the path of a DXF file, got the number 3"},
        {"a field without its text", {"rebar", "bars.csv", "--field", "drawing_number"}, 2,
         "option --field: expected NAME=TEXT, such as drawing_number=K-01, got \"drawing_number\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "out.dxf"});
        RunResult run = RunDxfsheet(args, folder);
        EXPECT_EQ(run.code, c.code) << c.name;
        // The system's words for a file that is not there differ from system to system: the rest is compared.
        const std::string said = run.err.substr(0, run.err.find('\n')), want = "dxfsheet: " + c.said;
        if (c.said.back() == ' ') {
            EXPECT_EQ(said.rfind(want, 0), 0u) << said;
        } else {
            EXPECT_EQ(said, want) << c.name;
        }
        EXPECT_FALSE(std::filesystem::exists(folder + "/out.dxf")) << c.name;
    }
}
