// Names of the built-in line types, shared by every entity that is stamped with one.
#pragma once

#include "DXFString.h"

/// Returns the library name of a line type number (0 to 31), or an empty string outside the library.
const CString& DXFLineTypeName(long number);
