#include "Hairline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dxfrender {

namespace {
// floor for the pixel range of a picture, without the library call of a machine without rounding instructions.
inline int Floor(double x)
{
    int i = static_cast<int>(x);
    return i - (x < i);
}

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

void Hairline(const Image& im, double x0, double y0, double x1, double y1, double width, Rgb color, int rowBegin,
              int rowEnd)
{
    const std::uint32_t rgb[3] = {static_cast<std::uint32_t>(color.r * 255 + 0.5),
                                  static_cast<std::uint32_t>(color.g * 255 + 0.5),
                                  static_cast<std::uint32_t>(color.b * 255 + 0.5)};
    // The painter cuts lines to the page; what still lies beyond the numbers of a picture has no pixels.
    constexpr double kFar = 1e9;
    if (!(std::fabs(x0) < kFar && std::fabs(y0) < kFar && std::fabs(x1) < kFar && std::fabs(y1) < kFar &&
          width > 0 && width < kFar))
        return;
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
    rowBegin = std::max(rowBegin, 0);
    rowEnd = std::min(rowEnd, im.height);
    // Columns and rows in (u, v); the rows asked for limit u of a steep line and v of a flat one.
    int uBegin = steep ? rowBegin : 0, uEnd = steep ? rowEnd : im.width;
    int vBegin = steep ? 0 : rowBegin, vEnd = steep ? im.width : rowEnd;
    if (!steep && slope != 0) {
        // Only the columns where the line crosses the rows: v runs from c - half to c + half.
        double ua = u0 + (vBegin - half - v0) / slope, ub = u0 + (vEnd + half - v0) / slope;
        if (ua > ub)
            std::swap(ua, ub);
        uBegin = std::max(uBegin, (Floor(std::max(ua, -1.0))));
        uEnd = std::min(uEnd, Floor(std::min(ub, static_cast<double>(im.width))) + 2);
    }
    int first = std::max(uBegin, (Floor(std::max(a, -1.0))));
    int last = std::min(uEnd - 1, (Floor(std::min(b, static_cast<double>(uEnd)))));
    for (int u = first; u <= last; ++u) {
        // Share of this column along the line, then the cover of each pixel across it.
        double along = std::min(b, u + 1.0) - std::max(a, static_cast<double>(u));
        if (along <= 0)
            continue;
        double c = v0 + slope * (std::clamp(u + 0.5, u0, u1) - u0);
        double lo = c - half, hi = c + half;
        int v = std::max(vBegin, (Floor(std::max(lo, -1.0))));
        int vLast = std::min(vEnd - 1, (Floor(std::min(hi, static_cast<double>(vEnd)))));
        for (; v <= vLast; ++v) {
            double cover = (std::min(hi, v + 1.0) - std::max(lo, static_cast<double>(v))) * along;
            if (steep)
                Blend(im, v, u, cover, rgb);
            else
                Blend(im, u, v, cover, rgb);
        }
    }
}

void HairlineBatch::Add(double x0, double y0, double x1, double y1, double width)
{
    m_lines.push_back({static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1),
                       static_cast<float>(width)});
}

void HairlineBatch::Flush(const Image& im)
{
    if (m_lines.empty())
        return;
    // Bands of about 128 KB of pixels; each line goes into the bands its rows touch.
    const int rows = std::max(8, (1 << 17) / std::max(im.stride, 1));
    const int bands = (im.height + rows - 1) / rows;
    auto range = [&](const Line& l, int* b0, int* b1) {
        double lo = std::min(l.y0, l.y1) - l.width, hi = std::max(l.y0, l.y1) + l.width, last = bands - 1;
        // Clamped as numbers first: a band beyond an int does not exist.
        if (!(lo <= hi)) {
            *b0 = 1, *b1 = 0;
            return;
        }
        *b0 = static_cast<int>(std::clamp(std::floor(lo / rows), 0.0, last));
        *b1 = static_cast<int>(std::clamp(std::floor(hi / rows), 0.0, last));
    };
    m_counts.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const Line& l : m_lines) {
        int b0, b1;
        range(l, &b0, &b1);
        for (int b = b0; b <= b1; ++b)
            ++m_counts[static_cast<std::size_t>(b) + 1];
    }
    for (int b = 0; b < bands; ++b)
        m_counts[static_cast<std::size_t>(b) + 1] += m_counts[static_cast<std::size_t>(b)];
    m_order.resize(m_counts[static_cast<std::size_t>(bands)]);
    std::vector<unsigned> next(m_counts.begin(), m_counts.end() - 1);
    for (unsigned i = 0; i < m_lines.size(); ++i) {
        int b0, b1;
        range(m_lines[i], &b0, &b1);
        for (int b = b0; b <= b1; ++b)
            m_order[next[static_cast<std::size_t>(b)]++] = i;
    }
    const Rgb black{0, 0, 0};
    for (int b = 0; b < bands; ++b)
        for (unsigned k = m_counts[static_cast<std::size_t>(b)]; k < m_counts[static_cast<std::size_t>(b) + 1]; ++k) {
            const Line& l = m_lines[m_order[k]];
            Hairline(im, l.x0, l.y0, l.x1, l.y1, l.width, black, b * rows, (b + 1) * rows);
        }
    m_lines.clear();
}

}  // namespace dxfrender
