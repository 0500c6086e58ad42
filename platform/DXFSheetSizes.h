// The sheets of the A series and a technical drawing's margins on them: the renderer places its pictures
// on these sheets and dxfsheet continues its schedules over them, so both take them from here.
#pragma once

namespace dxf {

/// A sheet of the A series: its name and its short and long sides in mm.
struct DXFSheetSize
{
    const char* name;
    double shortMm, longMm;
};

/// A4 to A0, smallest first.
inline constexpr DXFSheetSize kSheetSizes[] = {
    {"A4", 210, 297}, {"A3", 297, 420}, {"A2", 420, 594}, {"A1", 594, 841}, {"A0", 841, 1189}};

/// A technical drawing sheet leaves 20 mm for binding at its left edge and 10 mm at the others.
inline constexpr double kSheetBindingMm = 20, kSheetEdgeMm = 10;

}  // namespace dxf
