// The BLOCKS section: model and paper space, then the closed block definitions in closing order.
#pragma once

#include "document/CDXFSection.h"
#include "entities/CDXFBlock.h"

#include <vector>

class CDXFBlocksSection : public CDXFSection
{
public:
    CDXFBlocksSection() = default;
    ~CDXFBlocksSection() override;

    /// Appends a closed block definition and takes ownership.
    void AddBlock(CDXFBlock* block) { m_blocks.push_back(block); }
    /// Returns the number of entities held by all block definitions.
    int GetMemberCount() const;
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    /// Destroys the block definitions added after the first count.
    void Truncate(int count);
    void Write(CDXFWriter& w) override;

private:
    std::vector<CDXFBlock*> m_blocks;
};
