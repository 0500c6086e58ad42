// The office's own sheet: a DXF template whose frame and title block the tables are drawn on, its title
// block filled from the sheet's texts, the tables placed and scaled inside its drawing area.
#pragma once

#include "Output.h"
#include "Schedules.h"

#include <array>
#include <string>
#include <vector>

namespace dxfsheet {

/// Paper kept free between the edges of the template's drawing area and the tables, in millimetres.
constexpr double kAreaMarginMm = 5;
/// Room above a table's top-left corner for its title, in table units times the scale.
constexpr double kTableTitleRoom = 1.0;

/// Returns the template of the file at path (UTF-8) with its drawing area (CDXFDrawing::FindTemplateArea);
/// throws InputError naming the file, placed at where, when it cannot be read or leaves no area.
SheetTemplate ReadTemplate(const std::string& path, const Location& where);

/// The paper the drawing area leaves the tables, its margins taken off, in millimetres.
double AreaAcrossMm(const SheetTemplate& office);
double AreaDownMm(const SheetTemplate& office);
/// The width of the template's frame on paper, in millimetres.
double FrameWidthMm(const SheetTemplate& office);

/// Where the template went: the scale of the sheet (paper per true length), each sheet's frame in drawing
/// units (x0, y0, x1, y1), and what the import said of what it left out ("" when nothing).
struct TemplatePlacement
{
    double paperPerTrue = 0;
    std::vector<std::array<double, 4>> frames;
    std::string leftOut;
};

/// The tables' box in drawing units, as they were drawn.
struct TablesBox
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(double x, double y, double width, double height);
    bool Empty() const { return x0 > x1; }
};

/// The frames of the sheets of a layout continued over the template (x0, y0, x1, y1, in drawing units).
std::vector<std::array<double, 4>> TemplateFrames(const SheetTemplate& office, const SheetLayout& layout);

/// Inserts the sheet's template around the tables drawn in box: at the scale of a layout continued over
/// sheets of it, a template for each sheet side by side; else at the largest standard scale, up to 1:1 or
/// the one that makes the schedule's texts legible, at which the box fits the drawing area, the tables in
/// its top-left corner. The title block is filled from the sheet's title texts, "scale" with the scale
/// when it has none. Throws InputError when the tables fit at no scale down to 1:100 or the library
/// refuses the file.
TemplatePlacement PlaceTemplate(CDXFDrawing& drawing, const Sheet& sheet, const SheetLayout& layout,
                                const TablesBox& box);

}  // namespace dxfsheet
