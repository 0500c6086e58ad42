// dxfsheet: the reinforcement schedule, the steel-profile schedule and the title block of a drawing
// sheet as a DXF file, from an engineer's own CSV or JSON, without writing C++.
#include "Arguments.h"
#include "Options.h"
#include "Output.h"
#include "Paths.h"
#include "Continuation.h"
#include "Preview.h"
#include "Template.h"

#include <CLI/CLI.hpp>

#include <algorithm>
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
    "from a JSON description. Lists are CSV files (UTF-8, code page 1250 or UTF-16) or spreadsheets (.xlsx,\n"
    ".ods); texts are written in code page 1250.";

const char* const kFooter =
    "\nExamples:\n"
    "  dxfsheet rebar bars.csv -o wykaz.dxf --concrete C30/37 --elements 3\n"
    "  dxfsheet rebar bars.xlsx --sheet Pr\xC4\x99ty -o wykaz.dxf\n"
    "  dxfsheet profiles profiles.csv -o profile.dxf --class EXC2 --png\n"
    "  dxfsheet sheet sheet.json -o sheet.dxf\n"
    "Run dxfsheet COMMAND --help for a sample of each input.\n"
    "\n"
    "On any error nothing is written and the output file stays as it was.\n"
    "Exit codes: 0 written; 1 bad input or output, the message names the file and the line and column, or\n"
    "the cell; 2 bad command line, or a bad option value; 3 the DXF was written but one of its --png, --pdf\n"
    "or --svg previews was not.";

// Some literals are cut in two, as in "\xC5\xBC""ar": a hex escape runs on through every hex digit
// after it, so the letter a would otherwise be read as part of the escape.
const char* const kRebarFooter =
    "\nExample:\n"
    "  dxfsheet rebar bars.csv -o wykaz.dxf --concrete C30/37 --elements 3\n"
    "\n"
    "bars.csv (or bars.xlsx, bars.ods), the columns in any order, their names compared ignoring case and\n"
    "Polish marks:\n"
    "  Nr;\xC5\x9Arednica [mm];D\xC5\x82ugo\xC5\x9B\xC4\x87 [cm];Ilo\xC5\x9B\xC4\x87 [szt];Stal;Masa [kg]\n"
    "  1;12;350;8;B500SP;24,86\n"
    "  2;8;120;20;St0S;9,48\n"
    "Names: diameter (\xC5\x9Brednica, fi, \xC3\x98, d); length (d\xC5\x82ugo\xC5\x9B\xC4\x87, d\xC5\x82., l) in cm; "
    "count (ilo\xC5\x9B\xC4\x87, liczba, szt, n);\n"
    "grade (gatunek, gatunek stali, klasa stali, stal). Checked against the schedule, if given: position (Nr,\n"
    "Lp., Poz.), mass (masa, ci\xC4\x99\xC5\xBC""ar) in kg, unit mass (masa jednostkowa) in kg/m, total length "
    "(d\xC5\x82ugo\xC5\x9B\xC4\x87\n"
    "ca\xC5\x82kowita) in m. Other columns are left out with a warning. A unit in [] or () may follow a name.\n"
    "Separated by ; the file may use decimal commas.";

// The schedule's limits and smooth grades, as its plan has them.
std::string RebarRules()
{
    using Plan = CDXFReinforcementPlan;
    // The numbers and names are asked of the schedule's own classes, so the help text follows them
    // when a limit or a grade changes.
    const int most = CDXFReinforcementRows::kMaxGrades;
    std::string smooth;
    const std::vector<CString>& grades = Plan::SmoothGrades();
    // Joins the grades as a sentence does: the first gets nothing before it, the last " and ",
    // those between ", ". Three grades A, B and C come out as "A, B and C". The last is tested
    // only after the first, so a single grade stands alone.
    for (size_t i = 0; i < grades.size(); ++i)
        smooth += (i == 0 ? "" : i + 1 == grades.size() ? " and " : ", ") + std::string(grades[i].GetString());
    // Begins with a space because Run sets it straight after the last sentence of kRebarFooter.
    return " A schedule holds " + std::to_string(most) + " steel grades, with " +
           std::to_string(Plan::ColumnsPerGrade(1)) + " diameter columns\neach (" + std::to_string(Plan::ColumnsPerGrade(most)) +
           " each when it holds " + std::to_string(most) + "), more for a grade of more diameters; " + smooth +
           " are drawn\nas smooth steel.";
}

const char* const kProfilesFooter =
    "\nExample:\n"
    "  dxfsheet profiles profiles.csv -o profile.dxf --class EXC2 --png\n"
    "\n"
    "profiles.csv, the columns in any order, their names compared ignoring case and Polish marks:\n"
    "  count;profile;length [mm];unit_weight [kg/m];material;remarks\n"
    "  4;HEB 200;3500;61,3;S235JR;s\xC5\x82upy\n"
    "Names: count or ilo\xC5\x9B\xC4\x87; profile or profil; length or d\xC5\x82ugo\xC5\x9B\xC4\x87 in mm; "
    "unit_weight, ci\xC4\x99\xC5\xBC""ar or masa in kg/m;\n"
    "material or materia\xC5\x82; remarks or uwagi, which may be left out. Checked, if given: position (Nr, Poz.),\n"
    "running metres (suma, mb) in m, total weight (ci\xC4\x99\xC5\xBC""ar og\xC3\xB3lny, masa [kg]) in kg.";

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
    "                                \"scale\": \"1:50\"}},\n"
    "   \"template\": \"office.dxf\"}\n"
    "Rows are given inline (\"rows\", with the names of the CSV columns) or in a CSV file (\"csv\", relative\n"
    "to the JSON file). A table without \"at\" stands on y = 0 right of the one before, in the order rebar,\n"
    "profiles, title_block. \"version\" is \"R2000\" (the default) or \"R14\". \"template\" (relative to the\n"
    "JSON file) puts the tables on the office's own sheet, its title block filled with title_block's texts\n"
    "(--template).\n";

