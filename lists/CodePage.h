// The drawing's code page 1250: the texts of a list as the drawing holds them.
#pragma once

#include "Locations.h"
#include "dxfdrawing.h"

#include <string>

namespace dxfsheet {

/// Returns the code page 1250 form of a UTF-8 text for the drawing; fails on a control character, on
/// bytes that are not UTF-8 and on a character the code page does not hold.
CString ToCp1250(const std::string& utf8, const Locator& where);

}  // namespace dxfsheet
