/*
 * Grows a box over drawn points, following blocks through AddBlock, which calls each member's
 * AddDrawn, which comes back to Add.
 */
#include "entities/CDXFDrawnBox.h"

#include "entities/CDXFBlock.h"

#include <cmath>

void CDXFDrawnBox::Add(double x, double y)
{
    x += m_dx;
    y += m_dy;
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // Not else-if: the box starts inverted, so the first point must set both minimum and maximum.
    if (x < m_box.minX) m_box.minX = x;
    if (y < m_box.minY) m_box.minY = y;
    if (x > m_box.maxX) m_box.maxX = x;
    if (y > m_box.maxY) m_box.maxY = y;
}

void CDXFDrawnBox::AddBlock(const CString& name, double dx, double dy)
{
    // The depth limit also ends the recursion of a block that contains itself.
    const CDXFBlock* block = m_depth < kMaxDepth ? m_blockOf(name) : nullptr;
    if (!block)
        return;
    double keepX = m_dx, keepY = m_dy;
    m_dx += dx;
    m_dy += dy;
    ++m_depth;
    block->Members().ForEach([this](const CDXFEntity& e) { e.AddDrawn(*this); });
    --m_depth;
    m_dx = keepX;
    m_dy = keepY;
}

bool CDXFDrawnBox::BaseOf(const CString& name, double* x, double* y) const
{
    const CDXFBlock* block = m_blockOf(name);
    if (!block)
        return false;
    *x = block->GetBaseX();
    *y = block->GetBaseY();
    return true;
}
