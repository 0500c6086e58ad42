// CDXFHatchPatternLine: one family of parallel dashed lines of a hatch pattern, at hatch scale 1.
#pragma once

class CDXFHatchPatternLine
{
public:
    /// No line of the library has more dash values than this.
    static constexpr int kMaxDashes = 6;

    double angle;     // direction of the lines, degrees
    double baseX;     // a point the first line passes through
    double baseY;
    double offsetX;   // from one line of the family to the next, in drawing axes
    double offsetY;
    int dashCount;
    double dashes[kMaxDashes];  // positive: dash; negative: gap; 0: dot
};
