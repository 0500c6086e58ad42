#include "DXFMap.h"

#include <cstdint>

namespace dxf {

namespace {
// A place is the slot of the entry plus one, so that nullptr stays free for "no more entries".
POSITION PositionOf(size_t slot) { return reinterpret_cast<POSITION>(static_cast<uintptr_t>(slot + 1)); }
size_t SlotOf(POSITION position) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(position)) - 1; }
}

CMapStringToString::CMapStringToString(int blockSize) { (void)blockSize; }

int CMapStringToString::Find(const char* key) const
{
    auto it = m_index.find(key ? key : "");
    return it == m_index.end() ? -1 : static_cast<int>(it->second);
}

bool CMapStringToString::Lookup(const char* key, CString& value) const
{
    int i = Find(key);
    if (i < 0)
        return false;
    value = m_slots[static_cast<size_t>(i)].value;
    return true;
}

void CMapStringToString::SetAt(const char* key, const char* value)
{
    (*this)[key] = value;
}

CString& CMapStringToString::operator[](const char* key)
{
    int i = Find(key);
    if (i >= 0)
        return m_slots[static_cast<size_t>(i)].value;
    // The slot first and then its index, taken back when the index cannot grow: a map that runs out
    // of memory stays as it was.
    size_t slot;
    if (m_free.empty()) {
        slot = m_slots.size();
        m_slots.push_back(Entry{CString(key), CString(), m_last, kNone, true});
    } else {
        slot = m_free.back();
        m_slots[slot] = Entry{CString(key), CString(), m_last, kNone, true};
        m_free.pop_back();
    }
    try {
        m_index.emplace(key ? key : "", slot);
    } catch (...) {
        if (slot + 1 == m_slots.size() && m_free.empty())
            m_slots.pop_back();
        else {
            m_slots[slot].used = false;
            m_free.push_back(slot);
        }
        throw;
    }
    if (m_last != kNone)
        m_slots[m_last].next = slot;
    else
        m_first = slot;
    m_last = slot;
    return m_slots[slot].value;
}

bool CMapStringToString::RemoveKey(const char* key)
{
    int i = Find(key);
    if (i < 0)
        return false;
    size_t slot = static_cast<size_t>(i);
    Entry& e = m_slots[slot];
    if (e.prev != kNone)
        m_slots[e.prev].next = e.next;
    else
        m_first = e.next;
    if (e.next != kNone)
        m_slots[e.next].prev = e.prev;
    else
        m_last = e.prev;
    // The links stay, so a walk that stands on this slot goes on to the entry after it.
    e.used = false;
    e.key.Empty();
    e.value.Empty();
    m_index.erase(key ? key : "");
    m_free.push_back(slot);
    return true;
}

void CMapStringToString::RemoveAll() noexcept
{
    m_slots.clear();
    m_free.clear();
    m_index.clear();
    m_first = m_last = kNone;
}

POSITION CMapStringToString::GetStartPosition() const noexcept
{
    return m_first == kNone ? nullptr : PositionOf(m_first);
}

void CMapStringToString::GetNextAssoc(POSITION& position, CString& key, CString& value) const
{
    size_t slot = SlotOf(position);
    // A walk that already ended stays ended.
    if (position == nullptr || slot >= m_slots.size()) {
        position = nullptr;
        return;
    }
    // A place whose entry was removed since stands for the next entry still present.
    while (slot != kNone && !m_slots[slot].used)
        slot = m_slots[slot].next;
    if (slot == kNone) {
        position = nullptr;
        return;
    }
    key = m_slots[slot].key;
    value = m_slots[slot].value;
    position = m_slots[slot].next == kNone ? nullptr : PositionOf(m_slots[slot].next);
}

}  // namespace dxf
