// The diameter signs engineers head a column with: the folding of names and the drawing's texts know them.
#pragma once

namespace dxfsheet {
namespace input {

// The diameter signs engineers head a column with, which code page 1250 does not hold: O with a stroke,
// the diameter sign and the Greek phi, all read as "fi".
extern const char* const kDiameterSigns[6];

}  // namespace input
}  // namespace dxfsheet
