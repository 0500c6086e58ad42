/*
 * Turns table units into drawing units, by origin and scale, and hands each shape to the drawing;
 * text heights scale too, and text is never rotated.
 */
#include "sheets/CDXFSheetPen.h"

#include "CDXFDrawing.h"

void CDXFSheetPen::Line(double dx1, double dy1, double dx2, double dy2)
{
    m_drawing.Line(m_x + dx1 * m_s, m_y + dy1 * m_s, m_x + dx2 * m_s, m_y + dy2 * m_s);
}

void CDXFSheetPen::HeavyLine(double dx1, double dy1, double dx2, double dy2)
{
    // The current colour belongs to the drawing, so later calls would inherit the heavy one if it
    // weren't put back.
    long color = m_drawing.GetCurrentColor();
    m_drawing.SetCurrentColor(kSheetHeavyColor);
    Line(dx1, dy1, dx2, dy2);
    m_drawing.SetCurrentColor(color);
}

void CDXFSheetPen::Rectangle(double dx1, double dy1, double dx2, double dy2)
{
    m_drawing.Rectangle(m_x + dx1 * m_s, m_y + dy1 * m_s, m_x + dx2 * m_s, m_y + dy2 * m_s);
}

void CDXFSheetPen::Text(double dx, double dy, double height, const CString& text, long horizontal, long vertical)
{
    m_drawing.Text(m_x + dx * m_s, m_y + dy * m_s, height * m_s, text, horizontal, vertical, 0.0);
}
