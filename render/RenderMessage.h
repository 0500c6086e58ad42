/// @file
/// The renderer's messages as values: an identifier with its number (beyond the library's own), the
/// picture it is about, and its texts in English and Polish from one table (RenderMessage.cpp), delivered to the options' sink or, without one, to the
/// process's handler.
#pragma once

#include "RenderCause.h"

#include <functional>
#include <string>
#include <vector>

/// Every message the renderer shows; the value is its number.
enum class DXFRenderMessageId : int
{
    CannotRender = 101,  ///< nothing was written: why says why
    LightFill = 102,     ///< hatches that would need too many lines were drawn as a light fill
    SelfInsert = 103,    ///< inserts of a block inside itself were left out
    TooDeep = 104,       ///< inserts of blocks nested too deep were left out
    Degenerate = 105,    ///< entities whose size cannot be drawn were left out
    // dxfrender's own: its command line's refusals, {1} the option or the value.
    UnknownOption = 106,
    OptionTakes = 107,   ///< {1} the option, {2} its values as the help shows them
    TakesNumber = 108,
    UnknownPaper = 109,
    UnitsTakes = 110,
    ScaleTakes = 111,
    LangTakes = 112,
    NeedsFiles = 113,
    // dxfrender's line for a picture written, {1} the picture, {2} the paper, {3} the scale, and its words.
    Placed = 114,
    Across = 115,
    Upright = 116,
    OwnSize = 117,       ///< the paper of the drawing's own size
    OwnSheet = 118,
    UnitAssumed = 119,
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
    /// The whole text in the language asked for (text is its English).
    std::string Text(DXFRenderLanguage language) const;
    /// The cause in the language asked for (why is its English).
    std::string Why(DXFRenderLanguage language) const { return cause.Text(language); }
};

/// Receives the renderer's messages; called on the rendering thread, after the picture is in place or
/// refused.
using DXFRenderSink = std::function<void(const DXFRenderMessage& message)>;

/// The identifier as data: "cannot_render", "light_fill", ...
const char* DXFRenderMessageName(DXFRenderMessageId id);
/// The table's text of the message, {1} the picture, {2} the cause or the count, {3} the depth of nesting
/// drawn; "" for a value outside the table.
const char* DXFRenderMessageTemplate(DXFRenderMessageId id, DXFRenderLanguage language);
/// Every identifier of the table, in its order.
std::vector<DXFRenderMessageId> DXFRenderMessageIds();
/// The table's text of the message with its arguments in place.
std::string DXFRenderMessageText(DXFRenderMessageId id, const std::vector<DXFRenderWords>& arguments,
                                 DXFRenderLanguage language);

namespace dxfrender {
/// Makes a message of the table and gives it to the sink, or to the process's handler without one.
void Show(const DXFRenderSink& sink, DXFRenderMessageId id, const std::string& target, const DXFRenderCause& why,
          long count = 0);
}  // namespace dxfrender
