/// @file
/// The renderer's messages as values: an identifier with its number (beyond the library's own), the
/// picture it is about, and its English text, delivered to the options' sink or, without one, to the
/// process's handler.
#pragma once

#include "RenderCause.h"

#include <functional>
#include <string>

/// Every message the renderer shows; the value is its number.
enum class DXFRenderMessageId : int
{
    CannotRender = 101,  ///< nothing was written: why says why
    LightFill = 102,     ///< hatches that would need too many lines were drawn as a light fill
    SelfInsert = 103,    ///< inserts of a block inside itself were left out
    TooDeep = 104,       ///< inserts of blocks nested too deep were left out
    Degenerate = 105,    ///< entities whose size cannot be drawn were left out
};

/// One message of the renderer.
struct DXFRenderMessage
{
    DXFRenderMessageId id = DXFRenderMessageId::CannotRender;
    int number = 0;      ///< the id's value
    std::string target;  ///< the picture's path as given
    std::string why;     ///< CannotRender: the cause, in English
    DXFRenderCause cause;  ///< CannotRender: the cause as a value, its text in either language
    long count = 0;      ///< the notes: how many entities it is about
    std::string text;    ///< the whole English text, as the process's handler is given it
    /// The cause in the language asked for (why is its English).
    std::string Why(DXFRenderLanguage language) const { return cause.Text(language); }
};

/// Receives the renderer's messages; called on the rendering thread, after the picture is in place or
/// refused.
using DXFRenderSink = std::function<void(const DXFRenderMessage& message)>;

/// The identifier as data: "cannot_render", "light_fill", ...
const char* DXFRenderMessageName(DXFRenderMessageId id);

namespace dxfrender {
/// Makes a message of the table and gives it to the sink, or to the process's handler without one.
void Show(const DXFRenderSink& sink, DXFRenderMessageId id, const std::string& target, const DXFRenderCause& why,
          long count = 0);
}  // namespace dxfrender
