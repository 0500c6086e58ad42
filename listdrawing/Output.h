// Drawing a sheet through the library and putting the file in place only when all of it was written.
#pragma once

#include "Input.h"
#include "Schedules.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace dxfsheet {

/// The output could not be written; the file that was there is left as it was.
class OutputError : public std::runtime_error
{
public:
    explicit OutputError(Message message);
    const Message& Said() const { return m_message; }

private:
    Message m_message;
};

/// The name of the layer the tables are drawn on, the drawing's first layer.
extern const char* const kTableLayer;

/// Tables without a given place stand this far apart (in table units, times the scale of the left one).
constexpr double kTableGap = 1.0;

/// The schedules of a list that names its elements stand in rows as a sheet reads: left to right, a new row
/// under the tallest of the one before when the next would reach past this width (an A0 sheet's, in table
/// units at 1:1).
constexpr double kElementsRowWidth = 115;

/// A table of a sheet whose pictures are continued over several sheets, or a part of one, and where it stands.
struct PlacedTable
{
    enum Kind
    {
        kSchedule,  ///< a reinforcement schedule, or a part of one
        kSummary,   ///< the summary of the elements' steel, or a part of it
        kProfiles,  ///< the steel-profile schedule
        kTitle,     ///< the title block
    };
    Kind kind = kSchedule;
    int element = -1;       ///< kSchedule: its element, an index of RebarSchedule::parts; -1 for the one schedule
    CDXFSchedulePart part;  ///< kSchedule, kSummary: the rows it holds
    double x = 0, y = 0;    ///< the table's top-left corner, in drawing units
};

/// Where the tables of a sheet stand on the sheets of its pictures; empty: each where its placement puts it.
struct SheetLayout
{
    std::vector<PlacedTable> tables;  ///< in the order they are drawn
    /// On an office's template (Template.h), when the tables are continued over sheets of it: the scale
    /// (paper per true length), how many sheets, the top-left corner of the first one's room and the step
    /// from one sheet to the next, in drawing units.
    double paperPerTrue = 0;
    int sheets = 0;
    double left = 0, top = 0, step = 0;
};

struct TemplatePlacement;

/// A row of a schedule as it was drawn: the row of the list it was read from, and the box the schedule's
/// plan gives it, in drawing units.
struct DrawnRow
{
    Location place;
    CDXFTableBox box;
};

/// Draws the tables of a sheet with the library's own calls: the reinforcement schedule, the profile
/// schedule, then the title block. A table without a place is put on y = 0 to the right of the one drawn
/// before it (the first at x = 0), unless the layout places it. rows, when given, receives every schedule
/// row drawn.
/// On an office's template its title block stands in for the sheet's (PlaceTemplate); office, when given,
/// receives where the template went.
void DrawSheet(CDXFDrawing& drawing, const Sheet& sheet, const SheetLayout& layout = SheetLayout(),
               std::vector<DrawnRow>* rows = nullptr, TemplatePlacement* office = nullptr);

/// Writes the sheet to a temporary file beside path and renames it over path only when the library
/// reported nothing; the file keeps the mode of the one it replaces. Throws OutputError otherwise. rows,
/// when given, receives every schedule row drawn.
/// What a template held that the drawing cannot carry goes to warnings (strict ones throw before the file
/// is put in place); placed, when given, receives where the template went.
void WriteSheet(const Sheet& sheet, const std::string& path, const SheetLayout& layout = SheetLayout(),
                std::vector<DrawnRow>* rows = nullptr, Warnings* warnings = nullptr, TemplatePlacement* placed = nullptr);

}  // namespace dxfsheet
