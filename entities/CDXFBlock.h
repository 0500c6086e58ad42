// CDXFBlock: a block definition, written as BLOCK, its members and ENDBLK.
#pragma once

#include "entities/CDXFEntity.h"
#include "entities/CDXFEntityStore.h"

class CDXFBlock : public CDXFEntity
{
public:
    CDXFBlock(const CString& name, double x, double y) : m_name(name), m_baseX(x), m_baseY(y) {}

    /// The member entities, which the block owns.
    CDXFEntityStore& Members() { return m_members; }
    const CDXFEntityStore& Members() const { return m_members; }
    void SetBasePoint(double x, double y)
    {
        m_baseX = x;
        m_baseY = y;
    }
    const CString& GetName() const { return m_name; }
    double GetBaseX() const { return m_baseX; }
    double GetBaseY() const { return m_baseY; }
    int GetEntityCount() const { return m_members.GetCount(); }
    /// Destroys the members added after the first count.
    void Truncate(int count) noexcept { m_members.Truncate(count); }
    void Write(CDXFWriter& w) override;

private:
    CDXFEntityStore m_members;
    CString m_name;
    double m_baseX, m_baseY;
};
