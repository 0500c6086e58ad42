/*
 * Tells a sheet description from a plain list, finds the files a description names that are
 * absent, and turns a plain list with title block fields into a description. The request handler
 * asks IsSheetDescription first: a description goes to MissingFiles, while a list that comes with
 * title fields may go to WholeSheet, whose returned path then replaces the list as the input. Both
 * work on files already written to the current folder.
 */
#include "WholeSheet.h"

#include "Schedules.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace dxfweb {

using namespace dxfsheet;

// strchr also matches the terminating zero of its set, so a zero byte is tested apart; it ends the
// scan with false. Input that is empty or all blanks is no description either.
bool IsSheetDescription(const unsigned char* bytes, size_t length)
{
    // Blanks and a UTF-8 byte order mark may come first, as dxfsheet takes them.
    for (size_t i = 0; i < length; ++i)
        if (!std::strchr(" \t\r\n\xEF\xBB\xBF", bytes[i]) || bytes[i] == 0)
            return bytes[i] == '{';
    return false;
}

std::vector<std::string> MissingFiles(const std::string& path, const std::string& folder)
{
    std::vector<std::string> missing;
    // With exceptions off, text that does not parse gives a discarded value, which is no object,
    // so the answer is an empty list rather than a throw.
    const nlohmann::json sheet = nlohmann::json::parse(ReadWholeFile(path), nullptr, false);
    if (!sheet.is_object())
        return missing;
    // The office's sheet the description names, as its lists are named.
    const auto office = sheet.find("template");
    if (office != sheet.end() && office->is_string() &&
        !std::filesystem::exists(std::filesystem::path(folder) / office->get<std::string>()))
        missing.push_back(office->get<std::string>());
    for (const char* table : {"rebar", "profiles"}) {
        const auto at = sheet.find(table);
        if (at == sheet.end() || !at->is_object() || !at->contains("csv") || !(*at)["csv"].is_string())
            continue;
        const std::string file = (*at)["csv"].get<std::string>();
        if (!std::filesystem::exists(std::filesystem::path(folder) / file))
            missing.push_back(file);
    }
    return missing;
}

std::string WholeSheet(const CommandRequest& command, const JsonNode& fields)
{
    std::string kind = command.kind;
    // Without a kind the list itself is read to choose the section, since the description must
    // name one.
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
        // "12" becomes the number 12, while "12 x" does not parse and stays text.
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
    // For "wykaz.csv" this is "wykaz.sheet.json" in the current folder, so the bare list name
    // under "csv" stands beside it. The temporary stream closes at the end of its statement,
    // before the path is returned.
    const std::string path = std::filesystem::path(command.input).stem().string() + ".sheet.json";
    std::ofstream(path, std::ios::binary) << sheet.dump(1);
    return path;
}

}  // namespace dxfweb
