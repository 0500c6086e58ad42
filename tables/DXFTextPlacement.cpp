/*
 * Computes where a line of text stands and the corners of its ink, in the entity's units.
 * PlaceText for a TEXT and MTextLines for an MTEXT both give a TextPlacement, whose offset lies
 * along the text's own axes. InkCorners scales an ink box from capital heights, adds that offset
 * and only then rotates about the origin.
 */
#include "tables/DXFTextPlacement.h"

#include <cmath>

namespace dxf::lettering {

namespace {
constexpr double kLineSpacing = 5.0 / 3.0;  // baseline to baseline of a multi-line text, in text heights
}  // namespace

TextPlacement PlaceText(const TextJustification& t, double width, double descent)
{
    double h = t.height, w = width * h * t.widthFactor;
    long hj = t.horizontal, vj = t.vertical;
    TextPlacement p{t.x1, t.y1, t.angle, 0, 0, h * t.widthFactor, h};
    // Without a width or with both points equal there is nothing to stretch, and the text falls to
    // the next branch, starting at the second point.
    if ((hj == 3 || hj == 5) && w > 0 && std::hypot(t.x2 - t.x1, t.y2 - t.y1) > 0) {
        // Aligned and fit texts run from the first point to the second; aligned keeps its proportions.
        double len = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
        p.angle = std::atan2(t.y2 - t.y1, t.x2 - t.x1);
        // A width of 20 between points 30 apart gives a factor of 1.5.
        p.sx *= len / w;
        if (hj == 3)
            p.sy *= len / w;
    } else if (hj != 0 || vj != 0) {
        p.x = t.x2;
        p.y = t.y2;
        // Middle (4) centres both ways and ignores the vertical code.
        p.dx = hj == 1 || hj == 4 ? -w / 2 : hj == 2 ? -w : 0;
        if (hj == 4)
            p.dy = -h / 2;
        else
            p.dy = vj == 1 ? descent * h : vj == 2 ? -h / 2 : vj == 3 ? -h : 0;
    }
    return p;
}

MTextLines::MTextLines(double x, double y, double height, double widthFactor, double angle, std::size_t lines,
                       long attachment)
    : m_x(x), m_y(y), m_h(height), m_widthFactor(widthFactor), m_angle(angle)
{
    if (attachment < 1 || attachment > 9)
        attachment = 1;
    // Attachments count row by row from the top left: 5 is row 1, column 1, the middle centre.
    int row = static_cast<int>((attachment - 1) / 3);
    m_column = static_cast<int>((attachment - 1) % 3);
    double n = static_cast<double>(lines);
    // From the first line's capitals to the last baseline: three lines of height 3 give 3 + 2 * 5
    // = 13. Attached at the middle, the baselines stand at 3.5, -1.5 and -6.5.
    double block = m_h + (n - 1) * kLineSpacing * m_h;
    // Baseline of the first line below the insertion point: top, middle or bottom attachment.
    m_first = row == 0 ? -m_h : row == 1 ? block / 2 - m_h : (n - 1) * kLineSpacing * m_h;
}

TextPlacement MTextLines::Place(std::size_t i, double width) const
{
    double h = m_h, w = width * h * m_widthFactor;
    double dx = m_column == 0 ? 0 : m_column == 1 ? -w / 2 : -w;
    double dy = m_first - static_cast<double>(i) * kLineSpacing * h;
    return {m_x, m_y, m_angle, dx, dy, h * m_widthFactor, h};
}

void InkCorners(const TextPlacement& p, const TextInk& ink, double corners[8])
{
    // A box without ink has left > right and gives no usable corners.
    const double u[4] = {ink.left, ink.right, ink.right, ink.left};
    const double v[4] = {-ink.descent, -ink.descent, ink.ascent, ink.ascent};
    double c = std::cos(p.angle), s = std::sin(p.angle);
    for (int k = 0; k < 4; ++k) {
        double along = p.dx + p.sx * u[k], up = p.dy + p.sy * v[k];
        corners[2 * k] = p.x + c * along - s * up;
        corners[2 * k + 1] = p.y + s * along + c * up;
    }
}

}  // namespace dxf::lettering
