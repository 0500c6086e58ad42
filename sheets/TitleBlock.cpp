// The title block of a drawing sheet: labels on the left, the host's texts beside them, order data,
// drawing number and scale on the right.
#include "CDXFUtils.h"

#include "sheets/CDXFSheetPen.h"
#include "CDXFDrawing.h"

namespace {

constexpr double kWidth = CDXFUtils::kTitleBlockWidth;
constexpr double kHeight = CDXFUtils::kTitleBlockHeight;

// Frame columns in the heavy colour: labels | values | order data.
const DXFSheetRule kColumnRules[] = {
    {1.5, 0, 1.5, -5.28},
    {9, 0, 9, -5.28},
};

// Thin rulings: the four rows of 0.42 under the design unit, and the rows of the two person bands.
const DXFSheetRule kThinRules[] = {
    {0, -0.6, 11.2, -0.6},     {0, -1.02, 11.2, -1.02},   {0, -1.44, 11.2, -1.44},   {0, -1.86, 11.2, -1.86},
    {1.5, -2.78, 5.25, -2.78}, {1.5, -3.28, 5.25, -3.28}, {1.5, -4.28, 5.25, -4.28}, {1.5, -4.78, 5.25, -4.78},
};

// Heavy rulings: the tops of the designer and checker bands and the end of their name fields.
const DXFSheetRule kHeavyRules[] = {
    {0, -2.28, 11.2, -2.28},
    {0, -3.78, 11.2, -3.78},
    {5.25, -2.28, 5.25, -5.28},
};

// Fixed labels: position, height, text (code page 1250), horizontal and vertical alignment.
const DXFSheetLabel kLabels[] = {
    {0.05, -0.2, 0.1, "JEDNOSTKA", 0, 1},
    {0.05, -0.4, 0.1, "PROJEKTOWA:", 0, 1},
    {0.05, -0.81, 0.1, "TEMAT:", 0, 1},
    {0.05, -1.23, 0.1, "OBIEKT:", 0, 1},
    {0.05, -1.65, 0.1, "ADRES:", 0, 1},
    {0.05, -2.07, 0.1, "TYTU\xA3"" RYSUNKU:", 0, 1},
    {0.05, -3.03, 0.1, "PROJEKTANT:", 0, 1},
    {0.05, -4.53, 0.1, "SPRAWDZAJ\xA5""CY:", 0, 1},
    {10.1, -4.155, 0.1, "SKALA:", 1, 1},
    {10.1, -2.655, 0.1, "NR RYS.", 1, 1},
    {10.1, -0.3, 0.1, "LOGO:", 1, 1},
    {9.05, -0.65, 0.08, "Nr zlec.", 0, 3},
    {9.05, -1.07, 0.08, "Faza:", 0, 3},
    {9.05, -1.49, 0.08, "Data:", 0, 3},
    {9.05, -1.91, 0.08, "Wydanie:", 0, 3},
    {1.55, -2.33, 0.08, "Tytu\xB3"":", 0, 3},
    {1.55, -2.83, 0.08, "Imi\xEA"":", 0, 3},
    {1.55, -3.33, 0.08, "Nazwisko:", 0, 3},
    {1.55, -3.83, 0.08, "Tytu\xB3"":", 0, 3},
    {1.55, -4.33, 0.08, "Imi\xEA"":", 0, 3},
    {1.55, -4.83, 0.08, "Nazwisko:", 0, 3},
};

// The host's texts: position, height, text number (1 to 18), horizontal and vertical alignment.
// The scale (18) is drawn before the drawing number (17).
struct TitleValue
{
    double dx, dy, height;
    int text;
    long horizontal, vertical;
};

const TitleValue kValues[] = {
    {1.55, -0.2, 0.1, 1, 0, 1},   {1.55, -0.4, 0.1, 2, 0, 1},   {1.55, -0.81, 0.1, 3, 0, 1},
    {1.55, -1.23, 0.1, 4, 0, 1},  {1.55, -1.65, 0.1, 5, 0, 1},  {1.55, -2.07, 0.1, 6, 0, 1},
    {1.55, -2.56, 0.1, 7, 0, 3},  {1.55, -3.06, 0.1, 8, 0, 3},  {1.55, -3.56, 0.1, 9, 0, 3},
    {1.55, -4.06, 0.1, 10, 0, 3}, {1.55, -4.56, 0.1, 11, 0, 3}, {1.55, -5.06, 0.1, 12, 0, 3},
    {10.1, -0.82, 0.1, 13, 1, 3}, {10.1, -1.24, 0.1, 14, 1, 3}, {10.1, -1.66, 0.1, 15, 1, 3},
    {10.1, -2.08, 0.1, 16, 1, 3}, {10.1, -4.53, 0.1, 18, 1, 1}, {10.1, -3.03, 0.1, 17, 1, 1},
};

}  // namespace

CDXFDoublePoint CDXFUtils::RysujTabeleGlowna(double x, double y, double s)
{
    return CDXFDrawing::Transaction(m_drawing, [&] {
        if (!m_drawing)
            return CDXFDoublePoint();
        CDXFDrawing& drawing = *m_drawing;
        CDXFSheetPen pen(drawing, x, y, s);

        drawing.SetCurrentColor(kSheetByLayer);
        long textColor = drawing.GetCurrentColor();

        drawing.SetCurrentColor(kSheetHeavyColor);
        pen.Rectangle(0, -kHeight, kWidth, 0);
        for (const DXFSheetRule& rule : kColumnRules)
            pen.Line(rule);

        drawing.SetCurrentColor(kSheetByLayer);
        for (const DXFSheetRule& rule : kThinRules)
            pen.Line(rule);

        drawing.SetCurrentColor(kSheetHeavyColor);
        for (const DXFSheetRule& rule : kHeavyRules)
            pen.Line(rule);

        drawing.SetCurrentColor(textColor);
        for (const DXFSheetLabel& label : kLabels)
            pen.Text(label);
        for (const TitleValue& value : kValues)
            pen.Text(value.dx, value.dy, value.height, m_titleTexts[value.text - 1], value.horizontal, value.vertical);

        // Callers take the size multiplied by the scale once more.
        return CDXFDoublePoint(kWidth * s * s, kHeight * s * s);
    });
}
