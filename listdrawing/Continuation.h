// Reinforcement schedules longer than their sheet holds at a legible scale: their parts, the sheets they
// and the tables beside them stand on, and the pages of the pictures.
#pragma once

#include "Output.h"
#include "Preview.h"
#include "Schedules.h"

#include <string>

namespace dxfsheet {

/// The most sheets a schedule is continued over; a list that needs more is refused.
constexpr int kMaxSheets = 50;

/// Returns a scale as a drawing states it: "1:50", "2:1".
std::string ScaleText(double paperPerTrue);

/// The height the schedule's body texts must reach on paper, and the scale of the pictures that gives it
/// for a table drawn at s: the largest standard scale (2:1, 1:1, 1:2 ...) whose texts are no smaller.
double LegiblePaperPerTrue(double s);
/// Returns the scale of the pictures that makes texts of a height legible: the largest standard scale at
/// which they are no smaller.
double LegiblePaperPerTrueOf(double textHeight);

/// Lays the sheet's tables out over sheets when the paper of the pictures names a sheet (A4 to A0), or the
/// sheet is an office's template (its drawing area the room, the template's own title block in place of
/// this one, a layout that does not fit drawn whole instead of refused), and its
/// reinforcement schedule, or the schedules of its elements with their summary, do not fit it whole at the
/// legible scale, or a profile schedule alone does not; then sets the pictures' scale, orientation and pages. A schedule too long for a sheet is
/// split into parts side by side, then on further sheets (upright or across, whichever needs fewer). The
/// title block stands in the lower right corner of every sheet, and the profile schedule where there is room
/// after the schedules, else on a sheet of its own; a table given a place of its own stays there. A sheet
/// whose schedules fit is left as it is (an empty layout). Throws InputError for a layout that needs more
/// than kMaxSheets sheets, or a table (a schedule's heading with one row) that fits no sheet.
SheetLayout ContinueSchedule(const Sheet& sheet, PictureOptions& pictures);

/// Returns the warning for a picture at unitsPerMm drawing units per paper millimetre whose reinforcement
/// schedule's body texts are under the legible height, naming their height and the scale, without its
/// place; none otherwise.
std::optional<Message> SmallTextWarning(const Sheet& sheet, double unitsPerMm);

}  // namespace dxfsheet
