// CDXFEntityStore: entities of any kind held by value, in drawing order, in chunks of growing size.
#pragma once

#include "entities/CDXFEntity.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

/// Holds entities in place, one after the other, so that an entity costs its own bytes and one more:
/// no heap block and no pointer of its own. Entities never move once made.
class CDXFEntityStore
{
public:
    CDXFEntityStore() = default;
    ~CDXFEntityStore();
    CDXFEntityStore(const CDXFEntityStore&) = delete;
    CDXFEntityStore& operator=(const CDXFEntityStore&) = delete;

    /// Makes an entity of kind T from the arguments at the end of the store and returns it. When
    /// memory or the entity's own constructor fails, the store is as it was.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        static_assert(std::is_base_of<CDXFEntity, T>::value, "the store holds entities");
        static_assert(alignof(T) <= kAlign, "an entity needs no more than the alignment of a double");
        constexpr std::size_t size = (sizeof(T) + kAlign - 1) / kAlign * kAlign;
        static_assert(size / kAlign <= kSizeMask, "the size of an entity is kept in seven bits");
        void* place = Room(size);
        m_sizes.push_back(static_cast<std::uint8_t>(size / kAlign));
        T* entity;
        try {
            entity = ::new (place) T(std::forward<Args>(args)...);
        } catch (...) {
            m_sizes.pop_back();
            throw;
        }
        // The walk finds each entity at the start of its room, where single inheritance puts the base.
        assert(static_cast<CDXFEntity*>(entity) == place);
        m_chunks.back().used += size;
        return *entity;
    }

    /// Returns the entity made last; the store must not be empty, nor its last entity removed.
    CDXFEntity& Last();
    /// Destroys the entity made last (nothing when the store is empty).
    void RemoveLast() noexcept;
    /// Destroys the entities made after the first count still held.
    void Truncate(int count) noexcept;

    /// Destroys the entities for which drop returns true; the others keep their order and place.
    /// Returns how many went.
    template <class Drop>
    int RemoveIf(Drop drop)
    {
        int removed = 0;
        Walk(m_chunks, m_sizes, [&](unsigned char* at, std::uint8_t& size) {
            CDXFEntity& e = *std::launder(reinterpret_cast<CDXFEntity*>(at));
            if (drop(static_cast<const CDXFEntity&>(e))) {
                e.~CDXFEntity();
                size |= kRemoved;  // its room stays taken: the entities after it never move
                ++removed;
            }
        });
        m_removed += removed;
        return removed;
    }

    int GetCount() const { return static_cast<int>(m_sizes.size()) - m_removed; }
    bool IsEmpty() const { return GetCount() == 0; }

    /// Calls f with every entity, in the order they were added.
    template <class F>
    void ForEach(F&& f)
    {
        Walk(m_chunks, m_sizes, [&f](unsigned char* at, std::uint8_t) {
            f(*std::launder(reinterpret_cast<CDXFEntity*>(at)));
        });
    }
    template <class F>
    void ForEach(F&& f) const
    {
        Walk(m_chunks, m_sizes, [&f](const unsigned char* at, std::uint8_t) {
            f(*std::launder(reinterpret_cast<const CDXFEntity*>(at)));
        });
    }

private:
    static constexpr std::size_t kAlign = alignof(double) > alignof(void*) ? alignof(double) : alignof(void*);
    static constexpr std::size_t kFirstChunk = 1024;
    static constexpr std::size_t kLargestChunk = 256 * 1024;
    // A size byte holds the size in units of kAlign and, in its top bit, whether the entity was removed.
    static constexpr std::uint8_t kRemoved = 0x80;
    static constexpr std::uint8_t kSizeMask = 0x7f;

    struct Chunk
    {
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;
        std::size_t used = 0;
    };

    /// Calls f with the place and the size byte of every entity still held, in order.
    template <class Chunks, class Sizes, class F>
    static void Walk(Chunks& chunks, Sizes& sizes, F&& f)
    {
        std::size_t k = 0;
        for (auto& c : chunks) {
            for (std::size_t at = 0; at < c.used; ++k) {
                auto& size = sizes[k];
                if (!(size & kRemoved))
                    f(c.bytes.get() + at, size);
                at += std::size_t{static_cast<std::uint8_t>(size & kSizeMask)} * kAlign;
            }
        }
    }

    /// Returns room for size bytes at the end of the last chunk, starting a new chunk when it is full.
    void* Room(std::size_t size);
    /// Gives back the room of the last entry, destroying the entity when it is still held.
    void DropLast() noexcept;

    std::vector<Chunk> m_chunks;
    std::vector<std::uint8_t> m_sizes;  // one size byte for each entity made, in order
    int m_removed = 0;                  // entities that RemoveIf destroyed
};
