// CDXFDrawingMark: what a drawing holds when a call begins, so that a call that fails can be undone.
#pragma once

#include "document/CDXFDocument.h"

class CDXFBlock;

struct CDXFDrawingMark
{
    CDXFDocument::Mark document{};
    CDXFBlock* openBlock = nullptr;
    int openBlockMembers = 0;
    double minX = 0, minY = 0;
    double dimCenterX = 0, dimCenterY = 0, dimAngle = 0;
};
