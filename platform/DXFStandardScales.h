// The standard scales of technical drawings: the renderer picks its pictures' scale among them and
// dxfsheet the scale at which its continued schedules stay legible, so both take them from here.
#pragma once

#include <iterator>
#include <vector>

namespace dxf {

/// Enlargements 50:1, 20:1, 10:1, 5:1 and 2:1, as true length per paper length.
inline constexpr double kScaleEnlargements[] = {0.02, 0.05, 0.1, 0.2, 0.5};
/// 1:1, 1:2 and 1:5; from 1:10 on, four scales a decade: 1, 2, 2.5 and 5 times it.
inline constexpr double kScaleFirstDecade[] = {1, 2, 5};
inline constexpr double kScaleDecade[] = {1, 2, 2.5, 5};
/// 1:10,000,000 and beyond is no drawing.
inline constexpr double kSmallestScale = 1e7;

/// Returns the standard scales as true length per paper length (50 for 1:50, 0.5 for 2:1), the largest
/// picture first: the enlargements when asked for, then 1:1, 1:2, 1:5, 1:10, 1:20, 1:25, 1:50 ...
inline std::vector<double> DXFStandardScales(bool enlargements)
{
    std::vector<double> scales;
    if (enlargements)
        scales.assign(std::begin(kScaleEnlargements), std::end(kScaleEnlargements));
    scales.insert(scales.end(), std::begin(kScaleFirstDecade), std::end(kScaleFirstDecade));
    for (double decade = 10; decade < kSmallestScale; decade *= 10)
        for (double k : kScaleDecade)
            scales.push_back(k * decade);
    return scales;
}

}  // namespace dxf
