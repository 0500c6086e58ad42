// Drawings whose entities' own boxes enclose no area, and drawings beside them whose boxes do: the
// header's extents of the first are the box of what is drawn, of the second the boxes' as always.
#pragma once

#include "TestSupport.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace dxftest {

struct ExtentsCase
{
    const char* name;
    int version;
    std::function<void(CDXFDrawing&)> draw;
    bool degenerate;  // the entities' boxes enclose no area
};

inline void OneDimension(CDXFDrawing& d) { d.DimensionLine("100", 0, 0, 100, 0, 0, 15, 2.5, 1.5, 2.5, 256, 0); }

inline const std::vector<ExtentsCase>& ExtentsCases()
{
    static const std::vector<ExtentsCase> cases = {
        {"dimension_r2000", 1, OneDimension, true},
        {"dimension_r14", 0, OneDimension, true},
        {"dimension_and_text", 1,
         [](CDXFDrawing& d) {
             OneDimension(d);
             d.Text(0, 0, 5, "Rzut parteru", 0, 4, 0);
         },
         true},
        {"text_alone", 1, [](CDXFDrawing& d) { d.Text(20, 30, 3.5, "Przekr\xF3j A-A", 1, 1, 30); }, true},
        {"hatch_alone", 1,
         [](CDXFDrawing& d) {
             CArray<double, double> square;
             for (double v : {10, 10, 40, 10, 40, 25, 10, 25})
                 square.Add(v);
             d.SetCurrentHatch(98, 1.0);
             d.HatchPolyline(square);
         },
         true},
        {"lines_and_a_dimension", 1,
         [](CDXFDrawing& d) {
             d.Rectangle(0, 60, 100, 0);
             OneDimension(d);
             d.Text(50, 30, 5, "Strop", 1, 1, 0);
         },
         false},
    };
    return cases;
}

/// The x and y values of a header variable of a file's lines.
inline std::vector<double> HeaderPoint(const std::vector<std::string>& lines, const std::string& name)
{
    std::vector<double> out;
    for (std::size_t i = 0; i + 5 < lines.size(); i += 2)
        if (lines[i] == "  9" && lines[i + 1] == name)
            return {std::atof(lines[i + 3].c_str()), std::atof(lines[i + 5].c_str())};
    return out;
}

}  // namespace dxftest
