// dxfsheet: the reinforcement schedule, the steel-profile schedule and the title block of a drawing
// sheet as a DXF file, from an engineer's own CSV or JSON, without writing C++.
#include "Output.h"
#include "Preview.h"
#include "SheetJson.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace {

using namespace dxfsheet;

// Exit codes: 0 written; 1 bad input or output, nothing written; 2 bad command line; 3 the DXF was
// written but its preview could not be made.
constexpr int kExitInput = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPreview = 3;

const char* const kDescription =
    "dxfsheet writes the sheet tables of a structural drawing as a DXF file: the reinforcement schedule\n"
    "from a bar list, the steel-profile schedule from a profile list, or a whole sheet with the title block\n"
    "from a JSON description. Input is UTF-8; texts are written in code page 1250.";

const char* const kFooter =
    "\nExamples:\n"
    "  dxfsheet rebar bars.csv -o wykaz.dxf --concrete C30/37 --elements 3\n"
    "  dxfsheet profiles profiles.csv -o profile.dxf --class EXC2 --png\n"
    "  dxfsheet sheet sheet.json -o sheet.dxf\n"
    "Run dxfsheet COMMAND --help for a sample of each input.\n"
    "\n"
    "On any error nothing is written and the output file stays as it was.\n"
    "Exit codes: 0 written; 1 bad input, the message names the file, line and column; 2 bad command line;\n"
    "3 the DXF was written but one of its --png, --pdf or --svg previews was not.";

const char* const kRebarFooter =
    "\nExample:\n"
    "  dxfsheet rebar bars.csv -o wykaz.dxf --concrete C30/37 --elements 3\n"
    "\n"
    "bars.csv, the columns in any order, their names compared ignoring case and Polish marks:\n"
    "  diameter [mm],length [cm],count,grade\n"
    "  12,350,8,B500SP\n"
    "  8,120.5,20,St0S\n"
    "Names: diameter, \xC5\x9Brednica or fi; length or d\xC5\x82ugo\xC5\x9B\xC4\x87; count, ilo\xC5\x9B\xC4\x87 or szt; "
    "grade, gatunek or stal.\n"
    "A unit in [] or () may follow a name, and must then be the one shown.\n"
    "Separated by ; the same file may use decimal commas: 8;120,5;20;St0S.\n"
    "A schedule holds three steel grades, with 4 diameters each (3 each when it holds three).";

const char* const kProfilesFooter =
    "\nExample:\n"
    "  dxfsheet profiles profiles.csv -o profile.dxf --class EXC2 --png\n"
    "\n"
    "profiles.csv, the columns in any order, their names compared ignoring case and Polish marks:\n"
    "  count;profile;length [mm];unit_weight [kg/m];material;remarks\n"
    "  4;HEB 200;3500;61,3;S235JR;s\xC5\x82upy\n"
    "Names: count or ilo\xC5\x9B\xC4\x87; profile or profil; length or d\xC5\x82ugo\xC5\x9B\xC4\x87; "
    "unit_weight, ci\xC4\x99\xC5\xBC""ar or masa;\n"
    "material or materia\xC5\x82; remarks or uwagi, which may be left out.";

const char* const kSheetFooter =
    "\nExample:\n"
    "  dxfsheet sheet sheet.json -o sheet.dxf\n"
    "\n"
    "sheet.json; each of rebar, profiles and title_block may be left out, but not all three:\n"
    "  {\"version\": \"R2000\",\n"
    "   \"rebar\": {\"csv\": \"bars.csv\", \"concrete\": \"C30/37\", \"elements\": 2},\n"
    "   \"profiles\": {\"class\": \"EXC2\", \"at\": [16, 0], \"scale\": 1,\n"
    "                \"rows\": [{\"count\": 4, \"profile\": \"HEB 200\", \"length\": 3500,\n"
    "                          \"unit_weight\": 61.3, \"material\": \"S235JR\", \"remarks\": \"s\xC5\x82upy\"}]},\n"
    "   \"title_block\": {\"fields\": {\"subject\": \"Hala magazynowa\", \"drawing_number\": \"K-01\",\n"
    "                                \"scale\": \"1:50\"}}}\n"
    "Rows are given inline (\"rows\", with the names of the CSV columns) or in a CSV file (\"csv\", relative\n"
    "to the JSON file). A table without \"at\" stands on y = 0 right of the one before, in the order rebar,\n"
    "profiles, title_block. \"version\" is \"R2000\" (the default) or \"R14\".\n"
    "Title block texts: design_unit_1, design_unit_2, subject, object, address, drawing_title,\n"
    "designer_title, designer_first_name, designer_surname, checker_title, checker_first_name,\n"
    "checker_surname, order_number, phase, date, issue, drawing_number, scale.";

