#include "entities/CDXFEntityStore.h"

CDXFEntityStore::~CDXFEntityStore()
{
    ForEach([](CDXFEntity& e) { e.~CDXFEntity(); });
}

void* CDXFEntityStore::Room(std::size_t size)
{
    if (m_chunks.empty() || m_chunks.back().size - m_chunks.back().used < size) {
        // Chunks double up to a limit, so that a small block costs little and a large drawing few chunks.
        std::size_t next = m_chunks.empty() ? kFirstChunk : m_chunks.back().size * 2;
        if (next > kLargestChunk)
            next = kLargestChunk;
        if (next < size)
            next = size;
        Chunk c;
        // Left uninitialised: pages are touched only as entities fill them.
        c.bytes = std::unique_ptr<unsigned char[]>(new unsigned char[next]);
        c.size = next;
        m_chunks.push_back(std::move(c));
    }
    Chunk& last = m_chunks.back();
    return last.bytes.get() + last.used;
}

CDXFEntity& CDXFEntityStore::Last()
{
    assert(!m_sizes.empty() && !(m_sizes.back() & kRemoved));
    // The last entity ends the last chunk that holds anything.
    std::size_t k = m_chunks.size() - 1;
    while (m_chunks[k].used == 0)
        --k;
    const Chunk& c = m_chunks[k];
    std::size_t size = std::size_t{static_cast<std::uint8_t>(m_sizes.back() & kSizeMask)} * kAlign;
    return *std::launder(reinterpret_cast<CDXFEntity*>(c.bytes.get() + c.used - size));
}

void CDXFEntityStore::DropLast() noexcept
{
    // Chunks left empty go (one may also be left by an entity whose constructor failed).
    while (m_chunks.back().used == 0)
        m_chunks.pop_back();
    std::uint8_t last = m_sizes.back();
    if (last & kRemoved)
        --m_removed;
    else
        Last().~CDXFEntity();
    m_chunks.back().used -= std::size_t{static_cast<std::uint8_t>(last & kSizeMask)} * kAlign;
    m_sizes.pop_back();
}

void CDXFEntityStore::RemoveLast() noexcept
{
    // Past the entities RemoveIf took, to the last one still held.
    while (!m_sizes.empty() && (m_sizes.back() & kRemoved))
        DropLast();
    if (!m_sizes.empty())
        DropLast();
}

void CDXFEntityStore::Truncate(int count) noexcept
{
    while (GetCount() > count)
        RemoveLast();
}
