// Names that differ only by the case of their letters are one name to CAD programs and readers.
#pragma once

#include "DXFString.h"

#include <string>

namespace dxf {

/// Returns the name with every code page 1250 letter as its capital (ASCII, Polish and the other letters
/// of the code page that have one): two names meet by case exactly when their folds are equal.
std::string FoldCase(const CString& name);

}  // namespace dxf
