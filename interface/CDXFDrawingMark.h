// CDXFDrawingMark: what a drawing holds when a call begins, so that a call that fails can be undone.
#pragma once

#include "document/CDXFDocument.h"
#include "DXFString.h"

class CDXFBlock;

struct CDXFDrawingMark
{
    CDXFDocument::Mark document{};
    CDXFBlock* openBlock = nullptr;
    int openBlockMembers = 0;
    double minX = 0, minY = 0;
    double dimCenterX = 0, dimCenterY = 0, dimAngle = 0;
    // The attributes a call may change on its way (the sheet tables set the colour and the style).
    long currentColor = 7, hatchColor = 7, currentLineType = 0, currentHatch = 0;
    double hatchScale = 1.0;
    CString currentStyle;
};