// The title block's texts, as the library's table names them, and the rule of the office's sheet.
std::string TitleTexts()
{
    std::string text = "Title block texts (title_block.fields, --field, and a template's tags and {{placeholders}},\n"
                       "where their Polish names match as well):";
    // The width already used on the text's last line: what follows the last line break, here 40
    // characters. The loop goes on from there, so the first names fill up that line.
    size_t column = text.size() - text.rfind('\n') - 1;
    const DXFTitleField* fields = DXFTitleFields();
    for (int i = 0; i < kDXFTitleFieldCount; ++i) {
        const std::string word = std::string(fields[i].key) + (i + 1 == kDXFTitleFieldCount ? "." : ",");
        // The 1 is the space before the word. After the opening 40 characters a word of 63 still
        // fits, 40 + 1 + 63 being 104, and one of 64 starts a new line. A word is never split, and
        // the comma or full stop counts as part of it.
        if (column + 1 + word.size() > 104) {
            text += "\n" + word;
            column = word.size();
        } else {
            text += " " + word;
            column += 1 + word.size();
        }
    }
    return text;
}

const char* const kTemplateRule =
    "\nWith --template office.dxf the tables stand on the office's own sheet: its model space (frame and\n"
    "title block) is drawn around them, the title block filled by tag or {{placeholder}} from the title\n"
    "block's texts (the scale, unless given, is the one chosen), and the sheet's own title block is not\n"
    "drawn. The tables go into the template's drawing area: the box of what it draws on a layer named\n"
    "OBSZAR, else the largest rectangle inside its outer closed polyline (the box of all it draws, without\n"
    "one) that none of its lines, curves, texts and fills enters. They stand 5 mm of paper inside it, at\n"
    "its top left, at the largest standard scale (2:1, 1:1, 1:2, 1:5, ...) at which they fit, up to 1:1 or\n"
    "the scale at which the schedule's texts are 1.8 mm high; schedules that do not fit whole at that\n"
    "scale are continued over more sheets of the template, side by side, as with --paper.\n"
    "The template is taken to be drawn in millimetres unless its $INSUNITS says otherwise.";

// What the rebar and profiles commands share.
struct CommonOptions
{
    // The place and the scale are kept as the text that was typed and passed on so in the
    // CommandRequest; this program's own code does not turn them into numbers. The initial values
    // are what a command gets when the option is not given.
    std::string input;
    std::string output;
    std::string at = "0,0";
    std::string scale = "1";
    std::string sheet;
    std::string encoding;
    bool r14 = false;
    bool png = false, pdf = false, svg = false;
    bool strict = false;
    PictureOptions pictures;
    std::string templatePath;
    std::vector<std::string> fields;
};

void AddTemplateOption(CLI::App& command, std::string& templatePath)
{
    command.add_option("--template", templatePath,
                       "the office's own sheet, a DXF file whose frame and title block the tables are drawn on, "
                       "inside its drawing area (see below), e.g. --template office.dxf")
        ->type_name("FILE");
}

// The options the three commands have in common. The parser keeps references to the variables
// given here and fills them when app.parse runs, so they must live at least until then; Run holds
// them as locals for that reason. A new option also needs its name in kCommandOptions, or
// CheckNames refuses it before the parser sees it.
void AddOutputOptions(CLI::App& command, std::string& output, bool& png, bool& pdf, bool& svg, bool& strict,
                      std::string& encoding, PictureOptions& pictures, const char* outputExample)
{
    // A missing output or input ends in a CLI::RequiredError, which Run answers with an example of
    // the whole command.
    command.add_option("-o,--output", output,
                       std::string("the DXF file to write, e.g. -o ") + outputExample +
                           " (.dxf is added to a name without it); an existing file is replaced only when the whole "
                           "drawing is written")
        ->required()
        ->type_name("FILE");
    command.add_flag("--png", png,
                     std::string("also render a PNG preview beside the DXF, e.g. --png writes ") + PreviewPath(outputExample));
    command.add_flag("--pdf", pdf,
                     std::string("also render a PDF beside the DXF, e.g. --pdf writes ") + PreviewPath(outputExample, ".pdf"));
    command.add_flag("--svg", svg,
                     std::string("also render an SVG beside the DXF, e.g. --svg writes ") + PreviewPath(outputExample, ".svg"));
    command.add_option("--paper", pictures.paper,
                       "the paper of the pictures: auto (the smallest A sheet that holds the tables at the largest "
                       "standard scale), drawing (their own size), or A4 to A0, e.g. --paper A3 (default auto); on A4 "
                       "to A0 a reinforcement schedule too long for the sheet at a scale that keeps its texts 1.8 mm "
                       "high is continued over sheets: the PDF has a page for each, a PNG or SVG is a file for each "
                       "(wykaz-1.png, wykaz-2.png ...)")
        ->type_name("PAPER");
    command.add_option("--picture-scale", pictures.scale,
                       "the scale of the pictures, the tables being drawn in cm, e.g. --picture-scale 1:2 (default: "
                       "the largest of 1:1, 1:2, 1:5, 1:10, ... that fits)")
        ->type_name("SCALE");
    command.add_flag("--strict", strict, "make every warning an error, so that nothing is written, e.g. --strict");
    command.add_option("--encoding", encoding,
                       "the encoding of a CSV file, utf-8 or cp1250, e.g. --encoding cp1250 (default: UTF-8 when the "
                       "file is valid UTF-8, else cp1250; UTF-16 is known by its byte order mark)")
        ->type_name("NAME");
}

