// One row of a list read: a bar or a profile, its numbers checked as the schedule takes them.
#pragma once

#include "CellValues.h"
#include "Positions.h"
#include "Schedules.h"

#include <cstddef>
#include <string>

namespace dxfsheet {
namespace reading {

// One bar as read, before the schedule takes it.
struct ReadBarRow
{
    double diameter = 0;
    double length = 0;
    int count = 0;
    CString grade;
    std::string gradeText;  // as written, for messages
    CString mark;           // the engineer's own mark, empty for none
    std::string markText;
    CString element;        // the element it belongs to, when the list names elements
    std::string elementText;
    int elements = 0;       // the number of identical elements the row gives, 0 for none
};

ReadBarRow ReadBar(const Row& row, size_t number, Warnings& warnings);
CDXFProfileSteelRow ReadProfile(const Row& row, size_t number, PositionCheck& positions, Warnings& warnings);

Argument Ordinal(size_t n);
Argument Where(const Location& where);
// Refuses a row beyond the most a list may have, naming its row.
void RefuseBeyondLimit(size_t rowsBefore, const Cell& cell, const Argument& rows);
// The place of a row of the list, as a message about one of its cells names its row: the cell's place
// without its column.
Location RowOrigin(const Cell& cell);
void TakeProfile(ProfileSchedule& schedule, const CDXFProfileSteelRow& row, const Cell& cell);

}  // namespace reading
}  // namespace dxfsheet
