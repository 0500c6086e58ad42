// CDXFCarriedEntity: an entity read from another file, written as its groups were read after its
// common head (the values made fit for this file on the way in): the import's road for the kinds that
// carry more than the library's own entities hold.
#pragma once

#include "entities/CDXFEntity.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class CDXFCarriedEntity : public CDXFEntity
{
public:
    /// type: one of the format's entity names, kept for as long as the entity (a literal).
    explicit CDXFCarriedEntity(const char* type) : m_type(type) {}
    /// Appends a group; the first is usually the subclass marker (100).
    void Add(int code, std::string_view value);
    void Add(int code, double value);
    void Add(int code, long value);
    /// Where the entity stands, for the drawing's extents.
    void SetPoint(double x, double y) { m_box = {x, y, x, y}; }
    /// Widens where it stands to take in another point.
    void AddPoint(double x, double y)
    {
        m_box = {std::min(m_box.minX, x), std::min(m_box.minY, y), std::max(m_box.maxX, x), std::max(m_box.maxY, y)};
    }
    CDXFBox GetBox() const override { return m_box; }
    const char* Type() const { return m_type; }
    std::size_t GroupCount() const { return m_codes.size(); }
    void Write(CDXFWriter& w) override;

private:
    const char* m_type;
    std::vector<int> m_codes;
    std::vector<unsigned> m_ends;  // of each value in m_values
    std::string m_values;
    CDXFBox m_box;
};
