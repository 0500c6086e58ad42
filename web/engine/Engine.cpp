// The page's engine: dxfsheet's own reading (CSV, JSON, and workbooks from their zip on), checks and
// drawing, compiled to WebAssembly and called from the page's worker with a request and the bytes of a
// list. The list is put in the module's memory file system under its own name and read by the command
// line's code, so the messages name it as dxfsheet would.
#include "Answer.h"
#include "Continuation.h"
#include "Options.h"
#include "Output.h"
#include "Preview.h"
#include "SheetJson.h"
#include "Template.h"
#include "WholeSheet.h"

#include <emscripten/emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace dxfsheet;
using namespace dxfweb;

struct Result
{
    std::string dxf;
    std::string svg;
    std::vector<std::string> sheets;  // the SVG of each sheet, the first being svg
    std::string messages;  // {"warnings": [...], "errors": [...], "tables": [...], "drew": {...}, "missing": [...]}
};

// The list and the files it names live here for one request; the module lives as long as the page.
const char* const kFolder = "/work";


std::string ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string* Member(const JsonNode& object, const char* key)
{
    const JsonNode* node = object.Find(key);
    return node && node->kind == JsonNode::Kind::String ? &node->text : nullptr;
}

// The request's options as the command line's options are written.
// The paper of the pictures, as dxfsheet's --paper gives it: "auto" unless the request names one.
std::string PaperOf(const JsonDocument& request)
{
    const JsonNode* options = request.root.Find("options");
    const JsonNode* paper = options && options->kind == JsonNode::Kind::Object ? options->Find("paper") : nullptr;
    return paper && !paper->text.empty() ? paper->text : "auto";
}

CommandRequest RequestOf(const JsonDocument& request, const std::string& input)
{
    CommandRequest command;
    command.input = input;
    const JsonNode* options = request.root.Find("options");
    if (const std::string* kind = Member(request.root, "kind"))
        command.kind = *kind;
    if (!options || options->kind != JsonNode::Kind::Object)
        return command;
    auto text = [&](const char* key, std::string& to) {
        // A number is taken as written, as the command line takes an option's text.
        if (const JsonNode* node = options->Find(key))
            to = node->text;
    };
    text("sheet", command.sheet);
    text("encoding", command.encoding);
    text("at", command.at);
    text("scale", command.scale);
    text("concrete", command.concrete);
    text("elements", command.elements);
    text("class", command.structureClass);
    text("number", command.number);
    // The office's sheet, given beside the list under its own name (dxfweb_add_file).
    text("template", command.templatePath);
    if (!command.templatePath.empty())
        command.templatePath = std::filesystem::path(command.templatePath).filename().string();
    if (const std::string* version = Member(*options, "version"))
        command.r14 = *version == "R14";
    if (const JsonNode* strict = options->Find("strict"))
        command.strict = strict->kind == JsonNode::Kind::Boolean && strict->boolean;
    if (const JsonNode* total = options->Find("total"))
        command.total = total->kind == JsonNode::Kind::Boolean && total->boolean;
    if (const JsonNode* masses = options->Find("table_unit_masses"))
        command.tableUnitMasses = masses->kind == JsonNode::Kind::Boolean && masses->boolean;
    return command;
}

// Gives each warning that names a row the schedule draws the box of that row on the preview's sheet, in
// the millimetres of its SVG: the row found by its place in the list, its box mapped as the renderer drew it.
void BoxRows(std::vector<dxfweb::Message>& messages, const std::vector<DrawnRow>& drawn, const PaperMap& toPaper,
             const std::vector<std::array<double, 4>>& pages)
{
    std::map<std::tuple<std::string, std::string, int>, const CDXFTableBox*> rows;
    for (const DrawnRow& row : drawn)
        rows.emplace(std::make_tuple(row.place.file, row.place.sheet, row.place.line), &row.box);
    for (dxfweb::Message& m : messages) {
        if (!m.placed || m.where.line <= 0)
            continue;
        const auto found = rows.find(std::make_tuple(m.where.file, m.where.sheet, m.where.line));
        if (found == rows.end())
            continue;
        const CDXFTableBox& b = *found->second;
        // On a schedule continued over sheets the row is on the sheet that holds its middle, placed on it
        // as the first sheet's drawing is on the first.
        double dx = 0, dy = 0;
        const double mx = (b.x0 + b.x1) / 2, my = (b.y0 + b.y1) / 2;
        for (size_t k = 0; k < pages.size(); ++k) {
            const std::array<double, 4>& p = pages[k];
            if (mx >= p[0] && mx <= p[2] && my >= p[1] && my <= p[3]) {
                m.sheetIndex = static_cast<int>(k);
                dx = p[0] - pages.front()[0];
                dy = p[1] - pages.front()[1];
                break;
            }
        }
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        toPaper.Apply(b.x0 - dx, b.y1 - dy, &x0, &y0);
        toPaper.Apply(b.x1 - dx, b.y0 - dy, &x1, &y1);
        m.box[0] = std::min(x0, x1);
        m.box[1] = std::min(y0, y1);
        m.box[2] = std::max(x0, x1);
        m.box[3] = std::max(y0, y1);
        m.boxed = true;
    }
}

