#include "DXFMap.h"

#include <cstdint>

namespace dxf {

namespace {
// A place is the index of the entry plus one, so that nullptr stays free for "no more entries".
POSITION PositionOf(size_t index) { return reinterpret_cast<POSITION>(static_cast<uintptr_t>(index + 1)); }
size_t IndexOf(POSITION position) { return static_cast<size_t>(reinterpret_cast<uintptr_t>(position)) - 1; }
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
    value = m_entries[static_cast<size_t>(i)].second;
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
        return m_entries[static_cast<size_t>(i)].second;
    m_index.emplace(key ? key : "", m_entries.size());
    m_entries.emplace_back(CString(key), CString());
    return m_entries.back().second;
}

bool CMapStringToString::RemoveKey(const char* key)
{
    int i = Find(key);
    if (i < 0)
        return false;
    m_index.erase(key ? key : "");
    m_entries.erase(m_entries.begin() + i);
    // The entries after the removed one moved up by one place.
    for (auto& entry : m_index)
        if (entry.second > static_cast<size_t>(i))
            --entry.second;
    return true;
}

void CMapStringToString::RemoveAll() noexcept
{
    m_entries.clear();
    m_index.clear();
}

POSITION CMapStringToString::GetStartPosition() const noexcept
{
    return m_entries.empty() ? nullptr : PositionOf(0);
}

void CMapStringToString::GetNextAssoc(POSITION& position, CString& key, CString& value) const
{
    size_t i = IndexOf(position);
    // A walk that already ended stays ended.
    if (position == nullptr || i >= m_entries.size()) {
        position = nullptr;
        return;
    }
    key = m_entries[i].first;
    value = m_entries[i].second;
    position = i + 1 < m_entries.size() ? PositionOf(i + 1) : nullptr;
}

}  // namespace dxf
