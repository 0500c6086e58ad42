// Output: the format and the paper of a picture, and where the drawing lies on it.
#pragma once

#include "DXFRender.h"

#include <string>

namespace dxfrender {

enum class Format { Pdf, Svg, Png };

/// The format an output path asks for by its extension; false when it names none of them.
bool FormatOf(const std::string& path, Format* format);

/// Where the drawing lies on the paper.
struct Layout
{
    double widthMm = 0, heightMm = 0;
    double unitsPerMm = 1;
    double left = 0, bottom = 0;  // the drawing point at the lower left corner of the paper
};

/// The paper and the placement for drawing extents; false with *why when the options make no sense.
bool MakeLayout(const DXFRenderOptions& o, double x0, double y0, double x1, double y1, Layout* layout,
                std::string* why);

/// Checks the options that do not depend on the drawing.
bool CheckOptions(const DXFRenderOptions& o, Format format, std::string* why);

}  // namespace dxfrender
