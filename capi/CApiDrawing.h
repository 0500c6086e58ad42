// The C interface's drawing handle and what every entry point shares: the text conversion at the
// boundary and the guard that keeps every exception inside the library.
#pragma once

#include "CDXFDrawing.h"
#include "DXFArray.h"
#include "DXFString.h"
#include "capi/CApiFloatingPoint.h"
#include "dxfdrawing_c.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>

/// A drawing as the C host holds it. Its messages wait here, in a queue that takes no memory, until the
/// C function that raised them has finished: a handler is then called with nothing of the library left on
/// the stack, so that one leaving by longjmp or a foreign exception leaves nothing half done.
struct dxf_drawing
{
    dxf_drawing(const char* path, const dxf::CString& layer, int colour, int version,
                dxf_drawing_message_handler h, void* u)
        : handler(h), user(u),
          drawing(CDXFUtf8Path{path}, layer, colour, version, [this](const DXFMessage& m) { Queue(m.id); })
    {
    }

    /// Raises a message of the drawing, under its rule.
    void Raise(DXFMessageId id) { drawing.Raise(id); }
    /// Runs a call that draws several entities as one step of the drawing: when it fails it is undone whole
    /// (a failed allocation is message 15) and gives a value-made result.
    template <class Call>
    auto Step(Call call) -> decltype(call())
    {
        return CDXFDrawing::Transaction(&drawing, call);
    }
    void Queue(DXFMessageId id) noexcept
    {
        if (queued < kQueueSize)
            queue[queued++] = id;
    }

    static constexpr int kQueueSize = 32;
    DXFMessageId queue[kQueueSize] = {};
    int queued = 0;
    dxf_drawing_message_handler handler;
    void* user;
    bool opening = true;   // dxf_drawing_new is delivering its messages
    bool closing = false;  // dxf_drawing_close is delivering its messages: changing calls are refused
    dxf_drawing* closingPrevious = nullptr;  // the list of drawings whose close is delivering
    dxf_drawing* closingNext = nullptr;
    CDXFDrawing drawing;
    CDXFReinforcementOptions rebarOptions;  // the flags and the element set, each kept when the other is set
    CDXFReinforcementSummary summary;       // the steel of the schedules added to it
};

namespace dxfc {

/// Returns a UTF-8 text in code page 1250 (null is empty). Each character the code page lacks becomes
/// \U+XXXX, as CAD programs read it; each byte that is not UTF-8 becomes '?', and the first time in a
/// drawing message 16 says so.
dxf::CString Cp1250(dxf_drawing& drawing, const char* utf8);
/// The same without a drawing: ok becomes false when a byte was not UTF-8.
dxf::CString Cp1250(const char* utf8, bool& ok);
/// Raises message 16 (shown once per drawing).
void ShowUnrepresentable(dxf_drawing& drawing);

/// Fills a caller's buffer with a code page 1250 text in UTF-8 (each \U+XXXX as its character), whole
/// characters only, and a zero;
/// returns the length of the whole text in UTF-8.
std::size_t FillUtf8(const dxf::CString& cp1250, char* buffer, std::size_t size);
/// The same for a text in UTF-8.
std::size_t FillUtf8(const std::string& utf8, char* buffer, std::size_t size);

/// Returns the x, y pairs of count points as the C++ interface takes them.
dxf::CArray<double, double> Points(const double* xy, std::size_t count);

/// Delivers the messages waiting in a drawing, in order, to its handler or else the process's. The
/// drawing is not touched once a handler has closed a drawing (it may be this one): the rest then get a
/// null drawing. A handler's exception is dropped, with the messages after it.
void Deliver(dxf_drawing* drawing, bool stays = false) noexcept;
/// Returns true, raising message 18 (delivered after the handler that called), for a changing call on a
/// drawing being closed.
bool Refused(dxf_drawing& drawing) noexcept;

/// Raises message 15 (shown once per drawing) for an allocation of the C interface's own that failed.
void ShowOutOfMemory(dxf_drawing& drawing) noexcept;

/// Runs a call in the library's floating-point environment: a failed allocation is message 15, and no
/// exception gets out.
template <class Call>
void Run(dxf_drawing& drawing, Call call) noexcept
{
    const FloatingPointScope scope;
    try {
        call();
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(drawing);
    } catch (const std::length_error&) {
        ShowOutOfMemory(drawing);
    } catch (...) {
    }
}

/// Runs a changing call on a drawing, then delivers its messages in the caller's own floating-point
/// environment; a null drawing does nothing, a drawing being closed refuses, and no exception gets out.
template <class Call>
void Guard(dxf_drawing* drawing, Call call) noexcept
{
    if (!drawing || Refused(*drawing))
        return;
    Run(*drawing, [&] { call(*drawing); });
    if (drawing->queued)
        Deliver(drawing);
}

/// Runs a call that gives a result (a reading one: also on a drawing being closed, which is empty); a null
/// drawing and an exception give the fallback.
template <class Result, class Call>
Result Guard(dxf_drawing* drawing, Result fallback, Call call) noexcept
{
    if (!drawing)
        return fallback;
    Result result = fallback;
    Run(*drawing, [&] { result = call(*drawing); });
    if (drawing->queued)
        Deliver(drawing);
    return result;
}

}  // namespace dxfc
