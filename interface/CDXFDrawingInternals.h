// CDXFDrawingInternals: the library's own road to a drawing's document, for the parts built beside the
// drawing (the renderer) and for the tests; hosts never see it.
#pragma once

#include "CDXFDrawing.h"
#include "entities/CDXFEntityStore.h"

#include <utility>

class CDXFContext;
class CDXFMessenger;
class CDXFDocument;

class CDXFDrawingInternals
{
public:
    /// The document of a drawing, or nullptr for an empty drawing.
    static CDXFDocument* Document(CDXFDrawing& d) { return d.m_document.get(); }
    /// The drawing's own state: version flag and handle counter.
    static CDXFContext* Context(CDXFDrawing& d) { return d.m_context.get(); }
    /// The drawing's messages, or nullptr for an empty drawing.
    static CDXFMessenger* Messenger(CDXFDrawing& d) { return d.m_messenger.get(); }
    /// Makes an entity of kind T where a drawing call would (in the open block or the ENTITIES section), on
    /// the layer a drawing call would give it, with the colour given.
    template <class T, class... Args>
    static T& Place(CDXFDrawing& d, long color, Args&&... args)
    {
        const CDXFEntityHead& head = d.Head(d.TargetLayer(), color);
        T& e = d.Target().Add<T>(std::forward<Args>(args)...);
        e.SetHead(head);
        return e;
    }
};
