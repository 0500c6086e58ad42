// CDXFEntityHead: what the head of an entity's record says besides its kind: layer, line type and colour.
#pragma once

#include "DXFString.h"

/// Entities of a drawing share few of these, so each is held once (CDXFHeadPool) and an entity keeps a
/// pointer to its own.
struct CDXFEntityHead
{
    CString layer;
    CString lineType;  // the name of group 6, empty for a line type outside the library
    long color = 7;

    /// The head of an entity that was never placed: no layer name, no line type name, colour 7.
    static const CDXFEntityHead& Unplaced()
    {
        static const CDXFEntityHead head;
        return head;
    }
};
