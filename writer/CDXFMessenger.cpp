/*
 * Filters messages by rule, queues them and sends them one by one. Raise and Deliver both lead to
 * Drain, which they start only when no hold is open and no handler runs. A nested Raise just
 * queues, and the running loop picks it up.
 */
#include "writer/CDXFMessenger.h"

#include "DXFMessageBox.h"

void CDXFMessenger::Send(const DXFMessageSink* sink, CDXFDrawing* drawing, DXFMessageId id)
{
    DXFMessage message = DXFMessageOf(id);
    message.drawing = drawing;
    if (sink && *sink)
        (*sink)(message);
    else
        DXFShowMessage(message);
}

bool CDXFMessenger::Due(unsigned long& shown, DXFMessageId id) noexcept
{
    if (DXFMessageRuleOf(id) != DXFMessageRule::OncePerDrawing)
        return true;
    // The mask keeps the shift below 32; message 7 marks bit 0x80.
    const unsigned long bit = 1ul << (static_cast<int>(id) & 31);
    if (shown & bit)
        return false;
    shown |= bit;
    return true;
}

void CDXFMessenger::Raise(DXFMessageId id)
{
    if (!Due(m_shown, id))
        return;
    m_last = static_cast<int>(id);
    if (m_queued < kQueueSize)
        m_queue[m_queued++] = id;
    if (m_holding == 0 && m_delivering == 0)
        Drain();
}

void CDXFMessenger::Deliver()
{
    // After two Holds the first Deliver only counts down to 1.
    if (m_holding > 0 && --m_holding > 0)
        return;
    if (m_delivering == 0)
        Drain();
}

void CDXFMessenger::Drop() noexcept
{
    m_queued = 0;
    m_holding = 0;
}

void CDXFMessenger::Drain()
{
    // Messages a handler raises (a refused call) join the queue and go out after it returns.
    while (m_queued > 0) {
        const DXFMessageId id = m_queue[0];
        for (int i = 1; i < m_queued; ++i)
            m_queue[i - 1] = m_queue[i];
        --m_queued;
        ++m_delivering;
        try {
            Send(m_sink, m_drawing, id);
        } catch (...) {
            // Without this step, later messages would queue but never go out.
            --m_delivering;
            m_queued = 0;
            throw;
        }
        --m_delivering;
    }
}