// What rebar and profiles take beyond the output options. The sheet command calls AddOutputOptions
// and AddTemplateOption itself, and so has no --sheet, --at, --scale, --r14 or --field.
void AddCommon(CLI::App& command, CommonOptions& options, const char* inputHelp, const char* outputExample)
{
    command.add_option("input", options.input, inputHelp)->required()->type_name("FILE");
    AddOutputOptions(command, options.output, options.png, options.pdf, options.svg, options.strict, options.encoding,
                     options.pictures, outputExample);
    command.add_option("--sheet", options.sheet,
                       "the sheet of a .xlsx or .ods file to read, e.g. --sheet Pr\xC4\x99ty (default: the first)")
        ->type_name("NAME");
    command.add_option("--at", options.at, "the table's top-left corner in drawing units, e.g. --at 10,-5.5 (default 0,0)")
        ->type_name("X,Y");
    command.add_option("--scale", options.scale, "the table's scale, e.g. --scale 2 (default 1)")->type_name("S");
    command.add_flag("--r14", options.r14, "write DXF release 14 (AC1014) instead of release 2000 (AC1015), e.g. --r14");
    AddTemplateOption(command, options.templatePath);
    command.add_option("--field", options.fields,
                       "a text of the title block, NAME=TEXT, once for each, e.g. --field drawing_number=K-01 "
                       "--field \"subject=Hala magazynowa\"; with it the title block is drawn beside the table, or "
                       "the template's is filled")
        ->type_name("NAME=TEXT");
}

// A name without .dxf gets it, so that "-o wykaz" writes wykaz.dxf.
std::string DxfName(const std::string& output)
{
    // Only the last extension counts, and its case does not: "wykaz" becomes "wykaz.dxf",
    // "WYKAZ.DXF" stays as it is, and "wykaz.v2" becomes "wykaz.v2.dxf" instead of losing its
    // ending.
    std::string extension = Utf8Of(PathOf(output).extension());
    // The character is taken as unsigned because std::tolower is undefined for the negative values
    // that bytes of a UTF-8 name can have as plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".dxf" ? output : output + ".dxf";
}

// Refuses to write over a file being read, whichever output it would be.
void CheckOutputs(const std::vector<std::string>& inputs, const std::vector<std::string>& outputs)
{
    // Each output is held against each input, since a picture's name can meet an input as well as
    // the drawing's can. This has to run before the first file is written.
    for (const std::string& output : outputs)
        for (const std::string& input : inputs) {
            std::error_code error;
            // Compares the files themselves and not their names, so another spelling of the path
            // or a link to the same file is caught too. For an output that does not exist yet the
            // call reports an error through the code and returns false, which lets it pass without
            // an exception.
            if (std::filesystem::equivalent(PathOf(input), PathOf(output), error))
                throw InputError(MakeMessage(MessageId::OutputIsInput, Severity::Error, Location(), {output, input}));
        }
}

// Gives "no bars" for 0, "1 bar" for 1 and "4 bars" for 4. Both forms are passed in full, so
// nothing is derived from the singular.
std::string Counted(size_t n, const char* one, const char* many)
{
    return n == 0 ? std::string("no ") + many : std::to_string(n) + " " + (n == 1 ? one : many);
}

// What a sheet holds, for the line that says what was written.
std::string Contents(const Sheet& sheet, Language language)
{
    // Each part of the sheet adds one phrase to a list, and the phrases are joined at the end, so
    // that commas and the final "and" come out right whichever parts are there.
    const bool pl = language == Language::Polish;
    std::vector<std::string> parts;
    if (sheet.rebar) {
        // Bars are counted over the schedule's own list and the lists of its elements together.
        // With 4 bars of its own and two elements of 3 bars each the phrase is "10 bars in 2
        // elements".
        size_t bars = sheet.rebar->bars.Rows().size();
        for (const RebarElement& element : sheet.rebar->parts)
            bars += element.bars.Rows().size();
        // Polish needs three forms of the noun, for one, for a few and for many, where English
        // manages with two; hence the separate counting function.
        parts.push_back(pl ? PolishCounted(bars, "pr\xC4\x99t", "pr\xC4\x99ty", "pr\xC4\x99t\xC3\xB3w") : Counted(bars, "bar", "bars"));
        const size_t elements = sheet.rebar->parts.size();
        if (elements > 0)
            parts.back() += pl ? " w " + std::to_string(elements) + (elements == 1 ? " elemencie" : " elementach")
                               : " in " + Counted(elements, "element", "elements");
    }
    if (sheet.profiles) {
        const size_t rows = sheet.profiles->rows.Rows().size();
        parts.push_back(pl ? PolishCounted(rows, "wiersz profili", "wiersze profili", "wierszy profili")
                           : Counted(rows, "profile row", "profile rows"));
    }
    // The template comes before the title block: on the office's own sheet the sheet's title block
    // is not drawn, so only one of the two is named.
    if (sheet.sheetTemplate)
        parts.push_back((pl ? "arkusz szablonu " : "the sheet of ") + sheet.sheetTemplate->path);
    else if (sheet.title)
        parts.push_back(pl ? "tabela g\xC5\x82\xC3\xB3wna" : "the title block");
    std::string text;
    // The same joining as in RebarRules: two phrases are joined by "and" alone, three by a comma
    // and then "and".
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? (pl ? " i " : " and ") : ", ") + parts[i];
    return text;
}

