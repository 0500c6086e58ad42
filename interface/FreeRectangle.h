// The largest rectangle of a box that none of a drawing's segments and boxes enters: a sheet template's
// drawing area beside its title block.
#pragma once

#include "interface/TemplateFootprint.h"

#include <vector>

namespace dxtemplate {

/// Cells along the longer side of the box searched: on an A0 sheet a cell of 1.2 mm, on an A3 one 0.4 mm.
constexpr int kCells = 1024;

/// Returns the largest axis-parallel rectangle inside within that no segment or box enters, to within a
/// cell of a grid of kCells along within's longer side (the rectangle's cells are wholly free); an empty
/// box when every cell is taken.
Box LargestFree(const Box& within, const std::vector<Segment>& segments, const std::vector<Box>& boxes);

}  // namespace dxtemplate
