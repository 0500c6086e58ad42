// Bounds: the box of what the painter draws, from the entities' own geometry: curves by their extremes,
// texts by the ink of their glyphs in the lettering font, hatches by their boundaries, inserts and
// dimension lines by their blocks. Header extents are not looked at.
#pragma once

#include "Matrix.h"
#include "Reading.h"

#include <string>
#include <unordered_map>

namespace dxfrender {

/// A box in drawing units; empty until a point is added.
struct Box
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    bool Empty() const { return x0 > x1 || y0 > y1; }
    void Add(double x, double y)
    {
        x0 = x < x0 ? x : x0, x1 = x > x1 ? x : x1;
        y0 = y < y0 ? y : y0, y1 = y > y1 ? y : y1;
    }
};

/// The advance of a text and its ink's height above and depth below the baseline, all in capital
/// heights, and the ink's left and right ends along it (left > right for a text without ink).
struct TextExtent
{
    double advance = 0, ascent = 0, descent = 0, left = 1e300, right = -1e300;
};

/// Measures a line of text in the lettering font: the one place the bounds learn how letters are sized.
TextExtent MeasureText(const std::u32string& text);
/// The lettering font's depth below the baseline, in capital heights.
double LetteringDescent();

class Bounds
{
public:
    explicit Bounds(const Tables& tables) : m_tables(tables) {}

    /// Takes in an entity of the ENTITIES section.
    void Add(const Record& r) { Add(r, Affine(), Inherit(), 0); }
    /// The box of the geometry, lines along their middles.
    const Box& Geometry() const { return m_box; }
    /// The widest pen among what is drawn, millimetres: ink reaches half of it past the geometry.
    double PenMm() const { return m_penMm; }

private:
    using Affine = Matrix;
    void Add(const Record& r, const Affine& m, const Inherit& in, int depth);
    void Point(const Affine& m, double x, double y);
    /// The curve m (cos t, sin t) for t from t0 to t1.
    void Curve(const Affine& m, double t0, double t1);
    void Polyline(const Record& r, const Affine& m);
    void Text(const Record& r, const Affine& m);
    void Hatch(const Record& r, const Affine& m);
    void Insert(const Record& r, const Affine& m, const Look& look, int depth);
    const TextExtent& Measured(const std::u32string& text);

    const Tables& m_tables;
    Box m_box;
    double m_penMm = 0;
    std::unordered_map<std::u32string, TextExtent> m_texts;
};

}  // namespace dxfrender