// " (sheet Pręty: ...)": what was worth saying of the inputs, such as the sheet that was taken.
std::string Notes(const std::vector<Message>& notes, Language language)
{
    // The bracket is opened by the first note and closed only if there was one. Two notes a and b
    // give " (a; b)" with its leading space, and no notes give an empty text, so Summary can
    // append the result without a test.
    std::string text;
    for (const Message& note : notes)
        text += (text.empty() ? " (" : "; ") + note.Body(language);
    return text.empty() ? text : text + ")";
}

// The line that says what was written: "dxfsheet: wrote out.dxf: 4 bars read from bars.csv; 2 warnings".
std::string Summary(const Sheet& sheet, const std::string& written, size_t warnings, Language language)
{
    // The sheet must name at least one source: the first is printed by name, and with none the
    // unsigned subtraction would wrap round to a huge number. Three sources read as the first
    // one's name "and 2 lists".
    const size_t others = sheet.sources.size() - 1;
    if (language == Language::Polish)
        return "dxfsheet: zapisano " + written + ": " + Contents(sheet, language) + " z " + sheet.sources.front() +
               (others > 0 ? " i " + std::to_string(others) + (others == 1 ? " innej listy" : " innych list") : "") +
               Notes(sheet.notes, language) + "; " + CountedWarnings(warnings, language);
    return "dxfsheet: wrote " + written + ": " + Contents(sheet, language) + " read from " + sheet.sources.front() +
           (others > 0 ? " and " + Counted(others, "list", "lists") : "") + Notes(sheet.notes, language) + "; " +
           Counted(warnings, "warning", "warnings");
}

// The extensions of the pictures asked for.
std::vector<const char*> Pictures(bool png, bool pdf, bool svg)
{
    // The order here, and not the order on the command line, is the order in which Write draws the
    // pictures and names them in its summary.
    std::vector<const char*> pictures;
    if (png)
        pictures.push_back(".png");
    if (pdf)
        pictures.push_back(".pdf");
    if (svg)
        pictures.push_back(".svg");
    return pictures;
}

// Writes the drawing, then its pictures, then reports. The names are settled and checked first, so
// that a clash with an input is found while nothing has been written. The pictures are made from
// the finished DXF, so a picture that fails cannot undo the drawing: it only changes the exit
// code. Errors in writing the drawing itself leave as exceptions, for Run to turn into messages.
// The picture options are taken by value because the scale may be filled in below.
int Write(const Sheet& sheet, const SheetLayout& layout, const std::string& requested, const std::vector<const char*>& pictures,
          PictureOptions pictureOptions, Warnings& warnings, Language language)
{
    const std::string output = DxfName(requested);
    std::vector<std::string> outputs = {output};
    for (const char* extension : pictures)
        outputs.push_back(PreviewPath(output, extension));
    // Two lists with different jobs: outputs has one entry for each kind of picture, as it is
    // handed to the renderer, while files has the names that really reach the disk, as one picture
    // over three sheets can be three files. The check needs the second list.
    std::vector<std::string> files = {output};
    // Starts at 1 because entry 0 is the DXF itself, which files already holds. The rendering loop
    // below does the same.
    for (size_t i = 1; i < outputs.size(); ++i) {
        const std::vector<std::string> of = PictureFiles(outputs[i], pictureOptions);
        files.insert(files.end(), of.begin(), of.end());
    }
    // Last step before anything is written; a clash throws an InputError here.
    CheckOutputs(sheet.sources, files);
    TemplatePlacement placed;
    // Besides writing, this may add warnings and fills in placed, which is why the picture scale
    // and the printing of the warnings come after it.
    WriteSheet(sheet, output, layout, nullptr, &warnings, &placed);
    // The office's sheet is pictured at its scale (a continued schedule's pages are its frames already).
    if (placed.paperPerTrue > 0 && pictureOptions.scale.empty())
        pictureOptions.scale = ScaleText(placed.paperPerTrue);
    // In the Polish text the letter e is written \x65: put plainly after \xBC it would be taken
    // for another hex digit of that escape. The texts further down do the same.
    for (const Message& warning : warnings.Messages())
        std::cerr << (language == Language::Polish ? "dxfsheet: ostrze\xC5\xBC\x65nie: " : "dxfsheet: warning: ")
                  << warning.Text(language) << "\n";
    std::vector<std::string> made;
    std::vector<Message> failed;
    size_t pictureWarnings = 0;
    // A failed picture is only noted, so the remaining ones are still tried. With --png and --pdf,
    // a PNG that cannot be drawn does not cost the PDF.
    for (size_t i = 1; i < outputs.size(); ++i) {
        Message why;
        double unitsPerMm = 0;
        std::vector<Message> notes;
        // The input is the DXF just written, not the sheet in memory. On success unitsPerMm and
        // the notes are filled; on failure why holds the reason, which goes into the message
        // below.
        if (RenderPreview(output, outputs[i], pictureOptions, &why, &unitsPerMm, nullptr, nullptr, &notes)) {
            for (const Message& note : notes)
                std::cerr << (language == Language::Polish ? "dxfsheet: ostrze\xC5\xBC\x65nie: " : "dxfsheet: warning: ")
                          << note.Text(language) << "\n";
            // Counted apart from the drawing's own warnings, which are in warnings; Summary gets
            // the sum of both.
            pictureWarnings += notes.size();
            // A picture of a file for each sheet is named by its first and last.
            const std::vector<std::string> each = PictureFiles(outputs[i], pictureOptions);
            // Three files are named as "wykaz-1.png to wykaz-3.png", a single one by its plain
            // name. These are the names of the files and not the one passed to the renderer, which
            // may not exist when sheets are continued.
            made.push_back(each.size() == 1 ? each.front()
                                            : each.front() + (language == Language::Polish ? " do " : " to ") + each.back());
            // This can be judged only now, since the size of the texts on paper depends on the
            // scale the picture came out at, which the renderer has just reported.
            std::optional<Message> said = SmallTextWarning(sheet, unitsPerMm);
            if (said) {
                // The warning is about this picture and not about an input, so its place is set to
                // the picture's file.
                said->place = Location(outputs[i]);
                std::cerr << (language == Language::Polish ? "dxfsheet: ostrze\xC5\xBC\x65nie: " : "dxfsheet: warning: ")
                          << said->Text(language) << "\n";
                ++pictureWarnings;
            }
        } else {
            // The reason goes in with both its wordings, because the language is chosen only when
            // the message is turned into text at the end.
            failed.push_back(MakeMessage(MessageId::PreviewFailed, Severity::Error, Location(),
                                         {output, outputs[i], Argument(why.Body(Language::English), why.Body(Language::Polish))}));
        }
    }
    std::string written = output;
    // The last picture is recognised by its address, which works because picture is a reference
    // into made; a copy would never match and "and" would be lost. A PNG and a PDF give "out.dxf,
    // out.png and out.pdf", and one picture gives "out.dxf and out.png".
    for (const std::string& picture : made)
        written += (&picture == &made.back() ? (language == Language::Polish ? " i " : " and ") : ", ") + picture;
    // The summary is the only line here that goes to standard output; warnings and failures go to
    // standard error, so a script can read the two apart.
    std::cout << Summary(sheet, written, warnings.Messages().size() + pictureWarnings, language) << "\n";
    for (const Message& failure : failed)
        std::cerr << "dxfsheet: " << failure.Text(language) << "\n";
    // The drawing is on disk in either case. The separate code lets a caller tell a missing
    // picture from a drawing that was not written.
    return failed.empty() ? 0 : kExitPreview;
}

