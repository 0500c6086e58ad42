// Hairline: a thin solid line straight into an image (RGB24 or ink only), antialiased by its exact coverage across the
// line. cairo composites the whole box around a stroke, which for long thin lines costs a hundred times
// the pixels that get ink.
#pragma once

#include "Pens.h"

namespace dxfrender {

struct Image
{
    unsigned char* data;
    int width, height, stride;
    bool alpha;  // one byte of ink per pixel (black on white) instead of RGB24
};

/// Draws the line from (x0, y0) to (x1, y1), in pixels, width pixels wide with square ends.
void Hairline(const Image& image, double x0, double y0, double x1, double y1, double width, Rgb color);

}  // namespace dxfrender
