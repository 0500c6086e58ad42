// The page's engine: dxfsheet's own reading, checks and drawing, compiled to WebAssembly and called by
// the page with a request and the bytes of a list. The list is put in the module's memory file system
// under its own name and read by the command line's code, so the messages name it as dxfsheet would.
#include "Options.h"
#include "Output.h"
#include "Preview.h"
#include "SheetJson.h"
#include "WorkbookCells.h"

#include <emscripten/emscripten.h>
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
    std::string messages;  // {"warnings": [message...], "errors": [message...]}, as AppendMessage writes them
};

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

// The page's words for its own controls, as the command line has "--concrete".
std::string PageControl(const std::string& key, ControlForm form, Language language)
{
    struct Field
    {
        const char* key;
        const char* polish;
        const char* english;
    };
    static const Field kFields[] = {
        {"concrete", "Beton", "Concrete"},
        {"elements", "Liczba element\xC3\xB3w", "Identical elements"},
        {"class", "Klasa wykonania", "Execution class"},
        {"number", "Numer wykazu profili", "Profile schedule number"},
        {"sheet", "Arkusz (nazwa)", "Sheet (name)"},
        {"strict", "Ostrze\xC5\xBC\x65nia jako b\xC5\x82\xC4\x99\x64y", "Warnings as errors"},
        {"encoding", "Kodowanie", "Encoding"},
    };
    std::string name = key;
    for (const Field& f : kFields)
        if (key == f.key)
            name = language == Language::Polish ? f.polish : f.english;
    if (form == ControlForm::Name)
        return "\xE2\x80\x9E" + name + "\xE2\x80\x9D";
    return language == Language::Polish ? "pole " + name : "the " + name + " field";
}

const Surface kPage{PageControl};

void AppendMember(std::string& out, const char* key, const std::string& text)
{
    out += '"';
    out += key;
    out += "\":";
    AppendJsonString(out, text);
}

void AppendNumber(std::string& out, const char* key, long value)
{
    out += '"';
    out += key;
    out += "\":" + std::to_string(value);
}

// {identifier, severity, number, pl, en, place: {file, sheet, row, column, cell, control, what} or null}
void AppendMessage(std::string& out, const Message& m)
{
    out += '{';
    AppendMember(out, "identifier", m.Identifier());
    out += ',';
    AppendMember(out, "severity", m.severity == Severity::Warning ? "warning" : "error");
    out += ',';
    AppendNumber(out, "number", m.library);
    out += ',';
    AppendMember(out, "pl", m.Text(Language::Polish, kPage));
    out += ',';
    AppendMember(out, "en", m.Text(Language::English, kPage));
    out += ",\"place\":";
    const Location& p = m.place;
    if (p.file.empty() && p.control.empty()) {
        out += "null}";
        return;
    }
    out += '{';
    AppendMember(out, "file", p.file);
    out += ',';
    AppendMember(out, "sheet", p.sheet);
    out += ',';
    AppendNumber(out, "row", p.line);
    out += ',';
    AppendNumber(out, "column", p.column);
    out += ',';
    AppendMember(out, "cell", p.Cell());
    out += ',';
    AppendMember(out, "control", p.control);
    out += ',';
    AppendMember(out, "what", Printable(p.what));
    out += "}}";
}

std::string MessagesJson(const std::vector<Message>& warnings, const std::vector<Message>& errors)
{
    std::string out = "{\"warnings\":[";
    for (size_t i = 0; i < warnings.size(); ++i) {
        if (i)
            out += ',';
        AppendMessage(out, warnings[i]);
    }
    out += "],\"errors\":[";
    for (size_t i = 0; i < errors.size(); ++i) {
        if (i)
            out += ',';
        AppendMessage(out, errors[i]);
    }
    out += "]}";
    return out;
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
        if (const JsonNode* node = options->Find(key))
            to = node->kind == JsonNode::Kind::String ? node->text : node->text;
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
    try {
        const JsonDocument request = ParseJson("request", requestText ? requestText : "{}");
        std::string name = "wykaz.csv";
        if (const std::string* given = Member(request.root, "name"))
            name = std::filesystem::path(*given).filename().string();
        if (name.empty() || name == "." || name == "..")
            name = "wykaz.csv";
        // Each request in a folder of its own, emptied first: the module lives as long as the page.
        const std::string folder = "/work";
        std::filesystem::current_path("/");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Messages name the list as the engineer named it, as dxfsheet does the path it was given.
        std::filesystem::current_path(folder);
        const std::string input = name;
        {
            std::ofstream out(input, std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes), length);
        }
        SetWorkbookCells(request.root.Find("workbook"));
        CommandRequest command = RequestOf(request, input);
        Warnings found(command.strict);
        const Sheet sheet = BuildSheet(command, found);
        warnings = found.Messages();
        const std::string output = std::filesystem::path(name).stem().string() + ".dxf";
        WriteSheet(sheet, output);
        result->dxf = ReadBack(output);
        Message why;
        const std::string svg = PreviewPath(output, ".svg");
        if (RenderPreview(output, svg, PictureOptions(), &why))
            result->svg = ReadBack(svg);
    } catch (const InputError& e) {
        errors.push_back(e.Said());
    } catch (const UsageError& e) {
        errors.push_back(e.Said());
    } catch (const OutputError& e) {
        errors.push_back(e.Said());
    } catch (const std::exception& e) {
        errors.push_back(MakeMessage(MessageId::Text, Severity::Error, Location(), {e.what()}));
    }
    SetWorkbookCells(nullptr);
    result->messages = MessagesJson(warnings, errors);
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

EMSCRIPTEN_KEEPALIVE const char* dxfweb_dxf(const Result* r) { return r ? r->dxf.data() : ""; }
EMSCRIPTEN_KEEPALIVE int dxfweb_dxf_length(const Result* r) { return r ? static_cast<int>(r->dxf.size()) : 0; }
EMSCRIPTEN_KEEPALIVE const char* dxfweb_svg(const Result* r) { return r ? r->svg.c_str() : ""; }
EMSCRIPTEN_KEEPALIVE const char* dxfweb_messages(const Result* r)
{
    return r ? r->messages.c_str()
             : "{\"warnings\":[],\"errors\":[{\"identifier\":\"out_of_memory\",\"severity\":\"error\",\"number\":0,"
               "\"pl\":\"brak pami\xC4\x99\x63i\",\"en\":\"out of memory\",\"place\":null}]}";
}
EMSCRIPTEN_KEEPALIVE void dxfweb_free(Result* r) { delete r; }

}  // extern "C"
