// CDXFDrawingInternals: the library's own road to a drawing's document, for the parts built beside the
// drawing (the renderer) and for the tests; hosts never see it.
#pragma once

#include "CDXFDrawing.h"

class CDXFContext;
class CDXFDocument;
class CDXFEntity;

class CDXFDrawingInternals
{
public:
    /// The document of a drawing, or nullptr for an empty drawing.
    static CDXFDocument* Document(CDXFDrawing& d) { return d.m_document; }
    /// The drawing's own state: version flag and handle counter.
    static CDXFContext* Context(CDXFDrawing& d) { return d.m_context; }
    /// Places an entity as a drawing call would (into the open block or the ENTITIES section).
    static void Place(CDXFDrawing& d, CDXFEntity* e) { d.Place(e); }
};
