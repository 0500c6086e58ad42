/// @file
/// The message box: a message of a drawing without a sink of its own (CDXFDrawing::SetMessageSink), and
/// every text of the tools built on the library, goes through one replaceable handler of the process.
#pragma once

#include "DXFExport.h"
#include "DXFMessage.h"

#include <functional>

/// Receives the exact code page 1250 bytes of a message the library shows.
using DXFMessageBoxHandler = std::function<void(const char* text)>;

/// Installs a handler for messages; an empty handler restores the default, which prints the text on
/// standard error converted to UTF-8. Returns once no call of the handler it replaces is running on
/// another thread, so that the caller may then let go of what that handler uses; a handler that waits for
/// the thread calling this must not be running then.
/// \param handler the new handler, or an empty one
/// \return the handler installed before
DXFDRAWING_API DXFMessageBoxHandler DXFSetMessageBoxHandler(DXFMessageBoxHandler handler);

/// Installs a handler of the process that receives each message as a value (its id, number and both
/// texts), in the one place DXFSetMessageBoxHandler installs a text handler; returns as that does.
/// \param sink the new handler, or an empty one for the default
/// \return the handler installed before, as a value handler (a text handler is passed the Polish text)
DXFDRAWING_API DXFMessageSink DXFSetMessageSink(DXFMessageSink sink);

/// Shows a message through the process's handler.
/// \param message the message
DXFDRAWING_API void DXFShowMessage(const DXFMessage& message);

namespace dxf {
/// Shows a text through the installed handler, as a message without a number.
/// \param text the message, in code page 1250
/// \param type ignored
/// \param help ignored
/// \return 1, the OK button
DXFDRAWING_API int AfxMessageBox(const char* text, unsigned int type = 0, unsigned int help = 0);
}  // namespace dxf

#if !defined(DXFDRAWING_NO_GLOBAL_NAMES)
using dxf::AfxMessageBox;
#endif
