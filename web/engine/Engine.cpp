// The page's engine: dxfsheet's own reading (CSV, JSON, and workbooks from their zip on), checks and
// drawing, compiled to WebAssembly and called from the page's worker with a request and the bytes of a
// list. The list is put in the module's memory file system under its own name and read by the command
// line's code, so the messages name it as dxfsheet would.
#include "Options.h"
#include "Output.h"
#include "Preview.h"
#include "SheetBuilder.h"
#include "SheetJson.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace dxfsheet;

struct Result
{
    std::string dxf;
    std::string svg;
    std::string messages;  // {"warnings": [...], "errors": [...], "tables": [...], "drew": {...}, "missing": [...]}
};

// The list and the files it names live here for one request; the module lives as long as the page.
const char* const kFolder = "/work";

void AppendJsonString(std::string& out, const std::string& text)
{
    out += '"';
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

// The rows of the lists as the engine read them, for the page to show: each table (a file, and the sheet
// of a workbook) with its rows in order, each cell as it was understood. The page shows them to an
// engineer, so a long list is held to its first rows and a long text to its beginning.
class RowsSeen
{
public:
    static constexpr size_t kMostRows = 20000;
    static constexpr size_t kMostCells = 64;
    static constexpr size_t kLongestShown = 400;

    void Add(const InputTable& table, const TableRow& row)
    {
        if (m_tables.empty() || table.path != m_path || table.sheet != m_sheet) {
            m_path = table.path;
            m_sheet = table.sheet;
            m_tables.emplace_back();
            std::string& t = m_tables.back();
            t = "{\"file\":";
            AppendJsonString(t, table.path);
            t += ",\"sheet\":";
            AppendJsonString(t, table.sheet);
            t += ",\"rows\":[";
            m_rows = 0;
            m_more = false;
        }
        std::string& t = m_tables.back();
        if (m_rows >= kMostRows) {
            m_more = true;
            return;
        }
        if (m_rows++)
            t += ',';
        t += '[' + std::to_string(row.line) + ",[";
        const size_t cells = std::min(row.cells.size(), kMostCells);
        for (size_t c = 0; c < cells; ++c) {
            const TableCell& cell = row.cells[c];
            if (c)
                t += ',';
            // n: a number the file stores as one, e: an error value, f: a formula without its result,
            // s: a text (a CSV file's every cell, read as a number or not by its column), "": empty.
            const char* kind = cell.isNumber ? "n" : cell.error ? "e" : cell.noResult ? "f" : HasValue(cell) ? "s" : "";
            t += "[\"";
            t += kind;
            t += "\",";
            AppendJsonString(t, cell.isNumber ? Shown(cell.number) : Shortened(Printable(cell.text)));
            t += ']';
        }
        t += "]]";
    }

    std::string Json() const
    {
        std::string out = "[";
        for (size_t i = 0; i < m_tables.size(); ++i) {
            out += (i ? "," : "") + m_tables[i] + "]";
            if (i + 1 == m_tables.size() && m_more)
                out += ",\"more\":true";
            out += "}";
        }
        return out + "]";
    }

private:
    static std::string Shortened(std::string text)
    {
        if (text.size() <= kLongestShown)
            return text;
        size_t cut = kLongestShown;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        return text.substr(0, cut) + "…";
    }

    std::vector<std::string> m_tables;
    std::string m_path, m_sheet;
    size_t m_rows = 0;
    bool m_more = false;
};

// A message with the place it names, so that the page finds the row without reading the text.
struct Message
{
    std::string text;
    Location where;
    bool placed = false;
};

void AppendMessages(std::string& out, const char* key, const std::vector<Message>& messages)
{
    out += '"';
    out += key;
    out += "\":[";
    for (size_t i = 0; i < messages.size(); ++i) {
        if (i)
            out += ',';
        AppendJsonString(out, messages[i].text);
    }
    out += "],\"";
    out += key;
    out += "At\":[";
    for (size_t i = 0; i < messages.size(); ++i) {
        const Message& m = messages[i];
        out += i ? "," : "";
        if (!m.placed) {
            out += "null";
            continue;
        }
        out += "{\"file\":";
        AppendJsonString(out, m.where.file);
        out += ",\"sheet\":";
        AppendJsonString(out, m.where.sheet);
        out += ",\"line\":" + std::to_string(m.where.line) + ",\"column\":" + std::to_string(m.where.column) + "}";
    }
    out += ']';
}

// What the drawing holds, and the files a sheet description names that were not given.
struct Outcome
{
    bool rebar = false, profiles = false, title = false;
    std::vector<std::string> missing;
};

std::string MessagesJson(const std::vector<Message>& warnings, const std::vector<Message>& errors, const RowsSeen& rows,
                         const Outcome& outcome)
{
    std::string out = "{";
    AppendMessages(out, "warnings", warnings);
    out += ',';
    AppendMessages(out, "errors", errors);
    out += ",\"tables\":" + rows.Json();
    out += std::string(",\"drew\":{\"rebar\":") + (outcome.rebar ? "true" : "false") +
           ",\"profiles\":" + (outcome.profiles ? "true" : "false") + ",\"title\":" + (outcome.title ? "true" : "false") +
           "},\"missing\":[";
    for (size_t i = 0; i < outcome.missing.size(); ++i) {
        out += i ? "," : "";
        AppendJsonString(out, outcome.missing[i]);
    }
    return out + "]}";
}

bool IsSheetDescription(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    const size_t first = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    return first != std::string::npos && bytes[first] == '{';
}

// The files a sheet description names for its lists that are not among those given.
std::vector<std::string> MissingFiles(const std::string& path)
{
    std::vector<std::string> missing;
    const nlohmann::json sheet = nlohmann::json::parse(ReadWholeFile(path), nullptr, false);
    if (!sheet.is_object())
        return missing;
    for (const char* table : {"rebar", "profiles"}) {
        const auto at = sheet.find(table);
        if (at == sheet.end() || !at->is_object() || !at->contains("csv") || !(*at)["csv"].is_string())
            continue;
        const std::string file = (*at)["csv"].get<std::string>();
        if (!std::filesystem::exists(std::filesystem::path(kFolder) / file))
            missing.push_back(file);
    }
    return missing;
}

// A list with the title block's fields becomes the whole sheet, as a sheet description of dxfsheet's own
// names it: the list's schedule with the options given, and the title block; returns the description's path.
std::string WholeSheet(const CommandRequest& command, const JsonNode& fields)
{
    std::string kind = command.kind;
    if (kind.empty()) {
        TableOptions options;
        options.sheet = command.sheet;
        InputTable list = TableOfBytes(command.input, ReadWholeFile(command.input), options);
        kind = IsProfileList(list) ? "profiles" : "rebar";
    }
    nlohmann::json sheet = nlohmann::json::object();
    if (command.r14)
        sheet["version"] = "R14";
    nlohmann::json& table = sheet[kind];
    table["csv"] = command.input;
    if (!command.sheet.empty())
        table["sheet"] = command.sheet;
    // A count as the number it is written as, else as the text, which the sheet's reader refuses in its words.
    const auto count = [](const std::string& text) {
        const nlohmann::json number = nlohmann::json::parse(text, nullptr, false);
        return number.is_number() ? number : nlohmann::json(text);
    };
    if (kind == "rebar") {
        if (!command.concrete.empty())
            table["concrete"] = command.concrete;
        if (command.elements != "1")
            table["elements"] = count(command.elements);
    } else {
        if (!command.structureClass.empty())
            table["class"] = command.structureClass;
        if (!command.number.empty())
            table["number"] = command.number;
    }
    nlohmann::json& given = sheet["title_block"]["fields"] = nlohmann::json::object();
    for (const auto& [key, value] : fields.members)
        if (value.kind == JsonNode::Kind::String)
            given[key] = value.text;
    const std::string path = std::filesystem::path(command.input).stem().string() + ".sheet.json";
    std::ofstream(path, std::ios::binary) << sheet.dump(1);
    return path;
}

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
    if (const std::string* version = Member(*options, "version"))
        command.r14 = *version == "R14";
    if (const JsonNode* strict = options->Find("strict"))
        command.strict = strict->kind == JsonNode::Kind::Boolean && strict->boolean;
    return command;
}