// The options each command takes, for the suggestion made for a mistyped one.
struct CommandOptions
{
    const char* command;
    std::vector<std::string> options;
};
// CheckNames refuses any option not listed here, so this table has to be kept in step with the
// options Run adds to each command. The short forms -o and -h are let through there by name.
// --lang is absent because TakeLanguage has removed it by then.
const CommandOptions kCommandOptions[] = {
    {"rebar", {"--output", "--png", "--pdf", "--svg", "--paper", "--picture-scale", "--strict", "--encoding", "--sheet", "--at", "--scale", "--r14", "--concrete",
               "--elements", "--total", "--table-unit-masses", "--template", "--field", "--help"}},
    {"profiles", {"--output", "--png", "--pdf", "--svg", "--paper", "--picture-scale", "--strict", "--encoding", "--sheet", "--at",
                  "--scale", "--r14", "--class", "--number", "--template", "--field", "--help"}},
    {"sheet", {"--output", "--png", "--pdf", "--svg", "--paper", "--picture-scale", "--strict", "--encoding", "--template",
               "--help"}},
};

// The number of single-character insertions, deletions and replacements that turn a into b. Two
// swapped letters cost 2, as in "--pgn" for "--png". Bytes are compared, so a Polish letter counts
// as two.
size_t EditDistance(const std::string& a, const std::string& b)
{
    // One row of the usual table is enough: before round i, row[j] is the distance from the first
    // i - 1 characters of a to the first j of b. The start, with nothing of a, costs j insertions.
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // Overwriting the row loses the value up and to the left of the cell being worked out, so
        // it is carried in diagonal; above saves the old row[j] for the next column before it is
        // replaced.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // The three choices are dropping a character of a, adding one of b, or pairing the
            // two, which is free when they are equal.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The closest of the names, when it is close enough to be what was meant.
std::string Closest(const std::string& typed, const std::vector<std::string>& names)
{
    std::string best;
    // With 3 as the starting limit a name must be at most 2 edits away. At exactly 3 it is taken
    // only if nothing has been found yet and the typed text is its beginning: "--concr" lacks
    // three letters of "--concrete" and still leads to it. Among equally close names the first in
    // the list stays. An empty result means no suggestion, and the callers choose their message by
    // that.
    size_t bestDistance = 3;
    for (const std::string& name : names) {
        const size_t distance = EditDistance(typed, name);
        if (distance < bestDistance || (distance == bestDistance && best.empty() && name.rfind(typed, 0) == 0)) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

// Joins names with commas and and_ before the last, which the Polish texts replace by " i ".
std::string Listed(const std::vector<std::string>& names, const char* and_ = " and ")
{
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? and_ : ", ") + names[i];
    return text;
}

// A usage message of the catalogue.
[[noreturn]] void Usage(MessageId id, std::vector<Argument> arguments)
{
    // Run catches this, adds the pointer to the help and ends with the exit code for a bad command
    // line.
    throw UsageError(MakeMessage(id, Severity::Error, Location(), std::move(arguments)));
}

// The parser's own refusals as messages of the catalogue: their option and values come from the parser and
// the command line, never from its text.
Message ParserRefusal(const CLI::App& app, const CLI::ParseError& e, int argc, char** argv)
{
    // Works out from the command line what the parser objected to, for two kinds of refusal:
    // arguments left over, and an option with too few or too many values. What neither branch can
    // explain falls through to the last line, which passes on the parser's own wording.
    const auto said = [](MessageId id, std::vector<Argument> arguments) {
        return MakeMessage(id, Severity::Error, Location(), std::move(arguments));
    };
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        // The parser names the extras last first.
        const std::vector<std::string> extras = app.remaining(true);
        std::string listed;
        // Read from the back to bring the extras into the order in which they were typed.
        for (auto it = extras.rbegin(); it != extras.rend(); ++it)
            listed += (listed.empty() ? "" : " ") + *it;
        if (!extras.empty())
            return said(extras.size() > 1 ? MessageId::ExtraArguments : MessageId::ExtraArgument, {listed});
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        // The exception does not say which option it is about in a form used here, so the options
        // of the command that was given are gone through until one fits.
        for (const CLI::App* command : app.get_subcommands())
            for (const CLI::Option* option : command->get_options()) {
                // Positional arguments have no name to look for, and flags, which expect no value,
                // can have neither fault.
                if (option->get_positional() || option->get_items_expected_max() == 0)
                    continue;
                // A value may follow as its own argument or after an equals sign, so both "--scale
                // 2" and "--scale=2" must count as one giving of the option.
                const std::string equals = option->get_name() + "=";
                size_t given = 0;
                bool last = false;
                // Starts at 2 to pass over the program's name and the command.
                for (int i = 2; i < argc; ++i)
                    if (option->check_name(argv[i]) || std::string(argv[i]).rfind(equals, 0) == 0) {
                        ++given;
                        // Worked out anew at each finding, so in the end it tells whether the
                        // option's last occurrence is also the last argument. In "rebar bars.csv
                        // -o" nothing follows the -o, and the message says that --output needs a
                        // FILE. The form with an equals sign never sets it.
                        last = i + 1 == argc && option->check_name(argv[i]);
                    }
                if (last)
                    return said(MessageId::OptionNeedsValue, {option->get_name(), option->get_type_name()});
                // Reached when a value is not simply missing at the end: "--scale 1 --scale 2"
                // gives 2 against the 1 expected.
                if (given > static_cast<size_t>(option->get_items_expected_max()))
                    return said(MessageId::OptionGivenTwice, {option->get_name(), std::to_string(given)});
            }
    }
    return said(MessageId::ParserRefused, {e.what()});
}

// Names an unknown command and a mistyped option with what was meant, before the parser's general words.
void CheckNames(int argc, char** argv)
{
    std::vector<std::string> commands;
    for (const CommandOptions& c : kCommandOptions)
        commands.push_back(c.command);
    // Both languages are prepared, as the language of the message is chosen only when it is
    // printed.
    const std::string listed = Listed(commands), listedPl = Listed(commands, " i ");
    // Without this test argv[1] below would be the null that ends the array, from which no string
    // can be made.
    if (argc < 2)
        Usage(MessageId::NoCommand, {Argument(listed, listedPl)});
    const std::string command = argv[1];
    if (command[0] == '-') {
        const std::vector<std::string> top = {"--help", "--version"};
        // Help and version asked for without a command are left to the parser; any other option in
        // the command's place is refused here.
        if (command == "-h" || std::find(top.begin(), top.end(), command) != top.end())
            return;
        const std::string meant = Closest(command, top);
        // When no name is close, meant is empty and the first message is used, which has no
        // suggestion; the other pairs of messages below are chosen in the same way.
        Usage(meant.empty() ? MessageId::UnknownTopOption : MessageId::UnknownTopOptionMeant,
              {command, Argument(listed, listedPl), meant});
    }
    const CommandOptions* known = nullptr;
    for (const CommandOptions& c : kCommandOptions)
        if (command == c.command)
            known = &c;
    if (!known) {
        const std::string meant = Closest(command, commands);
        Usage(meant.empty() ? MessageId::UnknownCommand : MessageId::UnknownCommandMeant,
              {Quoted(command), Argument(listed, listedPl), meant});
    }
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        // Everything after "--" is a plain argument even if it begins with a dash, so the checking
        // stops.
        if (arg == "--")
            return;
        // An argument that is only "-" has no name to check. "-5.5" and "-.5" are taken as values,
        // so "--at -5.5,0" passes.
        if (arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.')
            continue;  // a value, a negative number among them
        // Cuts off a value given with an equals sign: "--scale=2" is looked up as "--scale".
        // Without one, find returns npos and the whole argument stays.
        arg = arg.substr(0, arg.find('='));
        if (arg == "-o" || arg == "-h" ||
            std::find(known->options.begin(), known->options.end(), arg) != known->options.end())
            continue;
        const std::string meant = Closest(arg, known->options);
        if (meant.empty())
            Usage(MessageId::UnknownOptionFor, {arg, command, Argument(Listed(known->options), Listed(known->options, " i "))});
        Usage(MessageId::UnknownOptionForMeant, {arg, command, meant});
    }
}

}  // namespace

