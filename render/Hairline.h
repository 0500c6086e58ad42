// Hairline: thin solid lines straight into an image (RGB24 or ink only), antialiased by their exact
// coverage across the line. cairo composites the whole box around a stroke, which for long thin lines
// costs a hundred times the pixels that get ink.
#pragma once

#include "Pens.h"

#include <vector>

namespace dxfrender {

struct Image
{
    unsigned char* data;
    int width, height, stride;
    bool alpha;  // one byte of ink per pixel (black on white) instead of RGB24
};

/// Draws the line from (x0, y0) to (x1, y1), in pixels, width pixels wide with square ends, on the rows
/// from rowBegin to rowEnd only.
void Hairline(const Image& image, double x0, double y0, double x1, double y1, double width, Rgb color,
              int rowBegin, int rowEnd);

/// Black lines on an ink-only image, gathered and then drawn band by band of rows, so that the rows being
/// drawn stay in the processor's cache: ink over ink gives the same picture in any order.
class HairlineBatch
{
public:
    void Add(double x0, double y0, double x1, double y1, double width);
    bool Full() const { return m_lines.size() >= kCapacity; }
    void Flush(const Image& image);

private:
    struct Line
    {
        float x0, y0, x1, y1, width;
    };
    static constexpr std::size_t kCapacity = 1u << 16;
    std::vector<Line> m_lines;
    std::vector<unsigned> m_counts, m_order;
};

}  // namespace dxfrender
