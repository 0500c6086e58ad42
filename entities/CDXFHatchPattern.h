// CDXFHatchPattern: a pattern of the built-in library looked up by its index (1 to 98).
#pragma once

#include "entities/CDXFHatchPatternLine.h"

class CDXFHatchPattern
{
public:
    /// The number of entries of the library; the last one is solid fill.
    static constexpr long kCount = 98;
    static constexpr long kSolid = 98;

    /// Looks an index up; an index outside 1..98 gives the empty name, no lines and index 0.
    explicit CDXFHatchPattern(long index);

    /// Returns the pattern's name ("" for an unknown index); the text lives as long as the process.
    const char* GetName() const { return m_name; }
    /// Returns the index looked up, or 0 when it was unknown.
    long GetIndex() const { return m_index; }
    /// Returns the number of pattern lines (0 for solid fill and for an unknown index).
    int GetLineCount() const { return m_lineCount; }
    /// Returns a pattern line, 0 <= i < GetLineCount().
    const CDXFHatchPatternLine& GetLine(int i) const { return m_lines[i]; }

private:
    // The lines stay in the library; a pattern only points at them, so looking up allocates nothing.
    const char* m_name = "";
    int m_lineCount = 0;
    const CDXFHatchPatternLine* m_lines = nullptr;
    long m_index;
};
