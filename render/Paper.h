// Paper: the sheets of the A series, the standard scales of technical drawings, and the sheet, scale and
// place a drawing gets from the box of what it draws.
#pragma once

#include "Bounds.h"
#include "DXFRender.h"

#include <string>

namespace dxfrender {

/// Where the drawing lies on the paper.
struct Layout
{
    double widthMm = 0, heightMm = 0;
    double unitsPerMm = 1;
    double left = 0, bottom = 0;  // the drawing point at the lower left corner of the paper
    DXFPaper paper = DXFPaper::Drawing;
    bool landscape = true;
    bool ownSheet = false;
};

/// What the layout needs of a drawing: the box of its geometry, its widest pen, and the thinnest line
/// the picture can show (a pixel of a PNG), both in paper millimetres.
struct Extent
{
    Box box;
    double penMm = 0;
    double pixelMm = 0;
};

/// The map from drawing units to a device of devPerMm units per paper millimetre whose paper is
/// heightDev high, y downwards from its top-left corner.
DXFRenderTransform PaperTransform(const Layout& layout, double devPerMm, double heightDev);

/// The paper and the placement; false with *why when the drawing does not fit what the options ask for
/// or the options make no sense.
bool MakeLayout(const DXFRenderOptions& o, const Extent& e, Layout* layout, DXFRenderCause* why);

}  // namespace dxfrender
