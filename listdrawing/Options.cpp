#include "Options.h"

#include "SheetJson.h"

#include <utility>

namespace dxfsheet {

namespace {

// An option's bad value is a bad command line.
template <typename Read>
auto OptionValue(Read read) -> decltype(read())
{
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
        if (comma == std::string::npos || options.at.find(',', comma + 1) != std::string::npos)
            Fail(at, MessageId::PlacementExpected, {Quoted(options.at)});
        placement.x = ParseNumber(options.at.substr(0, comma), false, kCoordinate, at);
        placement.y = ParseNumber(options.at.substr(comma + 1), false, kCoordinate, at);
        placement.scale = ParseNumber(options.scale, false, kScale, Location::OfControl("scale"));
        placement.given = true;
        return placement;
    });
}

CString OptionText(const std::string& value, const char* option)
{
    return OptionValue([&] { return ToCp1250(value, Location::OfControl(std::string(option).substr(2))); });
}

TableOptions ReadOptions(const std::string& encoding, const std::string& sheet, const RowWatcher& watcher = {},
                         const HeaderWatcher& headerWatcher = {})
{
    TableOptions options;
    options.sheet = sheet;
    options.watcher = watcher;
    options.headerWatcher = headerWatcher;
    if (!encoding.empty() && !EncodingByName(encoding, options.encoding))
        throw UsageError(MakeMessage(MessageId::EncodingExpected, Severity::Error, Location(),
                                     {Argument::Control("encoding"), Quoted(encoding)}));
    return options;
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
    drawing.notes.insert(drawing.notes.end(), schedule.notes.begin(), schedule.notes.end());
    drawing.rebar = std::move(schedule);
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
    return ReadSheetJson(request.input, ReadOptions(request.encoding, "", request.watcher, request.headerWatcher), warnings);
}

}  // namespace dxfsheet
