// printf-style formatting that ignores the process locale, for every number the library writes.
#pragma once

#include "DXFString.h"

/// Returns the text printf would produce in the "C" locale, whatever locale the host set.
CString DXFFormatC(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