// Takes "--lang pl|en" (or "--lang=pl") out of the arguments, wherever it stands; the locale's language
// without it.
Language TakeLanguage(int& argc, char** argv)
{
    // Starts from the locale and is overwritten by each --lang found, so the last one counts. A
    // value that is not a language throws before argc is changed, and Run then still has the
    // locale's language for the message.
    Language language = LanguageOfLocale();
    // The arguments that stay are moved down in place. kept never passes i, so no argument is
    // overwritten before it has been read. From "dxfsheet --lang pl rebar" the entries 0 and 3
    // remain, as 0 and 1, and argc goes from 4 to 2.
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string value;
        // A --lang at the very end has no value to take; it falls through to the last branch and
        // stays among the arguments, where CheckNames meets it as an unknown name.
        if (arg == "--lang" && i + 1 < argc)
            value = argv[++i];
        else if (arg.rfind("--lang=", 0) == 0)
            value = arg.substr(7);
        else {
            argv[kept++] = argv[i];
            continue;
        }
        if (!LanguageOf(value, language))
            Usage(MessageId::LangExpected, {Argument::Control("lang"), Quoted(value)});
    }
    argc = kept;
    // Keeps the array ended by a null as callers expect of argv. The array must have one entry
    // beyond argc for the case that nothing was removed; main provides it.
    argv[argc] = nullptr;
    return language;
}

