// The ENTITIES section: the entities drawn outside block definitions, in drawing order.
#pragma once

#include "document/CDXFSection.h"
#include "entities/CDXFEntityStore.h"

class CDXFEntitiesSection : public CDXFSection
{
public:
    /// The entities, which the section owns.
    CDXFEntityStore& Store() { return m_entities; }
    const CDXFEntityStore& Store() const { return m_entities; }
    int GetEntityCount() const { return m_entities.GetCount(); }
    /// Destroys the entities for which drop returns true, keeping the order of the others; returns how many.
    template <class Drop>
    int RemoveIf(Drop drop)
    {
        return m_entities.RemoveIf(drop);
    }
    /// Destroys the entities added after the first count.
    void Truncate(int count) noexcept { m_entities.Truncate(count); }
    /// Returns the extents of all entities, (0, 0)-(0, 0) when there is none.
    CDXFBox GetExtents() const;
    void Write(CDXFWriter& w) override;

private:
    CDXFEntityStore m_entities;
};