// What the rebar and profiles commands share.
struct CommonOptions
{
    std::string input;
    std::string output;
    std::string at = "0,0";
    std::string scale = "1";
    bool r14 = false;
    bool png = false, pdf = false, svg = false;
};

void AddCommon(CLI::App& command, CommonOptions& options, const char* inputHelp, const char* outputExample)
{
    command.add_option("input", options.input, inputHelp)->required()->type_name("FILE");
    command.add_option("-o,--output", options.output,
                       std::string("the DXF file to write, e.g. -o ") + outputExample +
                           "; an existing file is replaced only when the whole drawing is written")
        ->required()
        ->type_name("FILE");
    command.add_option("--at", options.at, "the table's top-left corner in drawing units, e.g. --at 10,-5.5 (default 0,0)")
        ->type_name("X,Y");
    command.add_option("--scale", options.scale, "the table's scale, e.g. --scale 2 (default 1)")->type_name("S");
    command.add_flag("--r14", options.r14, "write DXF release 14 (AC1014) instead of release 2000 (AC1015), e.g. --r14");
    command.add_flag("--png", options.png,
                     std::string("also render a PNG preview beside the DXF, e.g. --png writes ") + PreviewPath(outputExample));
    command.add_flag("--pdf", options.pdf,
                     std::string("also render a PDF beside the DXF, e.g. --pdf writes ") + PreviewPath(outputExample, ".pdf"));
    command.add_flag("--svg", options.svg,
                     std::string("also render an SVG beside the DXF, e.g. --svg writes ") + PreviewPath(outputExample, ".svg"));
}

Placement ParsePlacement(const CommonOptions& options)
{
    static const NumberRule kCoordinate{"a coordinate in drawing units", false, true, true};
    static const NumberRule kScale{"a scale greater than 0"};
    Placement placement;
    const Location at{"option --at", 0, 0, ""};
    size_t comma = options.at.find(',');
    if (comma == std::string::npos || options.at.find(',', comma + 1) != std::string::npos)
        Fail(at, "expected X,Y with decimal points, such as 10,-5.5, got " + Quoted(options.at));
    placement.x = ParseNumber(options.at.substr(0, comma), false, kCoordinate, at);
    placement.y = ParseNumber(options.at.substr(comma + 1), false, kCoordinate, at);
    placement.scale = ParseNumber(options.scale, false, kScale, Location{"option --scale", 0, 0, ""});
    placement.given = true;
    return placement;
}

// Refuses to write over a file being read, or the preview over the drawing.
void CheckOutput(const std::vector<std::string>& inputs, const std::string& output, const std::vector<const char*>& pictures)
{
    for (const std::string& input : inputs) {
        std::error_code error;
        if (std::filesystem::equivalent(input, output, error))
            throw InputError("the output " + output + " is the input file " + input + "; give another name with -o");
    }
    for (const char* extension : pictures)
        if (PreviewPath(output, extension) == output)
            throw InputError("the preview of " + output + " would replace it; give the output the extension .dxf");
}

// The extensions of the pictures asked for.
std::vector<const char*> Pictures(bool png, bool pdf, bool svg)
{
    std::vector<const char*> pictures;
    if (png)
        pictures.push_back(".png");
    if (pdf)
        pictures.push_back(".pdf");
    if (svg)
        pictures.push_back(".svg");
    return pictures;
}

