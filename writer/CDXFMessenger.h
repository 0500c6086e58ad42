// CDXFMessenger: the messages of one drawing. It applies each message's rule (once per drawing or every
// time), keeps the last number, and delivers to the drawing's sink, or to the process's handler when the
// drawing has none. While it holds (the write pass, the constructor) or while a message is being delivered,
// messages wait in a queue of fixed size and go out in the order raised at the next safe point.
#pragma once

#include "DXFMessage.h"

class CDXFMessenger
{
public:
    /// A messenger of a drawing whose sink it reads at each delivery (the drawing owns both).
    CDXFMessenger(CDXFDrawing* drawing, const DXFMessageSink* sink) noexcept : m_drawing(drawing), m_sink(sink) {}
    CDXFMessenger(const CDXFMessenger&) = delete;
    CDXFMessenger& operator=(const CDXFMessenger&) = delete;

    /// Raises a message: under its rule it is delivered now, or queued while holding or delivering. An
    /// exception of the handler passes out, and the messages still queued are dropped.
    void Raise(DXFMessageId id);
    /// Queues the messages raised from now on until Deliver.
    void Hold() noexcept { ++m_holding; }
    /// Ends one Hold; the outermost delivers what was queued, in order. An exception of the handler passes
    /// out, and the messages still queued are dropped.
    void Deliver();
    /// Drops what is queued and stops holding (for a drawing that goes before its safe point).
    void Drop() noexcept;
    /// Returns true while a handler of this drawing is running.
    bool Delivering() const noexcept { return m_delivering > 0; }
    /// Returns the number of the last message shown or queued, 0 for none.
    int Last() const noexcept { return m_last; }

    /// Returns false for a message of the once-per-drawing rule already marked in shown, else marks it.
    static bool Due(unsigned long& shown, DXFMessageId id) noexcept;
    /// Delivers one message of a drawing to its sink, or to the process's handler when it has none.
    static void Send(const DXFMessageSink* sink, CDXFDrawing* drawing, DXFMessageId id);

private:
    void Drain();

    static constexpr int kQueueSize = 32;  // more than the messages a write pass can raise
    CDXFDrawing* m_drawing;
    const DXFMessageSink* m_sink;
    unsigned long m_shown = 0;  // the once-per-drawing messages shown, a bit a number
    int m_last = 0;
    int m_holding = 0;
    int m_delivering = 0;
    DXFMessageId m_queue[kQueueSize] = {};
    int m_queued = 0;
};
