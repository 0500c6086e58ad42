// Names as they are compared.
#pragma once

#include <string>

namespace dxfsheet {

/// Returns a name as it is compared: ASCII letters in small case, Polish letters without their marks,
/// blanks, hyphens and underscores as one '_', nothing at either end.
std::string FoldName(const std::string& utf8);

}  // namespace dxfsheet