int Write(const Sheet& sheet, const std::string& output, const std::vector<const char*>& pictures)
{
    CheckOutput(sheet.sources, output, pictures);
    WriteSheet(sheet, output);
    int status = 0;
    for (const char* extension : pictures) {
        std::string why;
        const std::string preview = PreviewPath(output, extension);
        if (RenderPreview(output, preview, &why))
            continue;
        std::cerr << "dxfsheet: " << output << " was written, but not its preview " << preview << ": " << why << "\n";
        status = kExitPreview;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{kDescription, "dxfsheet"};
    app.set_version_flag("--version", "dxfsheet " DXFSHEET_VERSION);
    app.require_subcommand(1);

    CommonOptions rebarOptions;
    std::string concrete, elements = "1";
    CLI::App* rebar = app.add_subcommand("rebar", "the reinforcement schedule from a bar list (CSV)");
    AddCommon(*rebar, rebarOptions,
              "the bar list, a CSV file with the columns diameter (mm), length (cm), count and grade, e.g. bars.csv",
              "wykaz.dxf");
    rebar->add_option("--concrete", concrete, "the concrete class written under the schedule, e.g. --concrete C30/37")
        ->type_name("CLASS");
    rebar->add_option("--elements", elements,
                      "the number of identical elements; above 1 the masses are also given for all of them, "
                      "e.g. --elements 3 (default 1)")
        ->type_name("N");

    CommonOptions profileOptions;
    std::string structureClass;
    CLI::App* profiles = app.add_subcommand("profiles", "the steel-profile schedule from a profile list (CSV)");
    AddCommon(*profiles, profileOptions,
              "the profile list, a CSV file with the columns count, profile, length (mm), unit_weight (kg/m), "
              "material and, if wanted, remarks, e.g. profiles.csv",
              "profile.dxf");
    profiles
        ->add_option("--class", structureClass,
                     "the steel-structure class written under the schedule, e.g. --class EXC2")
        ->type_name("CLASS");

    std::string sheetInput, sheetOutput;
    bool sheetPng = false, sheetPdf = false, sheetSvg = false;
    CLI::App* sheet = app.add_subcommand("sheet", "a whole sheet from a JSON description: the title block and both "
                                                  "schedules, their places and scales, and the version");
    sheet->add_option("input", sheetInput, "the sheet description, a JSON file, e.g. sheet.json")
        ->required()
        ->type_name("FILE");
    sheet->add_option("-o,--output", sheetOutput,
                      "the DXF file to write, e.g. -o sheet.dxf; an existing file is replaced only when the whole "
                      "drawing is written")
        ->required()
        ->type_name("FILE");
    sheet->add_flag("--png", sheetPng, "also render a PNG preview beside the DXF, e.g. --png writes sheet.png");
    sheet->add_flag("--pdf", sheetPdf, "also render a PDF beside the DXF, e.g. --pdf writes sheet.pdf");
    sheet->add_flag("--svg", sheetSvg, "also render an SVG beside the DXF, e.g. --svg writes sheet.svg");

    // Set after the commands are made, which would otherwise take the same footer.
    app.footer(kFooter);
    rebar->footer(kRebarFooter);
    profiles->footer(kProfilesFooter);
    sheet->footer(kSheetFooter);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "dxfsheet: " << e.what() << "\nRun dxfsheet --help for the commands and their options.\n";
        return kExitUsage;
    }

    try {
        if (rebar->parsed()) {
            static const NumberRule kElements{"a whole number of identical elements, 1 or more", true};
            Sheet drawing;
            drawing.sources = {rebarOptions.input};
            drawing.version = rebarOptions.r14 ? 0 : 1;
            RebarSchedule schedule;
            schedule.at = ParsePlacement(rebarOptions);
            const Location elementsOption{"option --elements", 0, 0, ""};
            schedule.elements = static_cast<int>(ParseNumber(elements, false, kElements, elementsOption));
            schedule.concrete = ToCp1250(concrete, {"option --concrete", 0, 0, ""});
            schedule.rows = BarsFromCsv(ReadCsv(rebarOptions.input));
            CheckBarSchedule(schedule.rows);
            drawing.rebar = std::move(schedule);
            return Write(drawing, rebarOptions.output, Pictures(rebarOptions.png, rebarOptions.pdf, rebarOptions.svg));
        }
        if (profiles->parsed()) {
            Sheet drawing;
            drawing.sources = {profileOptions.input};
            drawing.version = profileOptions.r14 ? 0 : 1;
            ProfileSchedule schedule;
            schedule.at = ParsePlacement(profileOptions);
            schedule.structureClass = ToCp1250(structureClass, {"option --class", 0, 0, ""});
            schedule.rows = ProfilesFromCsv(ReadCsv(profileOptions.input));
            drawing.profiles = std::move(schedule);
            return Write(drawing, profileOptions.output,
                         Pictures(profileOptions.png, profileOptions.pdf, profileOptions.svg));
        }
        return Write(ReadSheetJson(sheetInput), sheetOutput, Pictures(sheetPng, sheetPdf, sheetSvg));
    } catch (const std::exception& e) {
        // InputError and OutputError carry the whole message; anything else is said as it is.
        std::cerr << "dxfsheet: " << e.what() << "\n";
        return kExitInput;
    }
}
