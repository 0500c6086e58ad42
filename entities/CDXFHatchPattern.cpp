/*
 * Resolves an index to pointers into the library's entry; a null entry leaves the empty name, no
 * lines and index 0.
 */
#include "entities/CDXFHatchPattern.h"

#include "entities/CDXFHatchPatternLibrary.h"

CDXFHatchPattern::CDXFHatchPattern(long index) : m_index(index)
{
    const dxf::HatchPatternEntry* entry = dxf::HatchPatternAt(index);
    if (!entry) {
        m_index = 0;
        return;
    }
    m_name = entry->name;
    m_lines = entry->lines;
    m_lineCount = entry->lineCount;
}
