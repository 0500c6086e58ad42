// The unit a drawing names for its lengths ($INSUNITS), in millimetres, which the standard scales and a
// drawing's true size on paper are counted in.
#pragma once

namespace dxfrender {

/// Millimetres of one unit of an $INSUNITS code; 0 for unitless (0) and for a code the format has not.
double MmOfUnits(long code);

/// The unit's name, "cm", or "" where MmOfUnits gives 0.
const char* UnitsName(long code);

}  // namespace dxfrender
