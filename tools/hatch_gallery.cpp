// Writes one drawing with a labelled square of every pattern of the hatch library, each at a scale
// that shows a few repeats of it; tools/hatch-gallery renders the file to a picture.
#include "dxfdrawing.h"
#include "entities/CDXFHatchPattern.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kSide = 10.0;      // side of a square
constexpr double kPitchX = 12.5;    // squares side by side
constexpr double kPitchY = 14.0;    // rows of squares, room for the label
constexpr int kColumns = 10;

// A scale at which the square shows about five repeats of the pattern and eight of its closest lines,
// or, for patterns whose lines crowd at that scale (long grain, wide boards), one at which its lines lie
// as close as twenty lines across the square would, as long as most of one repeat still fits.
double GalleryScale(long index)
{
    CDXFHatchPattern pattern(index);
    double ink = 0, closest = 0, cellArea = 0;  // ink: length of line drawn per unit of area
    for (int i = 0; i < pattern.GetLineCount(); ++i) {
        const CDXFHatchPatternLine& line = pattern.GetLine(i);
        double a = line.angle * 3.141592653589793 / 180.0;
        double spacing = std::fabs(std::cos(a) * line.offsetY - std::sin(a) * line.offsetX);
        double period = 0, drawn = 0;
        for (int k = 0; k < line.dashCount; ++k) {
            period += std::fabs(line.dashes[k]);
            drawn += std::max(line.dashes[k], 0.0);
        }
        if (spacing <= 0)
            continue;
        closest = closest == 0 ? spacing : std::min(closest, spacing);
        ink += line.dashCount == 0 ? 1.0 / spacing : drawn / (period * spacing);
        // A dashed family repeats on a cell of its spacing times its period.
        cellArea = std::max(cellArea, spacing * period);
    }
    if (closest == 0)
        return 1.0;
    double repeat = cellArea > 0 ? std::sqrt(cellArea) : closest;
    double repeats = kSide / std::max(5.0 * repeat, 8.0 * closest);
    double even = std::min(ink * kSide / 20.0, kSide / (1.25 * repeat));
    return std::max(repeats, even);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "hatch-gallery.dxf";
    CDXFDrawing drawing(path, "GALLERY", 7, 1);
    drawing.AddLayer("LABELS", 7);
    for (long index = 1; index <= CDXFHatchPattern::kCount; ++index) {
        int column = static_cast<int>((index - 1) % kColumns);
        int row = static_cast<int>((index - 1) / kColumns);
        double x = column * kPitchX, y = -row * kPitchY;
        double scale = GalleryScale(index);
        drawing.SetCurrentLayer("GALLERY");
        drawing.SetCurrentHatch(index, scale);
        drawing.Rectangle(x, y, x + kSide, y + kSide);
        drawing.SetCurrentHatch(0, 1.0);
        drawing.SetCurrentLayer("LABELS");
        char label[96];
        std::snprintf(label, sizeof label, "%ld %s", index, CDXFHatchPattern(index).GetName());
        drawing.Text(x, y - 1.3, 0.8, label, 0, 4, 0.0);
        std::snprintf(label, sizeof label, "scale %.4g", scale);
        drawing.Text(x, y - 2.5, 0.6, label, 0, 4, 0.0);
    }
    return 0;
}