// The browser gives the page far less memory than a machine has; said plainly, never as a raw text.
dxfsheet::Message TooLarge(const std::string& name)
{
    return dxfsheet::MakeMessage(dxfsheet::MessageId::PageOutOfMemory, dxfsheet::Severity::Error, dxfsheet::Location(name));
}

Result* Schedule(const char* requestText, const unsigned char* bytes, int length)
{
    // The module starts with a umask of 0777, which would make every file it writes unwritable.
    ::umask(022);
    auto* result = new Result;
    std::vector<dxfweb::Message> warnings, errors;
    RowsSeen rows;
    Outcome outcome;
    std::string inputName = "wykaz.csv";
    try {
        const JsonDocument request = ParseJson("request", requestText ? requestText : "{}");
        std::string name = "wykaz.csv";
        if (const std::string* given = Member(request.root, "name"))
            name = std::filesystem::path(*given).filename().string();
        if (name.empty() || name == "." || name == "..")
            name = "wykaz.csv";
        inputName = name;
        // The files a sheet description names were put in the folder before (dxfweb_add_file).
        std::filesystem::create_directories(kFolder);
        // Messages name the list as the engineer named it, as dxfsheet does the path it was given.
        std::filesystem::current_path(kFolder);
        const std::string input = name;
        {
            std::ofstream out(input, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes), length);
        }
        CommandRequest command = RequestOf(request, input);
        command.watcher = [&rows](const InputTable& table, const TableRow& row) { rows.Add(table, row); };
        command.headerWatcher = [&rows](const InputTable& table, int line, const std::vector<std::string>& keys) {
            rows.Header(table, line, keys);
        };
        // The sheet is checked before the list is read, as dxfsheet checks --paper.
        const std::string paper = PaperOf(request);
        {
            PictureOptions asked;
            asked.paper = paper;
            dxfsheet::Message why;
            if (!CheckPictureOptions(asked, &why))
                throw UsageError(why);
        }
        Warnings found(command.strict);
        const JsonNode* title = request.root.Find("title");
        if (IsSheetDescription(bytes, static_cast<size_t>(std::max(length, 0)))) {
            outcome.missing = MissingFiles(input, kFolder);
        } else if (command.kind != "sheet" && title && title->kind == JsonNode::Kind::Object && !title->members.empty()) {
            command.input = WholeSheet(command, *title);
            command.kind = "sheet";
        }
        Sheet sheet = BuildSheet(command, found);
        outcome.rebar = sheet.rebar.has_value();
        outcome.profiles = sheet.profiles.has_value();
        outcome.title = sheet.title.has_value();
        outcome.notes = sheet.notes;
        // On an office's template, or on the sheet asked for, a long schedule is continued over sheets, as
        // dxfsheet does.
        PictureOptions pictures;
        pictures.paper = paper;
        const SheetLayout layout = ContinueSchedule(sheet, pictures);
        const std::string output = std::filesystem::path(name).stem().string() + ".dxf";
        TemplatePlacement placed;
        std::vector<DrawnRow> drawn;
        WriteSheet(sheet, output, layout, &drawn, &found, &placed);
        const std::vector<std::string> texts = found.Texts();
        for (size_t i = 0; i < texts.size(); ++i)
            warnings.push_back({texts[i], found.Messages()[i].place, true, found.Messages()[i], true});
        result->dxf = ReadBack(output);
        dxfsheet::Message why;
        const std::string svg = PreviewPath(output, ".svg");
        // The office's sheet is shown at its scale; the preview is its first sheet.
        if (placed.paperPerTrue > 0 && pictures.scale.empty())
            pictures.scale = ScaleText(placed.paperPerTrue);
        // Without a sheet asked for, the template's first sheet; with one, every sheet of the schedule.
        if (!placed.frames.empty() && pictures.paper == "auto")
            pictures.pages = {placed.frames.front()};
        PaperMap toPaper;
        std::vector<dxfsheet::Message> notes;
        if (RenderPreview(output, svg, pictures, &why, nullptr, &outcome.sheetMm, &toPaper, &notes)) {
            for (const std::string& file : PictureFiles(svg, pictures))
                result->sheets.push_back(ReadBack(file));
            result->svg = result->sheets.front();
            // The renderer's notes on the preview (hatches drawn as a light fill, inserts left out).
            for (const dxfsheet::Message& note : notes)
                warnings.push_back({note.Text(dxfsheet::Language::English), note.place, false, note, true});
            BoxRows(warnings, drawn, toPaper, pictures.pages);
        } else {
            // The DXF stands; the missing preview is said, as dxfsheet says it.
            const dxfsheet::Message failed =
                dxfsheet::MakeMessage(dxfsheet::MessageId::PreviewFailed, dxfsheet::Severity::Warning, {},
                                      {output, std::filesystem::path(svg).filename().string(),
                                       dxfsheet::Argument(why.Body(dxfsheet::Language::English),
                                                          why.Body(dxfsheet::Language::Polish))});
            warnings.push_back({failed.Text(dxfsheet::Language::English), failed.place, false, failed, true});
        }
    } catch (const std::bad_alloc&) {
        errors.push_back({TooLarge(inputName).Text(dxfsheet::Language::English), {}, false, TooLarge(inputName), true});
    } catch (const std::length_error&) {
        // A size past what the module can hold at all: the same want of memory.
        errors.push_back({TooLarge(inputName).Text(dxfsheet::Language::English), {}, false, TooLarge(inputName), true});
    } catch (const InputError& e) {
        errors.push_back({e.what(), e.where, e.placed, e.Said(), true});
    } catch (const UsageError& e) {
        errors.push_back({e.what(), {}, false, e.Said(), true});
    } catch (const OutputError& e) {
        errors.push_back({e.what(), {}, false, e.Said(), true});
    } catch (const std::exception& e) {
        errors.push_back({e.what(), {}, false,
                          dxfsheet::MakeMessage(dxfsheet::MessageId::Unexpected, dxfsheet::Severity::Error, {}, {e.what()}),
                          true});
    }
    // The list and what was made of it are not kept: the module's memory is the page's.
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(kFolder, ignored);
    result->messages = AnswerJson(warnings, errors, rows, outcome);
    return result;
}

}  // namespace

