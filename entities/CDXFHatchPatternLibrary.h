// The built-in hatch pattern library: 98 named entries of pattern lines.
#pragma once

#include "entities/CDXFHatchPatternLine.h"

namespace dxf {

/// One entry of the library: its name and its lines in stored form (offsets in drawing axes).
struct HatchPatternEntry
{
    const char* name;
    const CDXFHatchPatternLine* lines;
    int lineCount;
};

/// Returns the entry of an index from 1 to 98, or nullptr for any other index.
const HatchPatternEntry* HatchPatternAt(long index);

}  // namespace dxf
