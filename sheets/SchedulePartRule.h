// Where a table continued over several rooms breaks: the rule the reinforcement schedule and the summary
// of steel both follow.
#pragma once

#include "CDXFSchedulePlan.h"

#include <algorithm>
#include <cmath>

/// Returns the part of a table of rows that begins at row first and fits a room of height: the rows left
/// with the totals when they fit, else as many rows as fit without them. partHeight(r, totals) is the
/// height of a part of r rows at scale 1; a part of no rows and without the totals means none fits.
template <class PartHeight>
CDXFSchedulePart DXFNextPart(int rows, int first, double s, double height, PartHeight partHeight)
{
    CDXFSchedulePart part;
    part.first = first;
    part.last = first - 1;
    part.totals = false;
    const int left = std::max(0, rows - first + 1);
    if (!(s > 0))
        return part;
    if (partHeight(left, true) * s <= height) {
        part.last = rows;
        part.totals = true;
        return part;
    }
    // The heading's and title's room is fixed; each row adds one row's height.
    const double fixed = partHeight(0, false) * s, row = (partHeight(1, false) - partHeight(0, false)) * s;
    // Counted in doubles: a room or a scale at the ends of the range gives an infinity or no number here.
    const double most = std::floor((height - fixed) / row + 1e-9);
    if (most >= 1 && left >= 1)
        part.last = first + static_cast<int>(std::min(most, static_cast<double>(left))) - 1;
    return part;
}