extern "C" {

/// Makes the schedule of a list: request is UTF-8 JSON {name, kind, options, workbook}; bytes the file.
EMSCRIPTEN_KEEPALIVE Result* dxfweb_schedule(const char* request, const unsigned char* bytes, int length)
{
    try {
        return Schedule(request, bytes, length);
    } catch (...) {
        return nullptr;
    }
}

/// Puts a file a sheet description names beside the list of the next dxfweb_schedule, under its own name.
EMSCRIPTEN_KEEPALIVE int dxfweb_add_file(const char* name, const unsigned char* bytes, int length)
{
    try {
        const std::string file = std::filesystem::path(name ? name : "").filename().string();
        if (file.empty() || file == "." || file == "..")
            return 0;
        std::filesystem::create_directories(kFolder);
        std::ofstream out(std::filesystem::path(kFolder) / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes), length);
        return out ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

/// The title block's texts, as the library's table has them: UTF-8 JSON [{"key", "pl", "en"}, ...].
EMSCRIPTEN_KEEPALIVE const char* dxfweb_title_fields()
{
    static const std::string fields = [] {
        std::string out = "[";
        const DXFTitleField* all = DXFTitleFields();
        for (int i = 0; i < kDXFTitleFieldCount; ++i)
            out += std::string(i ? "," : "") + "{\"key\":\"" + all[i].key + "\",\"pl\":\"" +
                   DXFCp1250ToUtf8(all[i].polish) + "\",\"en\":\"" + all[i].english + "\"}";
        return out + "]";
    }();
    return fields.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* dxfweb_dxf(const Result* r) { return r ? r->dxf.data() : ""; }
EMSCRIPTEN_KEEPALIVE int dxfweb_dxf_length(const Result* r) { return r ? static_cast<int>(r->dxf.size()) : 0; }
EMSCRIPTEN_KEEPALIVE const char* dxfweb_svg(const Result* r) { return r ? r->svg.c_str() : ""; }
/// The number of sheets the preview has (1 unless a schedule is continued over sheets, 0 without one).
EMSCRIPTEN_KEEPALIVE int dxfweb_sheet_count(const Result* r) { return r ? static_cast<int>(r->sheets.size()) : 0; }
/// The SVG of sheet k, 0 to dxfweb_sheet_count - 1.
EMSCRIPTEN_KEEPALIVE const char* dxfweb_sheet_svg(const Result* r, int k)
{
    return r && k >= 0 && k < static_cast<int>(r->sheets.size()) ? r->sheets[static_cast<size_t>(k)].c_str() : "";
}
EMSCRIPTEN_KEEPALIVE const char* dxfweb_messages(const Result* r)
{
    return r ? r->messages.c_str() : "{\"warnings\":[],\"errors\":[],\"tables\":[],\"stopped\":true}";
}
EMSCRIPTEN_KEEPALIVE void dxfweb_free(Result* r) { delete r; }

}  // extern "C"
