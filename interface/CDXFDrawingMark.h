// CDXFDrawingMark: what a drawing holds when a call begins, so that a call that fails can be undone.
#pragma once

#include "document/CDXFDocument.h"
#include "CDXFDrawing.h"

class CDXFBlock;

struct CDXFDrawingMark
{
    CDXFDocument::Mark document{};
    CDXFBlock* openBlock = nullptr;
    int openBlockMembers = 0;
    CDXFDrawingState state;
};
