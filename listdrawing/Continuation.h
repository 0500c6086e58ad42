// A reinforcement schedule longer than its sheet holds at a legible scale: its parts, the sheets they
// stand on and the pages of the pictures.
#pragma once

#include "Preview.h"
#include "Schedules.h"

namespace dxfsheet {

/// The most sheets a schedule is continued over; a list that needs more is refused.
constexpr int kMaxSheets = 50;

/// The height the schedule's body texts must reach on paper, and the scale of the pictures that gives it
/// for a table drawn at s: the largest standard scale (2:1, 1:1, 1:2 ...) whose texts are no smaller.
double LegiblePaperPerTrue(double s);

/// Splits the bar schedule of a sheet into parts when the paper of the pictures names a sheet (A4 to A0)
/// and the schedule does not fit it whole at the legible scale: parts side by side, then on further
/// sheets (upright or across, whichever needs fewer), and sets the pictures' scale, orientation and pages.
/// A schedule that fits is left as it is. Throws InputError for a schedule that needs more than kMaxSheets
/// sheets, or whose heading with one row does not fit the sheet.
void ContinueSchedule(Sheet& sheet, PictureOptions& pictures);

/// Returns the warning for a picture at unitsPerMm drawing units per paper millimetre whose reinforcement
/// schedule's body texts are under the legible height, naming their height and the scale, without its
/// place; none otherwise.
std::optional<Message> SmallTextWarning(const Sheet& sheet, double unitsPerMm);

/// How far right of a sheet of a continued schedule the next one begins, in drawing units.
double SheetStep(const RebarSchedule& rebar);

}  // namespace dxfsheet
