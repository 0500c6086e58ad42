// The BLOCKS section: model and paper space, then the closed block definitions in closing order.
#pragma once

#include "document/CDXFSection.h"
#include "entities/CDXFBlock.h"

#include <memory>
#include <vector>

class CDXFBlocksSection : public CDXFSection
{
public:
    /// Appends a closed block definition, which the section owns from now on. When it cannot be added
    /// the caller keeps it.
    void AddBlock(std::unique_ptr<CDXFBlock>&& block) { m_blocks.push_back(std::move(block)); }
    /// Returns the number of entities held by all block definitions.
    int GetMemberCount() const;
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    const CDXFBlock& GetBlock(int index) const { return *m_blocks[static_cast<std::size_t>(index)]; }
    /// Destroys the block definitions added after the first count.
    void Truncate(int count) noexcept;
    void Write(CDXFWriter& w) override;

private:
    std::vector<std::unique_ptr<CDXFBlock>> m_blocks;
};
