/*
 * Fills the bar and profile schedules from a table or a JSON array. Each reader hands its column
 * list to a row walk, which calls back with one row at a time; the callback turns the row into a
 * bar or profile and passes it on to the schedule. The checking object lives across the whole
 * walk, so it sees the rows together.
 */
#include "Schedules.h"

#include "BarCheck.h"
#include "Paths.h"
#include "RowReading.h"
#include "RowWalk.h"
#include "ScheduleColumns.h"

namespace dxfsheet {

using namespace reading;

void BarsFromTable(InputTable& table, Warnings& warnings, RebarSchedule& schedule)
{
    // A name already set is kept; otherwise a sheet gives its own name and a text file its stem,
    // "beams.csv" giving "beams".
    if (schedule.defaultElement.empty())
        schedule.defaultElement = table.sheet.empty() ? Utf8Of(PathOf(table.path).stem()) : table.sheet;
    BarCheck check(schedule, warnings);
    ForEachTableRow(
        table, AsList(kBarColumns), kBarNumbers, kBarRows, "cm", warnings,
        [&](const Row& row) {
            // The row's cells point into the record being walked, which the next one overwrites,
            // so they hold only during this call.
            check.Add(ReadBar(row, check.Rows() + 1, warnings), row[kBarGrade], row[kBarDiameter],
                      row[kBarPosition], row[kBarElement], row[kBarElementCount]);
        },
        [&](const Row& row) { check.Totals(row); });
    // Comes after the walk, once the rows and totals have been handed over.
    check.Finish();
}

void ProfilesFromTable(InputTable& table, Warnings& warnings, ProfileSchedule& schedule)
{
    PositionCheck positions;
    // The last callback does nothing: totals in a profile list are not compared with the rows.
    ForEachTableRow(
        table, AsList(kProfileColumns), kProfileNumbers, kProfileRows, "mm", warnings,
        [&](const Row& row) {
            // The row is numbered before it is added: with four rows held, this one is read as
            // number 5.
            TakeProfile(schedule, ReadProfile(row, schedule.rows.Rows().size() + 1, positions, warnings),
                        row[kProfileCount]);
        },
        [](const Row&) {});
}

void BarsFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path, Warnings& warnings,
                  RebarSchedule& schedule)
{
    if (schedule.defaultElement.empty())
        schedule.defaultElement = path;
    BarCheck check(schedule, warnings);
    // There is no totals callback here, so each object counts as a bar.
    ForEachJsonRow(document, array, path, AsList(kBarColumns), kBarRows, [&](const Row& row) {
        check.Add(ReadBar(row, check.Rows() + 1, warnings), row[kBarGrade], row[kBarDiameter],
                  row[kBarPosition], row[kBarElement], row[kBarElementCount]);
    });
    check.Finish();
}

void ProfilesFromJson(const JsonDocument& document, const JsonNode& array, const std::string& path,
                      Warnings& warnings, ProfileSchedule& schedule)
{
    PositionCheck positions;
    ForEachJsonRow(document, array, path, AsList(kProfileColumns), kProfileRows, [&](const Row& row) {
        TakeProfile(schedule, ReadProfile(row, schedule.rows.Rows().size() + 1, positions, warnings),
                    row[kProfileCount]);
    });
}

void CheckConcrete(const RebarSchedule& schedule, const Location& where, const Argument& how, Warnings& warnings)
{
    if (schedule.concrete.IsEmpty())
        warnings.Add(where, MessageId::NoConcrete, {how});
}

}  // namespace dxfsheet
