/*
 * Turns the option texts of a CommandRequest into a Sheet that is ready to draw. BuildSheet takes
 * the kind from the request or recognises it from the input, then follows one of three routes: bar
 * list, profile list or sheet description. The two list routes parse placement and texts before
 * they read the table, then add notes, title block and template. The description route takes only
 * the encoding, the watchers and the template from the request's options.
 */
#include "Options.h"

#include "SheetJson.h"
#include "Template.h"

#include <algorithm>
#include <optional>

#include <utility>

namespace dxfsheet {

namespace {

// An option's bad value is a bad command line.
template <typename Read>
auto OptionValue(Read read) -> decltype(read())
{
    // Only InputError is translated; any other exception passes through unchanged. Readers shared
    // with input files can therefore serve option values too.
    try {
        return read();
    } catch (const InputError& e) {
        throw UsageError(e.Said());
    }
}

Placement ParsePlacement(const CommandRequest& options)
{
    static const NumberRule kCoordinate{{"a coordinate in drawing units", "wsp\xC3\xB3\xC5\x82rz\xC4\x99\x64na w jednostkach rysunku"}, false, true, true};
    static const NumberRule kScale{{"a scale greater than 0", "skala wi\xC4\x99ksza od 0"}};
    return OptionValue([&] {
        Placement placement;
        const Location at = Location::OfControl("at");
        size_t comma = options.at.find(',');
        // Exactly one comma is accepted: "12,30" gives x 12 and y 30, while "12" and "1,2,3" are
        // refused. A comma therefore cannot serve as a decimal sign here.
        if (comma == std::string::npos || options.at.find(',', comma + 1) != std::string::npos)
            Fail(at, MessageId::PlacementExpected, {Quoted(options.at)});
        placement.x = ParseNumber(options.at.substr(0, comma), false, kCoordinate, at);
        placement.y = ParseNumber(options.at.substr(comma + 1), false, kCoordinate, at);
        placement.scale = ParseNumber(options.scale, false, kScale, Location::OfControl("scale"));
        // Layout::Place uses x and y only when this is set; otherwise the table goes to the right
        // of the one before it.
        placement.given = true;
        return placement;
    });
}

CString OptionText(const std::string& value, const char* option)
{
    // Drops the two leading dashes, so "--concrete" is located as "concrete". The option must be
    // at least two characters long, or substr throws.
    return OptionValue([&] { return ToCp1250(value, Location::OfControl(std::string(option).substr(2))); });
}

TableOptions ReadOptions(const std::string& encoding, const std::string& sheet, const RowWatcher& watcher = {},
                         const HeaderWatcher& headerWatcher = {})
{
    TableOptions options;
    options.sheet = sheet;
    options.watcher = watcher;
    options.headerWatcher = headerWatcher;
    // An empty name skips the lookup and keeps the default encoding of TableOptions.
    if (!encoding.empty() && !EncodingByName(encoding, options.encoding))
        throw UsageError(MakeMessage(MessageId::EncodingExpected, Severity::Error, Location(),
                                     {Argument::Control("encoding"), Quoted(encoding)}));
    return options;
}

// The title block's texts given as NAME=TEXT, by the names a sheet description gives them.
std::optional<TitleBlock> TitleOf(const std::vector<std::string>& fields)
{
    // No fields means no title block at all, which differs from a block with empty texts:
    // DrawSheet would draw that one.
    if (fields.empty())
        return std::nullopt;
    TitleBlock title;
    const DXFTitleField* names = DXFTitleFields();
    const Location where;  // the message names the option itself
    for (const std::string& field : fields) {
        const size_t equals = field.find('=');
        // The first '=' splits the field, so "A=b=c" gives key A and text "b=c". "A=" is accepted
        // with an empty text, "=b" is refused.
        if (equals == std::string::npos || equals == 0)
            throw UsageError(MakeMessage(MessageId::FieldExpected, Severity::Error, where,
                                         {Argument::Control("field"), Quoted(field)}));
        const std::string key = field.substr(0, equals);
        int index = -1;
        std::string keys;
        for (int i = 0; i < kDXFTitleFieldCount; ++i) {
            // Builds the list of names for the error message while searching, which is why the
            // loop does not stop at a match. Three names a, b and c come out as "a, b or c".
            keys += std::string(i == 0 ? "" : i + 1 == kDXFTitleFieldCount ? " or " : ", ") + names[i].key;
            if (key == names[i].key)
                index = i;
        }
        if (index < 0)
            throw UsageError(MakeMessage(MessageId::UnknownField, Severity::Error, where,
                                         {Argument::Control("field"), Quoted(key), keys}));
        // The index is the text's position in the argument list DrawSheet passes to the library. A
        // name given twice keeps its last text.
        title.texts[index] = OptionText(field.substr(equals + 1), "--field");
    }
    return title;
}

// The office's sheet, read for its drawing area before anything is drawn.
void TemplateOf(const CommandRequest& request, Sheet& drawing)
{
    // Without a path sheetTemplate stays as it was, so BuildSheet must call this only after
    // dealing with a template already there.
    if (request.templatePath.empty())
        return;
    drawing.sheetTemplate = ReadTemplate(request.templatePath, Location::OfControl("template"));
    drawing.sources.push_back(request.templatePath);
}

Sheet RebarSheet(const CommandRequest& request, Warnings& warnings)
{
    static const NumberRule kElements{{"a whole number of identical elements, 1 or more", "ca\xC5\x82kowita liczba jednakowych element\xC3\xB3w, 1 lub wi\xC4\x99\x63\x65j"}, true};
    Sheet drawing;
    drawing.sources = {request.input};
    drawing.version = request.r14 ? 0 : 1;
    RebarSchedule schedule;
    schedule.at = ParsePlacement(request);
    schedule.elements = OptionValue([&] {
        return static_cast<int>(ParseNumber(request.elements, false, kElements, Location::OfControl("elements")));
    });
    schedule.concrete = OptionText(request.concrete, "--concrete");
    schedule.options.grandTotal = request.total;
    schedule.options.twoDecimalUnitMasses = request.tableUnitMasses;
    InputTable list = ReadTable(request.input, ReadOptions(request.encoding, request.sheet, request.watcher, request.headerWatcher));
    BarsFromTable(list, warnings, schedule);
    CheckConcrete(schedule, Location{request.input}, Argument::Control("concrete", ControlForm::Example), warnings);
    if (list.note)
        drawing.notes.push_back(*list.note);
    // The schedule's notes follow the list's own, and must be copied before the schedule is moved
    // into the drawing below.
    drawing.notes.insert(drawing.notes.end(), schedule.notes.begin(), schedule.notes.end());
    drawing.rebar = std::move(schedule);
    drawing.title = TitleOf(request.fields);
    TemplateOf(request, drawing);
    return drawing;
}

Sheet ProfilesSheet(const CommandRequest& request, Warnings& warnings)
{
    Sheet drawing;
    drawing.sources = {request.input};
    drawing.version = request.r14 ? 0 : 1;
    ProfileSchedule schedule;
    schedule.at = ParsePlacement(request);
    schedule.structureClass = OptionText(request.structureClass, "--class");
    schedule.number = OptionText(request.number, "--number");
    InputTable list = ReadTable(request.input, ReadOptions(request.encoding, request.sheet, request.watcher, request.headerWatcher));
    ProfilesFromTable(list, warnings, schedule);
    if (list.note)
        drawing.notes.push_back(*list.note);
    drawing.profiles = std::move(schedule);
    drawing.title = TitleOf(request.fields);
    TemplateOf(request, drawing);
    return drawing;
}

// A list is a profile list when its header names a profile column, else a bar list; a JSON file is a
// sheet description.
std::string RecognisedKind(const CommandRequest& request)
{
    const std::string bytes = ReadWholeFile(request.input);
    size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && bytes[first] == '{')
        return "sheet";
    // No watchers are passed: the chosen route reads the input again with them, so rows are not
    // reported twice.
    InputTable list = TableOfBytes(request.input, bytes, ReadOptions(request.encoding, request.sheet));
    return IsProfileList(list) ? "profiles" : "rebar";
}

}  // namespace

Sheet BuildSheet(const CommandRequest& request, Warnings& warnings)
{
    const std::string kind = request.kind.empty() ? RecognisedKind(request) : request.kind;
    if (kind == "rebar")
        return RebarSheet(request, warnings);
    if (kind == "profiles")
        return ProfilesSheet(request, warnings);
    // Any kind other than the two above lands here.
    Sheet sheet = ReadSheetJson(request.input, ReadOptions(request.encoding, "", request.watcher, request.headerWatcher), warnings);
    // A template on the command line stands in for the description's own.
    if (!request.templatePath.empty()) {
        // The old path must leave the sources before TemplateOf overwrites sheetTemplate, which
        // holds it. The path has to be among the sources, since erasing at end() is undefined.
        if (sheet.sheetTemplate)
            sheet.sources.erase(std::find(sheet.sources.begin(), sheet.sources.end(), sheet.sheetTemplate->path));
        TemplateOf(request, sheet);
    }
    return sheet;
}

}  // namespace dxfsheet
