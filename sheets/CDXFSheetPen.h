// CDXFSheetPen: draws a sheet table in its own units, from the table's top-left corner and scale.
#pragma once

#include "DXFString.h"

class CDXFDrawing;

/// A straight rule of a table, from (dx1, dy1) to (dx2, dy2) in table units (dy negative downwards).
struct DXFSheetRule
{
    double dx1, dy1, dx2, dy2;
};

/// A fixed lettering of a table: position, height and alignment codes of CDXFDrawing::Text.
struct DXFSheetLabel
{
    double dx, dy, height;
    const char* text;
    long horizontal, vertical;
};

/// Heavy rulings of the tables are drawn in this colour; everything else by layer.
constexpr long kSheetHeavyColor = 3;
constexpr long kSheetByLayer = 256;

class CDXFSheetPen
{
public:
    /// A point (dx, dy) lands at (x + dx * s, y + dy * s); a height h is drawn as h * s.
    CDXFSheetPen(CDXFDrawing& drawing, double x, double y, double s) : m_drawing(drawing), m_x(x), m_y(y), m_s(s) {}

    void Line(double dx1, double dy1, double dx2, double dy2);
    void Line(const DXFSheetRule& rule) { Line(rule.dx1, rule.dy1, rule.dx2, rule.dy2); }
    /// Draws a rule in the heavy colour and gives the current colour back.
    void HeavyLine(double dx1, double dy1, double dx2, double dy2);
    void Rectangle(double dx1, double dy1, double dx2, double dy2);
    void Text(double dx, double dy, double height, const CString& text, long horizontal, long vertical);
    void Text(const DXFSheetLabel& label) { Text(label.dx, label.dy, label.height, label.text, label.horizontal, label.vertical); }

    CDXFDrawing& Drawing() { return m_drawing; }
    double Scale() const { return m_s; }

private:
    CDXFDrawing& m_drawing;
    double m_x, m_y, m_s;
};
