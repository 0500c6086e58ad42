// TEMPORARY stub placed by the lead so that everyone links; the hatch helper replaces this file
// (or deletes it if the library data lives in another file).
#include "CDXFHatchPatternLibrary.h"

namespace dxf {
const HatchPatternEntry* HatchPatternAt(long) { return nullptr; }
}  // namespace dxf
