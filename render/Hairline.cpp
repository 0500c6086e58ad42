#include "Hairline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dxfrender {

namespace {
inline void Blend(const Image& im, int x, int y, double a, const std::uint32_t rgb[3])
{
    if (a <= 0)
        return;
    if (a > 1)
        a = 1;
    if (im.alpha) {
        unsigned char* ink = im.data + static_cast<std::ptrdiff_t>(y) * im.stride + x;
        *ink = static_cast<unsigned char>(*ink + ((255 - *ink) * static_cast<unsigned>(a * 256.0 + 0.5) >> 8));
        return;
    }
    std::uint32_t* p = reinterpret_cast<std::uint32_t*>(im.data + static_cast<std::ptrdiff_t>(y) * im.stride) + x;
    std::uint32_t v = *p;
    std::uint32_t k = static_cast<std::uint32_t>(a * 256.0 + 0.5), q = 256 - k;
    std::uint32_t r = (((v >> 16) & 0xFF) * q + rgb[0] * k) >> 8;
    std::uint32_t g = (((v >> 8) & 0xFF) * q + rgb[1] * k) >> 8;
    std::uint32_t b = ((v & 0xFF) * q + rgb[2] * k) >> 8;
    *p = (r << 16) | (g << 8) | b;
}
}  // namespace

void Hairline(const Image& im, double x0, double y0, double x1, double y1, double width, Rgb color)
{
    const std::uint32_t rgb[3] = {static_cast<std::uint32_t>(color.r * 255 + 0.5),
                                  static_cast<std::uint32_t>(color.g * 255 + 0.5),
                                  static_cast<std::uint32_t>(color.b * 255 + 0.5)};
    double dx = x1 - x0, dy = y1 - y0;
    bool steep = std::fabs(dy) > std::fabs(dx);
    // Walk along the major axis u; v is the minor one.
    double u0 = steep ? y0 : x0, v0 = steep ? x0 : y0, u1 = steep ? y1 : x1, v1 = steep ? x1 : y1;
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    double du = u1 - u0, length = std::hypot(dx, dy);
    double slope = du > 0 ? (v1 - v0) / du : 0;
    // Half the width measured along the minor axis, and the ends pushed out by half the width.
    double half = width / 2 * (du > 0 ? length / du : 1);
    double a = u0 - width / 2, b = u1 + width / 2;
    int uLimit = steep ? im.height : im.width, vLimit = steep ? im.width : im.height;
    int first = std::max(0, static_cast<int>(std::floor(a))), last = std::min(uLimit - 1, static_cast<int>(std::floor(b)));
    for (int u = first; u <= last; ++u) {
        // Share of this column along the line, then the cover of each pixel across it.
        double along = std::min(b, u + 1.0) - std::max(a, static_cast<double>(u));
        if (along <= 0)
            continue;
        double c = v0 + slope * (std::clamp(u + 0.5, u0, u1) - u0);
        double lo = c - half, hi = c + half;
        int v = std::max(0, static_cast<int>(std::floor(lo))), vEnd = std::min(vLimit - 1, static_cast<int>(std::floor(hi)));
        for (; v <= vEnd; ++v) {
            double cover = (std::min(hi, v + 1.0) - std::max(lo, static_cast<double>(v))) * along;
            if (steep)
                Blend(im, v, u, cover, rgb);
            else
                Blend(im, u, v, cover, rgb);
        }
    }
}

}  // namespace dxfrender
