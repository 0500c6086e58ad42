// CDXFDoublePoint: the size the sheet-table operations return.
#pragma once

/// A pair of doubles: the width (x) and height (y) the sheet-table operations return.
struct CDXFDoublePoint
{
    double x = 0;  ///< width, or x
    double y = 0;  ///< height, or y
    /// Creates the point (0, 0).
    CDXFDoublePoint() = default;
    /// Creates the point (px, py).
    /// \param px the width, or x
    /// \param py the height, or y
    CDXFDoublePoint(double px, double py) : x(px), y(py) {}
};
