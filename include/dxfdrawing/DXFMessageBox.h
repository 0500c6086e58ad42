/// @file
/// The message box: every message the library shows goes through one replaceable handler.
#pragma once

#include "DXFExport.h"

#include <functional>

/// Receives the exact code page 1250 bytes of a message the library shows.
using DXFMessageBoxHandler = std::function<void(const char* text)>;

/// Installs a handler for messages; an empty handler restores the default, which prints the text on
/// standard error converted to UTF-8.
/// \param handler the new handler, or an empty one
/// \return the handler installed before
DXFDRAWING_API DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler);

namespace dxf {
/// Shows a message through the installed handler.
/// \param text the message, in code page 1250
/// \param type ignored
/// \param help ignored
/// \return 1, the OK button
DXFDRAWING_API int AfxMessageBox(const char* text, unsigned int type = 0, unsigned int help = 0);
}  // namespace dxf

#if !defined(DXFDRAWING_NO_GLOBAL_NAMES)
using dxf::AfxMessageBox;
#endif
