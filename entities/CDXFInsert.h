// CDXFInsert: a reference to a block definition at a point, written as an INSERT record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFInsert : public CDXFEntity
{
public:
    CDXFInsert(const CString& blockName, double x, double y) : m_name(blockName), m_x(x), m_y(y) {}

    const CString& GetName() const { return m_name; }
    CDXFBox GetBox() const override { return {m_x, m_y, m_x, m_y}; }
    /// Draws its block with the block's base point at the insertion point.
    void AddDrawn(CDXFDrawnBox& box) const override;
    void Write(CDXFWriter& w) override;

private:
    CString m_name;
    double m_x, m_y;
};