// Declares the commands, reads the command line and carries out the one command given. Mistakes in
// the command line are dealt with in the first try block and in the check of the picture options,
// before any list is opened; the second block builds, lays out and writes the sheet. All variables
// bound to options are locals here, so they outlive the parsing. The result is the program's exit
// code.
int Run(int argc, char** argv)
{
    CLI::App app{kDescription, "dxfsheet"};
    // The two literals are joined by the compiler, so DXFSHEET_VERSION has to be defined as a
    // string literal.
    app.set_version_flag("--version", "dxfsheet " DXFSHEET_VERSION);
    // Exactly one command: the code below asks only for rebar and profiles and takes sheet as what
    // is left.
    app.require_subcommand(1);

    CommonOptions rebarOptions;
    // Kept as text like the place and the scale, and handed on in the request, so the initial "1"
    // is a string too.
    std::string concrete, elements = "1";
    CLI::App* rebar = app.add_subcommand("rebar", "the reinforcement schedule from a bar list (CSV, .xlsx or .ods)");
    AddCommon(*rebar, rebarOptions,
              "the bar list, a CSV, .xlsx or .ods file with the columns diameter (mm), length (cm), count and grade, "
              "e.g. bars.csv",
              "wykaz.dxf");
    rebar->add_option("--concrete", concrete, "the concrete class written under the schedule, e.g. --concrete C30/37")
        ->type_name("CLASS");
    rebar->add_option("--elements", elements,
                      "the number of identical elements; above 1 the masses are also given for all of them, "
                      "e.g. --elements 3 (default 1)")
        ->type_name("N");
    bool total = false;
    rebar->add_flag("--total", total,
                    "a row under the schedule with the mass of every grade together, \"MASA CA\xC5\x81KOWITA [kg]\", "
                    "e.g. --total");
    bool tableUnitMasses = false;
    rebar->add_flag("--table-unit-masses", tableUnitMasses,
                    "the two-decimal unit masses of the printed tables (1.58, 2.00, 2.47 ... kg/m), with which the "
                    "printed column masses add up to the printed total, e.g. --table-unit-masses");

    CommonOptions profileOptions;
    std::string structureClass, number;
    CLI::App* profiles =
        app.add_subcommand("profiles", "the steel-profile schedule from a profile list (CSV, .xlsx or .ods)");
    AddCommon(*profiles, profileOptions,
              "the profile list, a CSV, .xlsx or .ods file with the columns count, profile, length (mm), unit_weight "
              "(kg/m), material and, if wanted, remarks, e.g. profiles.csv",
              "profile.dxf");
    profiles
        ->add_option("--class", structureClass,
                     "the steel-structure class written under the schedule, e.g. --class EXC2")
        ->type_name("CLASS");
    profiles->add_option("--number", number, "the schedule's number, after its title, e.g. --number 3")
        ->type_name("NUMBER");

    std::string sheetInput, sheetOutput, sheetEncoding;
    bool sheetPng = false, sheetPdf = false, sheetSvg = false, sheetStrict = false;
    CLI::App* sheet = app.add_subcommand("sheet", "a whole sheet from a JSON description: the title block and both "
                                                  "schedules, their places and scales, and the version");
    sheet->add_option("input", sheetInput, "the sheet description, a JSON file, e.g. sheet.json")
        ->required()
        ->type_name("FILE");
    PictureOptions sheetPictures;
    AddOutputOptions(*sheet, sheetOutput, sheetPng, sheetPdf, sheetSvg, sheetStrict, sheetEncoding, sheetPictures,
                     "sheet.dxf");
    std::string sheetTemplate;
    AddTemplateOption(*sheet, sheetTemplate);

    // Set after the commands are made, which would otherwise take the same footer.
    app.footer(kFooter);
    // The pieces differ in their line breaks: kSheetFooter ends with one and the other two do not,
    // so only these get one before the title texts. kTemplateRule brings its own at the start.
    rebar->footer(kRebarFooter + RebarRules() + "\n" + TitleTexts() + kTemplateRule);
    profiles->footer(std::string(kProfilesFooter) + "\n" + TitleTexts() + kTemplateRule);
    sheet->footer(kSheetFooter + TitleTexts() + kTemplateRule);

    // Declared outside the try block because the handlers below need it, also when reading --lang
    // is what failed.
    Language language = LanguageOfLocale();
    // Said after a usage message, in the language of the rest (known once --lang is read).
    std::string kHint = "\n" + MakeMessage(MessageId::SeeHelp, Severity::Error, Location()).Body(language) + "\n";
    try {
        // The order matters. --lang has to go first, since it may stand before the command, where
        // CheckNames expects argv[1] to be the command itself. CheckNames comes before the parser
        // so that a mistyped name gets its suggestion.
        language = TakeLanguage(argc, argv);
        kHint = "\n" + MakeMessage(MessageId::SeeHelp, Severity::Error, Location()).Body(language) + "\n";
        CheckNames(argc, argv);
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version reach this point as exceptions although nothing is wrong; exit prints
        // the text and returns 0. They and RequiredError are kinds of ParseError, so they must be
        // caught before it.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::RequiredError&) {
        // Only the input and the output are required.
        const std::string command = argc > 1 ? argv[1] : "rebar";
        // The example fits the command that was typed, so the user sees a line that can be copied
        // with the names changed.
        const char* example = command == "sheet" ? " sheet.json -o sheet.dxf" : command == "profiles" ? " profiles.csv -o profile.dxf" : " bars.csv -o wykaz.dxf";
        const Message said = MakeMessage(MessageId::NeedsInputAndOutput, Severity::Error, Location(), {command, example});
        std::cerr << "dxfsheet: " << said.Text(language) << kHint;
        return kExitUsage;
    } catch (const CLI::ParseError& e) {
        // Gets argc and argv as TakeLanguage left them, so --lang and its value are not counted
        // among the arguments.
        std::cerr << "dxfsheet: " << ParserRefusal(app, e, argc, argv).Text(language) << kHint;
        return kExitUsage;
    } catch (const UsageError& e) {
        std::cerr << "dxfsheet: " << e.Said().Text(language) << kHint;
        return kExitUsage;
    }

    {
        // Each command has its own set of picture options, and only the set of the command given
        // has been filled. They are checked here so that a wrong paper or scale is refused before
        // any input is read.
        const PictureOptions& pictures = rebar->parsed()      ? rebarOptions.pictures
                                         : profiles->parsed() ? profileOptions.pictures
                                                              : sheetPictures;
        Message why;
        if (!CheckPictureOptions(pictures, &why)) {
            std::cerr << "dxfsheet: " << why.Text(language) << kHint;
            return kExitUsage;
        }
    }
    try {
        if (rebar->parsed() || profiles->parsed()) {
            // The two commands share one path from here on. Options that only the other command
            // has, such as --class for rebar, are still at their initial values and are passed on
            // as such.
            const CommonOptions& common = rebar->parsed() ? rebarOptions : profileOptions;
            CommandRequest request;
            request.kind = rebar->parsed() ? "rebar" : "profiles";
            request.input = common.input;
            request.sheet = common.sheet;
            request.encoding = common.encoding;
            request.at = common.at;
            request.scale = common.scale;
            request.r14 = common.r14;
            request.strict = common.strict;
            request.concrete = concrete;
            request.elements = elements;
            request.total = total;
            request.tableUnitMasses = tableUnitMasses;
            request.structureClass = structureClass;
            request.number = number;
            request.templatePath = common.templatePath;
            request.fields = common.fields;
            Warnings warnings(common.strict);
            Sheet drawing = BuildSheet(request, warnings);
            // A copy, as common is const. The same object goes to ContinueSchedule and then to
            // Write, so the pages and the pictures are worked out from the same options.
            PictureOptions pictures = common.pictures;
            const SheetLayout layout = ContinueSchedule(drawing, pictures);
            // The drawing is passed on only after ContinueSchedule has had it, together with the
            // layout that call returned; the two belong together.
            return Write(drawing, layout, common.output, Pictures(common.png, common.pdf, common.svg), pictures, warnings,
                         language);
        }
        // The sheet command sets few fields, because the places, scales and classes stand in the
        // JSON description. What is not set keeps the defaults of CommandRequest.
        CommandRequest request;
        request.kind = "sheet";
        request.input = sheetInput;
        request.encoding = sheetEncoding;
        request.templatePath = sheetTemplate;
        Warnings warnings(sheetStrict);
        Sheet drawing = BuildSheet(request, warnings);
        PictureOptions pictures = sheetPictures;
        const SheetLayout layout = ContinueSchedule(drawing, pictures);
        return Write(drawing, layout, sheetOutput, Pictures(sheetPng, sheetPdf, sheetSvg), pictures, warnings, language);
    } catch (const UsageError& e) {
        // A bad option value can also come to light only while the sheet is being built. It ends
        // like a parser's refusal, with the pointer to the help and exit code 2.
        std::cerr << "dxfsheet: " << e.Said().Text(language) << kHint;
        return kExitUsage;
    } catch (const InputError& e) {
        // The command line was right and the input was not, so there is no pointer to the help.
        // Failures to write, caught below, share this exit code.
        std::cerr << "dxfsheet: " << e.Said().Text(language) << "\n";
        return kExitInput;
    } catch (const OutputError& e) {
        std::cerr << "dxfsheet: " << e.Said().Text(language) << "\n";
        return kExitInput;
    } catch (const std::exception& e) {
        // InputError and OutputError carry the whole message; anything else is said as it is.
        std::cerr << "dxfsheet: " << e.what() << "\n";
        return kExitInput;
    }
}

int main(int argc, char** argv)
{
    // CLI11 gets the arguments in UTF-8 on every system, so that any file name and text reaches it.
    std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    // The parser wants an array of char pointers, so each points into a string of arguments. That
    // vector must not change or go away while Run works; an empty argument gives a pointer to its
    // closing null.
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(&argument[0]);
    // The null that ends the array, and the spare entry TakeLanguage relies on. It is not counted
    // in the argc passed below, which is taken from arguments.
    pointers.push_back(nullptr);
    return Run(static_cast<int>(arguments.size()), pointers.data());
}
