// Output: the format of a picture and the options that do not depend on the drawing.
#pragma once

#include "DXFRender.h"
#include "Paper.h"

#include <string>

namespace dxfrender {

enum class Format { Pdf, Svg, Png };

/// The format an output path asks for by its extension; false when it names none of them.
bool FormatOf(const std::string& path, Format* format);

/// Checks the options that do not depend on the drawing.
bool CheckOptions(const DXFRenderOptions& o, Format format, DXFRenderCause* why);

}  // namespace dxfrender
