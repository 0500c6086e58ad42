// Calls as steps: a call that cannot get its memory, or whose message handler throws, is undone; and
// the CDXFUtils built on a drawing, which are told when it goes.
#include "CDXFDrawing.h"

#include "CDXFUtils.h"
#include "document/CDXFDocument.h"
#include "entities/CDXFBlock.h"
#include "interface/CDXFDrawingMark.h"
#include "writer/CDXFContext.h"
#include "writer/CDXFMessenger.h"
#include "writer/CDXFWriter.h"

#include <new>
#include <stdexcept>

CDXFDrawing::Step::Step(CDXFDrawing* drawing) noexcept : m_drawing(drawing)
{
    // A call from a handler of this drawing is refused; its message only joins the queue, which throws nothing.
    if (m_drawing && m_drawing->m_messenger && m_drawing->m_messenger->Delivering()) {
        m_drawing->m_messenger->Raise(DXFMessageId::CallFromHandler);
        m_refused = true;
        m_drawing = nullptr;
        return;
    }
    if (!m_drawing || m_drawing->m_steps++ > 0 || !m_drawing->m_mark || !m_drawing->m_document)
        return;
    CDXFDrawingMark& mark = *m_drawing->m_mark;
    mark.document = m_drawing->m_document->GetMark();
    mark.openBlock = m_drawing->m_openBlock.get();
    mark.openBlockMembers = mark.openBlock ? mark.openBlock->GetEntityCount() : 0;
    // Most calls find the style they left: then the mark shares it already, and the copy is cheap.
    mark.state = static_cast<const CDXFDrawingState&>(*m_drawing);
}

CDXFDrawing::Step::~Step()
{
    if (m_drawing)
        --m_drawing->m_steps;
}

void CDXFDrawing::RollBack()
{
    if (!m_mark || !m_document)
        return;
    const CDXFDrawingMark& mark = *m_mark;
    if (m_openBlock && m_openBlock.get() == mark.openBlock)
        m_openBlock->Truncate(mark.openBlockMembers);
    m_document->RollBack(mark.document);
    static_cast<CDXFDrawingState&>(*this) = mark.state;
}

void CDXFDrawing::Recover(CDXFDrawing* drawing)
{
    // The outermost step undoes the whole call.
    if (drawing && drawing->m_steps > 0)
        throw;
    if (drawing)
        drawing->RollBack();
    try {
        throw;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // Only a failed allocation gets here; any other exception has gone on to the caller.
    if (!drawing)
        CDXFMessenger::Send(nullptr, nullptr, DXFMessageId::OutOfMemory);
    else if (drawing->m_context)
        drawing->Raise(DXFMessageId::OutOfMemory);
}

void CDXFDrawing::Attach(CDXFUtils* utils) noexcept
{
    utils->m_nextAttached = m_attached;
    utils->m_previousAttached = nullptr;
    if (m_attached)
        m_attached->m_previousAttached = utils;
    m_attached = utils;
}

void CDXFDrawing::Detach(CDXFUtils* utils) noexcept
{
    if (utils->m_previousAttached)
        utils->m_previousAttached->m_nextAttached = utils->m_nextAttached;
    else if (m_attached == utils)
        m_attached = utils->m_nextAttached;
    if (utils->m_nextAttached)
        utils->m_nextAttached->m_previousAttached = utils->m_previousAttached;
    utils->m_nextAttached = utils->m_previousAttached = nullptr;
}

void CDXFDrawing::Release() noexcept
{
    // The CDXFUtils built on this drawing go on without it, as ones built on no drawing.
    while (m_attached) {
        CDXFUtils* utils = m_attached;
        Detach(utils);
        utils->m_drawing = nullptr;
    }
    m_utils.reset();
    if (m_writer)
        m_writer->Abandon();  // only a file still open here is one that was not written
    m_writer.reset();
    m_openBlock.reset();  // a definition still open is not written
    m_document.reset();
    m_context.reset();
    m_mark.reset();
}
