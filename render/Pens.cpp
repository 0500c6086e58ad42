#include "Pens.h"

#include "DXFRender.h"

#include <cmath>
#include <cstdlib>

namespace dxfrender {

namespace {
// Millimetres by colour index: 3 is the heavy pen of the sheet tables' rulings, 8 and 9 the finest.
struct PenRow
{
    long color;
    double mm;
};
constexpr PenRow kPens[] = {{1, 0.18}, {2, 0.25}, {3, 0.50}, {4, 0.35}, {5, 0.25},
                            {6, 0.25}, {7, 0.25}, {8, 0.13}, {9, 0.13}};
constexpr double kOtherPen = 0.18;

// The first nine colours; 8 and 9 are the greys.
constexpr Rgb kBase[] = {{0, 0, 0},     {1, 0, 0},       {1, 1, 0},       {0, 1, 0},       {0, 1, 1},
                         {0, 0, 1},     {1, 0, 1},       {0, 0, 0},       {0.5, 0.5, 0.5}, {0.75, 0.75, 0.75}};
}  // namespace

double PenWidthMm(long colorIndex)
{
    for (const PenRow& p : kPens)
        if (p.color == colorIndex)
            return p.mm;
    return kOtherPen;
}

Rgb ScreenColor(long c)
{
    c = std::labs(c);
    if (c >= 1 && c <= 9)
        return kBase[c];
    if (c >= 250 && c <= 255) {
        double v = 0.2 + 0.13 * static_cast<double>(c - 250);
        return {v, v, v};
    }
    if (c < 10 || c > 249)
        return {0, 0, 0};
    // 10 to 249: 24 hues of 10 shades; odd shades are pale, the value falls every two shades.
    double hue = static_cast<double>((c - 10) / 10) * 15.0;
    int shade = static_cast<int>(c % 10);
    static const double kValue[] = {1.0, 1.0, 0.8, 0.8, 0.6, 0.6, 0.5, 0.5, 0.3, 0.3};
    double v = kValue[shade], s = shade % 2 ? 0.5 : 1.0;
    double h = hue / 60.0, f = h - std::floor(h);
    double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(h) % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

}  // namespace dxfrender

double DXFPenWidthMm(long colorIndex) { return dxfrender::PenWidthMm(colorIndex); }
