// The built-in font list of the text styles: font numbers 6 to 22 and their shape files.
#pragma once

#include "DXFString.h"

/// Returns the font file of a font number (6 to 22), or an empty string for any other number.
const CString& DXFFontFile(long number);
