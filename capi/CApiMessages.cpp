// The C interface: its version, the messages (the process's handler, a drawing's own, their delivery
// when a call has finished) and their texts.
#include "capi/CApiDrawing.h"

#include "DXFCodePage.h"
#include "DXFMessageBox.h"

#include <cstring>
#include <mutex>
#include <string>

namespace {
// Drawings closed on this thread so far: a delivery that sees it change stops naming its drawing, which
// a handler may have closed. A plain count, so that a handler leaving by longjmp leaves nothing stale.
thread_local unsigned long t_closes = 0;

// The drawings whose close is delivering its messages, so that one whose handler never returned (a
// longjmp) is still held by the library rather than lost.
std::mutex g_closingMutex;
dxf_drawing* g_closing = nullptr;

void Send(dxf_drawing* drawing, dxf_drawing_message_handler handler, void* user, DXFMessageId id)
{
    if (handler) {
        handler(drawing, static_cast<int>(id), DXFMessageTextUtf8(id), user);
        return;
    }
    DXFMessage message = DXFMessageOf(id);
    message.drawing = drawing ? &drawing->drawing : nullptr;
    DXFShowMessage(message);
}
}  // namespace

namespace dxfc {

void Deliver(dxf_drawing* drawing, bool stays) noexcept
{
    // Everything the loop needs is copied first: nothing of the drawing is read after a handler ran.
    DXFMessageId ids[dxf_drawing::kQueueSize];
    const int count = drawing->queued;
    std::memcpy(ids, drawing->queue, sizeof(DXFMessageId) * static_cast<std::size_t>(count));
    drawing->queued = 0;
    const dxf_drawing_message_handler handler = drawing->handler;
    void* const user = drawing->user;
    const unsigned long closes = t_closes;
    for (int i = 0; i < count; ++i) {
        dxf_drawing* named = stays || t_closes == closes ? drawing : nullptr;
        try {
            Send(named, handler, user, ids[i]);
        } catch (...) {
            return;
        }
    }
}

bool Refused(dxf_drawing& drawing) noexcept
{
    if (!drawing.closing)
        return false;
    // Delivered by the close's own loop, after the handler that made the call has returned.
    try {
        drawing.Raise(DXFMessageId::CallFromHandler);
    } catch (...) {
    }
    return true;
}

}  // namespace dxfc

int DXF_CALL dxf_abi_version(void) { return DXF_ABI_VERSION; }

int DXF_CALL dxf_set_message_handler(dxf_message_handler handler, void* user)
{
    const dxfc::FloatingPointScope scope;
    try {
        if (!handler)
            DXFSetMessageSink(nullptr);
        else
            DXFSetMessageSink([handler, user](const DXFMessage& m) {
                // The table's texts are UTF-8 already; a tool's text (a number of its own, or none) is converted.
                if (m.id != DXFMessageId::None) {
                    handler(m.number, DXFMessageTextUtf8(m.id), user);
                    return;
                }
                const std::string utf8 = DXFCp1250ToUtf8(m.text);
                handler(m.number, utf8.c_str(), user);
            });
        return 0;
    } catch (...) {
        return 15;
    }
}

size_t DXF_CALL dxf_message_text(int number, int language, char* buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    const DXFMessageId id = DXFMessageIdOf(number);
    if (id == DXFMessageId::None)
        return 0;
    const char* text = DXFMessageTextUtf8(id, language == DXF_LANG_ENGLISH ? DXFLanguage::English : DXFLanguage::Polish);
    const std::size_t length = std::strlen(text);
    if (buffer && size > 0) {
        std::size_t n = length < size ? length : size - 1;
        // A character cut short is left out whole: back up over its continuation bytes.
        if (n < length)
            while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
                --n;
        std::memcpy(buffer, text, n);
        buffer[n] = '\0';
    }
    return length + 1;
}

int DXF_CALL dxf_last_message(dxf_drawing* drawing) { return drawing ? drawing->drawing.GetLastMessage() : 0; }

void DXF_CALL dxf_set_drawing_message_handler(dxf_drawing* drawing, dxf_drawing_message_handler handler, void* user)
{
    if (!drawing)
        return;
    drawing->handler = handler;
    drawing->user = user;
}

dxf_drawing* DXF_CALL dxf_drawing_new_with_handler(const char* path, const char* layer, int colour, int version,
                                                   dxf_drawing_message_handler handler, void* user)
{
    dxf_drawing* drawing = nullptr;
    try {
        const dxfc::FloatingPointScope scope;
        bool ok = true;
        const dxf::CString first = dxfc::Cp1250(layer, ok);
        drawing = new dxf_drawing(path ? path : "", first, colour, version, handler, user);
        if (!ok)
            dxfc::ShowUnrepresentable(*drawing);
    } catch (...) {
        return nullptr;
    }
    // A handler may not close the drawing before the host has it: that close is refused.
    while (drawing->queued)
        dxfc::Deliver(drawing, true);
    drawing->opening = false;
    return drawing;
}

dxf_drawing* DXF_CALL dxf_drawing_new(const char* path, const char* layer, int colour, int version)
{
    return dxf_drawing_new_with_handler(path, layer, colour, version, nullptr, nullptr);
}

int DXF_CALL dxf_drawing_close(dxf_drawing* drawing)
{
    if (!drawing)
        return 0;
    if (drawing->closing || drawing->opening) {
        // A handler of the drawing's making or closing: the drawing is the library's until it returns.
        try {
            drawing->Raise(DXFMessageId::CallFromHandler);
        } catch (...) {
        }
        return static_cast<int>(DXFMessageId::CallFromHandler);
    }
    drawing->closing = true;
    int message;
    try {
        const dxfc::FloatingPointScope scope;
        message = drawing->drawing.DXFClose();
    } catch (...) {
        message = 6;  // not reached: the drawing's own sink throws nothing
    }
    // The file is whole or empty, closed and unlocked, the drawing emptied: now its messages.
    if (drawing->queued) {
        {
            std::lock_guard<std::mutex> lock(g_closingMutex);
            drawing->closingNext = g_closing;
            if (g_closing)
                g_closing->closingPrevious = drawing;
            g_closing = drawing;
        }
        while (drawing->queued)
            dxfc::Deliver(drawing, true);
        std::lock_guard<std::mutex> lock(g_closingMutex);
        if (drawing->closingPrevious)
            drawing->closingPrevious->closingNext = drawing->closingNext;
        else
            g_closing = drawing->closingNext;
        if (drawing->closingNext)
            drawing->closingNext->closingPrevious = drawing->closingPrevious;
    }
    delete drawing;
    ++t_closes;
    return message;
}
