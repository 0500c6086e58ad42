// The ELLIPSE a box and two angles give: the curve c + ((x2 - x1) / 2 cos t, (y1 - y2) / 2 sin t) from the
// start to the end angle, written with the major axis along the longer side, a ratio of at most 1 and
// parameters that run counter-clockwise over the same points.
#pragma once

#include "entities/DXFAngle.h"

#include <cmath>

namespace dxf {

struct EllipseAxes
{
    double centerX, centerY;
    double majorX, majorY;  // end of the major axis, relative to the centre
    double ratio;           // minor to major, 0 < ratio <= 1 when Drawable
    double start, end;      // parameters, radians
};

/// Box corners, (x1, y1) top-left and (x2, y2) bottom-right in the usual order, and the angles in degrees.
inline EllipseAxes EllipseInBox(double x1, double y1, double x2, double y2, double startDeg, double endDeg)
{
    const double w = x2 - x1, h = y1 - y2;
    EllipseAxes e;
    e.centerX = x1 + w / 2;
    e.centerY = y2 + h / 2;
    const double s = Radians(startDeg), t = Radians(endDeg);
    // A full turn covers the whole curve whichever way it runs.
    const bool full = startDeg == 0 && endDeg == 360;
    // The box's signs turn the curve clockwise when exactly one of its sides runs backwards.
    const bool reversed = (w < 0) != (h < 0);
    if (std::fabs(w) >= std::fabs(h)) {
        e.majorX = w / 2;
        e.majorY = 0.0;
        e.ratio = std::fabs(h / w);
        e.start = full || !reversed ? s : -t;
        e.end = full || !reversed ? t : -s;
    } else {
        // Along y the parameter starts a quarter turn later.
        e.majorX = 0.0;
        e.majorY = h / 2;
        e.ratio = std::fabs(w / h);
        e.start = full ? s : reversed ? kPi / 2 - t : s - kPi / 2;
        e.end = full ? t : reversed ? kPi / 2 - s : t - kPi / 2;
    }
    return e;
}

/// Returns true when the ellipse has a major axis and a ratio that the file does not round to 0
/// (a box without height or width, or far longer than high, has none).
inline bool Drawable(const EllipseAxes& e)
{
    constexpr double kLastDecimalHalf = 5e-7;  // below this a real is written as 0.000000
    const double major = std::fmax(std::fabs(e.majorX), std::fabs(e.majorY));
    return std::isfinite(major) && std::isfinite(e.ratio) && major > kLastDecimalHalf && e.ratio > kLastDecimalHalf &&
           std::isfinite(e.start) && std::isfinite(e.end);
}

}  // namespace dxf
