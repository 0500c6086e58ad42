// CMapStringToString: a map from byte strings to byte strings that a host and the sheet tables use.
// It walks its entries in the order their keys were first entered, so the same calls give the same file.
#pragma once

#include "DXFExport.h"

#include "DXFString.h"

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dxf {

/// A place in a walk over a map; nullptr before the first and after the last entry.
struct DXFPositionTag;
using POSITION = DXFPositionTag*;

/// A map from byte strings to byte strings with the members a host of the Windows class library calls;
/// a walk with GetStartPosition and GetNextAssoc visits the keys in the order they were first entered.
class DXFDRAWING_API CMapStringToString
{
public:
    /// Creates an empty map; the allocation block size is accepted and ignored.
    /// \param blockSize ignored
    explicit CMapStringToString(int blockSize = 10);

    /// Returns the number of entries.
    /// \return the number of entries
    int GetCount() const noexcept { return static_cast<int>(m_index.size()); }
    /// Returns the number of entries (the same as GetCount).
    /// \return the number of entries
    int GetSize() const noexcept { return GetCount(); }
    /// Returns true when the map holds no entry.
    /// \return true for an empty map
    bool IsEmpty() const noexcept { return m_index.empty(); }

    /// Copies the value of a key into value and returns true, or returns false when the key is absent.
    /// \param key the key
    /// \param value receives the value; left alone when the key is absent
    /// \return true when the key is present
    bool Lookup(const char* key, CString& value) const;
    /// Enters a key with a value, or replaces the value of a key already present (keeping its place).
    /// \param key the key
    /// \param value the value
    void SetAt(const char* key, const char* value);
    /// Returns the value of a key, entering the key with an empty value when it is absent.
    /// \param key the key
    /// \return the value, which may be changed
    CString& operator[](const char* key);
    /// Removes a key, in constant time; a walk may go on after the entry it last returned was removed.
    /// \param key the key
    /// \return true when the key was present
    bool RemoveKey(const char* key);
    /// Removes every entry.
    void RemoveAll() noexcept;

    /// Returns the place of the first entry, nullptr when the map is empty.
    /// \return the place of the first entry, or nullptr
    POSITION GetStartPosition() const noexcept;
    /// Copies the entry at a place into key and value and moves the place on (nullptr after the last).
    /// \param position the place, moved to the next entry (nullptr after the last)
    /// \param key receives the key
    /// \param value receives the value
    void GetNextAssoc(POSITION& position, CString& key, CString& value) const;

private:
    // Entries live in slots that never move, linked in the order their keys were entered, so that a key
    // is removed without touching the others; a removed slot is taken again by a later key.
    struct Entry
    {
        CString key, value;
        size_t prev, next;  // neighbouring slots in entry order, kNone at the ends
        bool used;
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::vector<Entry> m_slots;
    std::vector<size_t> m_free;                       // slots of removed entries
    std::unordered_map<std::string, size_t> m_index;  // key bytes -> slot
    size_t m_first = kNone, m_last = kNone;

    int Find(const char* key) const;
};

}  // namespace dxf

#if !defined(DXFDRAWING_NO_GLOBAL_NAMES)
using dxf::CMapStringToString;
using dxf::POSITION;
#endif
