// The ENTITIES section: the entities drawn outside block definitions, in drawing order.
#pragma once

#include "document/CDXFSection.h"
#include "entities/CDXFEntity.h"

#include <vector>

class CDXFEntitiesSection : public CDXFSection
{
public:
    CDXFEntitiesSection() = default;
    ~CDXFEntitiesSection() override;

    /// Appends an entity and takes ownership.
    void AddEntity(CDXFEntity* entity) { m_entities.push_back(entity); }
    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }
    /// Deletes the entities for which drop returns true, keeping the order of the others; returns how many.
    template <class Drop>
    int RemoveIf(Drop drop)
    {
        size_t kept = 0;
        for (CDXFEntity* e : m_entities) {
            if (drop(e))
                delete e;
            else
                m_entities[kept++] = e;
        }
        int removed = static_cast<int>(m_entities.size() - kept);
        m_entities.resize(kept);
        return removed;
    }
    /// Destroys the entities added after the first count.
    void Truncate(int count);
    /// Returns the extents of all entities, (0, 0)-(0, 0) when there is none.
    CDXFBox GetExtents() const;
    void Write(CDXFWriter& w) override;

private:
    std::vector<CDXFEntity*> m_entities;
};
