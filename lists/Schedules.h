// What dxfsheet draws: the rows of both schedules and the title block, read from CSV tables or JSON
// and checked against the schedules' own limits before anything is drawn.
#pragma once

#include "Input.h"
#include "Json.h"
#include "Table.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dxfsheet {

/// Where a table goes: its top-left corner and its scale.
struct Placement
{
    double x = 0;
    double y = 0;
    double scale = 1;
    bool given = false;  // false: placed beside the table before it
};

/// The bars of one element of a list that names its elements: a schedule of its own.
struct RebarElement
{
    CString name;          // as the title prints it
    std::string nameText;  // as written, for messages
    CDXFReinforcementRows bars;
    std::vector<Location> origins;  // where each bar was read: its row of the list
    int elements = 1;      // identical elements, when the list gives their number
};

/// The rows of both schedules are the library's own, so that every check asks the schedule's plan.
struct RebarSchedule
{
    RebarSchedule() { options.wideGroups = true; }

    CDXFReinforcementRows bars;
    std::vector<Location> origins;  // where each bar was read: its row of the list
    // A list shows its grades whole: a grade with more diameters than the standard columns gets more.
    CDXFReinforcementOptions options;
    std::vector<Message> notes;  // what the line that says what was written adds of the schedule
    // When the list names elements: a schedule for each, in the order they come (bars is then empty), and a
    // summary of all of them after.
    std::deque<RebarElement> parts;
    std::string defaultElement;  // the name of the rows without one: the sheet's, or the file's
    CString concrete;
    int elements = 1;  // identical elements; above 1 the masses are also given for all of them
    Placement at;
};

struct ProfileSchedule
{
    CDXFProfileRows rows;
    std::vector<Location> origins;  // where each row was read: its row of the list
    CString structureClass;
    CString number;  // the schedule's number, after its title
    Placement at;
};

/// The most rows read from one list: a schedule of more would be some 700 m long at scale 1, and a list
/// this long is read and drawn in about a second and 100 MB.
constexpr size_t kMaxListRows = 100000;

/// The title block's texts, in the order of the library's table of them (DXFTitleFields()).
struct TitleBlock
{
    CString texts[kDXFTitleFieldCount];
    Placement at;
};

/// The office's own sheet the tables are drawn on: a DXF file with its frame and title block.
struct SheetTemplate
{
    std::string path;       // as given, for messages and the library
    CDXFTemplateArea area;  // its frame and drawing area, in its own units
};

struct Sheet
{
    int version = 1;  // 1: release 2000; 0: release 14
    std::optional<RebarSchedule> rebar;
    std::optional<ProfileSchedule> profiles;
    std::optional<TitleBlock> title;  // with a template, the texts its title block is filled with
    std::optional<SheetTemplate> sheetTemplate;
    std::vector<std::string> sources;  // the files it was read from
    std::vector<Message> notes;        // what the line that says what was written adds of them
};

/// Reads the bar rows of a table into the schedule: diameter (mm), length (cm), count, grade, in any
/// order, under a header that names them; a position, mass, unit mass and total length column are checked
/// against what the schedule computes, and any other column is left out, each with a warning. Refuses
/// bars the schedule cannot show whole: a fourth steel grade, more diameters in a grade than the schedule
/// has columns for it (with the schedule's options); warns of two grades that differ only in letter case,
/// blanks or punctuation and of a grade drawn as ribbed steel though it may not be, and notes a grade wider
/// than the standard columns.
void BarsFromTable(InputTable& table, Warnings& warnings, RebarSchedule& schedule);
/// Reads the profile rows of a table: count, profile, length (mm), unit weight (kg/m), material, remarks
/// (the last may be left out); a position, running metres and total weight column are checked.
void ProfilesFromTable(InputTable& table, Warnings& warnings, ProfileSchedule& schedule);
/// True when a header among the table's first rows names a profile column: a profile list, not a bar list.
bool IsProfileList(InputTable& table);

/// Reads bar rows from a JSON array of objects into the schedule, as BarsFromTable does; path names the
/// array in messages ("rebar.rows").
void BarsFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path, Warnings& warnings,
                  RebarSchedule& schedule);
/// Reads profile rows from a JSON array of objects.
void ProfilesFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path,
                      Warnings& warnings, ProfileSchedule& schedule);

/// Warns when the concrete class is left empty, which leaves the schedule's line "BETON KONSTRUKCYJNY" as it
/// stands; where and how say where and how it is given (an option or a JSON member).
void CheckConcrete(const RebarSchedule& schedule, const Location& where, const Argument& how, Warnings& warnings);

/// Returns the warning of a grade, without its place, or none for a grade the schedule knows: a smooth
/// grade written in another way names the smooth grade to write; a grade known as neither is drawn as ribbed.
std::optional<Message> GradeWarning(const std::string& grade);

}  // namespace dxfsheet
