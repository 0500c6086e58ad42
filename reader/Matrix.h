// Matrix: an affine map of the plane, x' = xx x + xy y + x0, y' = yx x + yy y + y0, for every reader of a
// drawing that places blocks: the renderer's painter and the import's look at a template.
#pragma once

#include "reader/RecordReader.h"

#include <cmath>

namespace dxfread {

struct Matrix
{
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    Point Apply(double x, double y) const { return {xx * x + xy * y + x0, yx * x + yy * y + y0}; }
    Point Apply(Point p) const { return Apply(p.x, p.y); }
    /// The map that applies inner first, then this one.
    Matrix Then(const Matrix& inner) const
    {
        Matrix m;
        m.xx = xx * inner.xx + xy * inner.yx;
        m.yx = yx * inner.xx + yy * inner.yx;
        m.xy = xx * inner.xy + xy * inner.yy;
        m.yy = yx * inner.xy + yy * inner.yy;
        m.x0 = xx * inner.x0 + xy * inner.y0 + x0;
        m.y0 = yx * inner.x0 + yy * inner.y0 + y0;
        return m;
    }
    /// This map after a translation, a rotation (radians, counter-clockwise) or a scaling of its input.
    Matrix Translated(double tx, double ty) const { return Then(Matrix{1, 0, 0, 1, tx, ty}); }
    Matrix Rotated(double radians) const
    {
        double c = std::cos(radians), s = std::sin(radians);
        return Then(Matrix{c, s, -s, c, 0, 0});
    }
    Matrix Scaled(double sx, double sy) const { return Then(Matrix{sx, 0, 0, sy, 0, 0}); }
    /// How much the map stretches lengths on average: the square root of its area factor.
    double Scale() const { return std::sqrt(std::fabs(xx * yy - xy * yx)); }
    /// Every number finite, and the map turns no area into nothing or into infinity.
    bool Finite() const
    {
        double det = xx * yy - xy * yx;
        return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(det) && det != 0;
    }
};

}  // namespace dxfread
