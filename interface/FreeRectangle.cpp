/*
 * Finds the largest empty rectangle by laying a grid over the box, marking the cells that segments
 * and boxes touch, and searching the unmarked ones. Segments are first clipped to the box, then
 * split into those marked as boxes through a difference grid and slanting ones sampled point by
 * point. Running sums turn the box corners into marked cells, and a histogram scan over the rows
 * picks the best rectangle. Up to the last step rows, columns and heights are counts of cells, not
 * drawing units.
 */
#include "interface/FreeRectangle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dxtemplate {

namespace {

// Cuts a segment to the box (Liang and Barsky); false when none of it lies inside.
bool Clip(const Box& b, Segment& s)
{
    // t0 and t1 bound the part still inside. For a box of 0 to 10 and a segment from (-5, 5) to
    // (15, 5), dx is 20: the left side gives t0 = 5/20 = 0.25, the right side t1 = 15/20 = 0.75,
    // and the cut runs from (0, 5) to (10, 5).
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - b.minX, b.maxX - s.x1, s.y1 - b.minY, b.maxY - s.y1};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: there is no crossing to divide for, and the segment is out just
        // when it lies beyond the side.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
    return true;
}

}  // namespace

Box LargestFree(const Box& within, const std::vector<Segment>& segments, const std::vector<Box>& boxes)
{
    if (within.Empty())
        return Box();
    const double w = within.maxX - within.minX, h = within.maxY - within.minY;
    const double cell = std::max(w, h) / kCells;
    // Written as a negation so that a NaN is turned away too, before the divisions and casts
    // below.
    if (!(cell > 0) || !std::isfinite(cell))
        return Box();
    const int cols = std::max(1, std::min(kCells, static_cast<int>(std::ceil(w / cell))));
    const int rows = std::max(1, std::min(kCells, static_cast<int>(std::ceil(h / cell))));
    // Clamped before the cast: a box may reach far past the frame.
    auto column = [&](double x) {
        return static_cast<int>(std::clamp(std::floor((x - within.minX) / cell), 0.0, cols - 1.0));
    };
    auto row = [&](double y) { return static_cast<int>(std::clamp(std::floor((y - within.minY) / cell), 0.0, rows - 1.0)); };

    // Boxes by a difference grid, and so the segments along the axes (a frame's and a title block's
    // rulings) and, past a budget of steps, any other; a slanting segment cell by cell at half a cell's
    // steps.
    std::vector<Segment> slanting;
    std::vector<Box> level;
    long long budget = 64LL * kCells * kCells;
    for (Segment s : segments) {
        if (!Clip(within, s))
            continue;
        const long long steps = static_cast<long long>(std::ceil(std::hypot(s.x2 - s.x1, s.y2 - s.y1) / (cell / 2))) + 1;
        // Exact comparison works after clipping, since a level segment has dy = 0 and both ends
        // keep the same y. Once the budget is below zero it stays there, and later slanting
        // segments are marked by their whole bounding box: more cells taken, never fewer.
        if (s.x1 != s.x2 && s.y1 != s.y2 && (budget -= steps) >= 0) {
            slanting.push_back(s);
            continue;
        }
        Box b;
        b.Add(s.x1, s.y1);
        b.Add(s.x2, s.y2);
        level.push_back(b);
    }
    std::vector<int> spread(static_cast<std::size_t>(rows + 1) * (cols + 1), 0);
    auto at = [&](int r, int c) -> int& { return spread[static_cast<std::size_t>(r) * (cols + 1) + c]; };
    auto cover = [&](const Box& b) {
        // Without this test the clamping in column and row would pull a box outside the frame onto
        // its border cells.
        if (b.maxX < within.minX || b.minX > within.maxX || b.maxY < within.minY || b.minY > within.maxY)
            return;
        const int c0 = column(b.minX), c1 = column(b.maxX), r0 = row(b.minY), r1 = row(b.maxY);
        // Four corner marks stand for the whole box: columns 2 to 4 of row 1 give +1 at (1, 2), -1
        // at (1, 5), -1 at (2, 2) and +1 at (2, 5). The grid's extra row and column hold the marks
        // past the last cell.
        ++at(r0, c0);
        --at(r0, c1 + 1);
        --at(r1 + 1, c0);
        ++at(r1 + 1, c1 + 1);
    };
    for (const Box& b : boxes)
        cover(b);
    for (const Box& b : level)
        cover(b);
    std::vector<std::uint8_t> taken(static_cast<std::size_t>(rows) * cols, 0);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            // Sums in place: the neighbours above and to the left are already totals, and the
            // diagonal one, contained in both, is taken off once.
            int v = at(r, c);
            if (r > 0)
                v += at(r - 1, c);
            if (c > 0)
                v += at(r, c - 1);
            if (r > 0 && c > 0)
                v -= at(r - 1, c - 1);
            at(r, c) = v;
            if (r < rows && c < cols && v > 0)
                taken[static_cast<std::size_t>(r) * cols + c] = 1;
        }
    for (const Segment& s : slanting) {
        const double length = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
        const int steps = static_cast<int>(std::ceil(length / (cell / 2))) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            taken[static_cast<std::size_t>(row(s.y1 + t * (s.y2 - s.y1))) * cols + column(s.x1 + t * (s.x2 - s.x1))] = 1;
        }
    }

    // Row by row from the bottom, the free cells above each as a histogram; the largest rectangle under it.
    std::vector<int> height(static_cast<std::size_t>(cols) + 1, 0);
    std::vector<int> stack;
    long best = 0;
    int bestLeft = 0, bestRight = 0, bestTop = 0, bestHeight = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            height[c] = taken[static_cast<std::size_t>(r) * cols + c] ? 0 : height[c] + 1;
        stack.clear();
        for (int c = 0; c <= cols; ++c) {
            // The stack holds columns of rising height; a lower or equal one closes those before
            // it. With heights 2, 3, 1 the third column closes 3 (area 3), then 2 across two
            // columns (area 4). The extra last column stays 0 and so closes whatever is left.
            while (!stack.empty() && height[stack.back()] >= height[c]) {
                const int tall = height[stack.back()];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long area = static_cast<long>(tall) * (c - left);
                if (area > best) {
                    best = area;
                    bestLeft = left;
                    bestRight = c;
                    bestTop = r + 1;
                    bestHeight = tall;
                }
            }
            stack.push_back(c);
        }
    }
    if (best == 0)
        return Box();
    Box free;
    free.minX = within.minX + bestLeft * cell;
    // The column and row counts are rounded up, so the last cell can reach past the frame.
    free.maxX = std::min(within.maxX, within.minX + bestRight * cell);
    free.minY = within.minY + (bestTop - bestHeight) * cell;
    free.maxY = std::min(within.maxY, within.minY + bestTop * cell);
    return free;
}

}  // namespace dxtemplate
