// The pens: the width a colour index prints with and, for screen colours, the colour it shows.
#pragma once

namespace dxfrender {

struct Rgb
{
    double r, g, b;
};

/// The pen width in millimetres of a colour index, as a drawing office's pen table gives it.
double PenWidthMm(long colorIndex);
/// The screen colour of an index on white paper: 7 and the near-white ones print black.
Rgb ScreenColor(long colorIndex);

}  // namespace dxfrender
