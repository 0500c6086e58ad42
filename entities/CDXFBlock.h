// CDXFBlock: a block definition, written as BLOCK, its members and ENDBLK.
#pragma once

#include "entities/CDXFEntity.h"

#include <vector>

class CDXFBlock : public CDXFEntity
{
public:
    CDXFBlock(const CString& name, double x, double y) : m_name(name), m_baseX(x), m_baseY(y) {}
    ~CDXFBlock() override;

    /// Appends a member entity and takes ownership.
    void AddEntity(CDXFEntity* entity) { m_members.push_back(entity); }
    void SetBasePoint(double x, double y)
    {
        m_baseX = x;
        m_baseY = y;
    }
    CString GetName() const { return m_name; }
    int GetEntityCount() const { return static_cast<int>(m_members.size()); }
    /// Destroys the members added after the first count.
    void Truncate(int count);
    double GetBaseX() const { return m_baseX; }
    double GetBaseY() const { return m_baseY; }
    void Write(CDXFWriter& w) override;

private:
    std::vector<CDXFEntity*> m_members;
    CString m_name;
    double m_baseX, m_baseY;
};