Result* Schedule(const char* requestText, const unsigned char* bytes, int length)
{
    // The module starts with a umask of 0777, which would make every file it writes unwritable.
    ::umask(022);
    auto* result = new Result;
    std::vector<Message> warnings, errors;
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
        Warnings found(command.strict);
        const JsonNode* title = request.root.Find("title");
        if (IsSheetDescription(input)) {
            outcome.missing = MissingFiles(input);
        } else if (command.kind != "sheet" && title && title->kind == JsonNode::Kind::Object && !title->members.empty()) {
            command.input = WholeSheet(command, *title);
            command.kind = "sheet";
        }
        const Sheet sheet = BuildSheet(command, found);
        outcome.rebar = sheet.rebar.has_value();
        outcome.profiles = sheet.profiles.has_value();
        outcome.title = sheet.title.has_value();
        for (size_t i = 0; i < found.Texts().size(); ++i)
            warnings.push_back({found.Texts()[i], found.Places()[i], true});
        const std::string output = std::filesystem::path(name).stem().string() + ".dxf";
        WriteSheet(sheet, output);
        result->dxf = ReadBack(output);
        std::string why;
        const std::string svg = PreviewPath(output, ".svg");
        if (RenderPreview(output, svg, PictureOptions(), &why))
            result->svg = ReadBack(svg);
    } catch (const std::bad_alloc&) {
        // The browser gives the page far less memory than a machine has; said plainly, never as a raw text.
        errors.push_back({inputName + ": the list needs more memory than the browser gives the page; split it, "
                                      "or make the schedule with dxfsheet",
                          {}, false});
    } catch (const InputError& e) {
        errors.push_back({e.what(), e.where, e.placed});
    } catch (const std::exception& e) {
        errors.push_back({e.what(), {}, false});
    }
    // The list and what was made of it are not kept: the module's memory is the page's.
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(kFolder, ignored);
    result->messages = MessagesJson(warnings, errors, rows, outcome);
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

EMSCRIPTEN_KEEPALIVE const char* dxfweb_dxf(const Result* r) { return r ? r->dxf.data() : ""; }
EMSCRIPTEN_KEEPALIVE int dxfweb_dxf_length(const Result* r) { return r ? static_cast<int>(r->dxf.size()) : 0; }
EMSCRIPTEN_KEEPALIVE const char* dxfweb_svg(const Result* r) { return r ? r->svg.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char* dxfweb_messages(const Result* r)
{
    return r ? r->messages.c_str() : "{\"warnings\":[],\"errors\":[],\"tables\":[],\"stopped\":true}";
}
EMSCRIPTEN_KEEPALIVE void dxfweb_free(Result* r) { delete r; }

}  // extern "C"
