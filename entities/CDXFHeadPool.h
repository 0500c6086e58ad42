// CDXFHeadPool: each layer name and each entity head of a drawing, held once.
#pragma once

#include "entities/CDXFEntityHead.h"
#include "DXFString.h"

#include <cstddef>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

class CDXFHeadPool
{
public:
    CDXFHeadPool() = default;
    CDXFHeadPool(const CDXFHeadPool&) = delete;
    CDXFHeadPool& operator=(const CDXFHeadPool&) = delete;

    /// Returns the pool's copy of a name: equal names share one buffer however often they are set.
    const CString& Name(const CString& name);
    /// Returns the one head of this layer, line type name and colour; it lives as long as the pool.
    const CDXFEntityHead& Head(const CString& layer, const CString& lineType, long color);

private:
    struct Key
    {
        std::string_view layer, lineType;
        long color;
        bool operator==(const Key& o) const { return color == o.color && Same(layer, o.layer) && Same(lineType, o.lineType); }
        // Names shared from one buffer are equal without a look at their bytes.
        static bool Same(std::string_view a, std::string_view b) { return a.data() == b.data() ? a.size() == b.size() : a == b; }
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& k) const;
    };
    struct NameHash
    {
        std::size_t operator()(const CString& s) const { return std::hash<std::string_view>()(View(s)); }
    };
    struct NameEqual
    {
        bool operator()(const CString& a, const CString& b) const { return View(a) == View(b); }
    };
    static std::string_view View(const CString& s) { return {s.GetString(), static_cast<std::size_t>(s.GetLength())}; }

    std::unordered_set<CString, NameHash, NameEqual> m_names;
    std::deque<CDXFEntityHead> m_heads;  // a deque never moves what it holds
    std::unordered_map<Key, const CDXFEntityHead*, KeyHash> m_index;  // keys view the heads' own names
    // The heads used last, looked at before the index: a drawing moves between few of them.
    static constexpr int kRecent = 4;
    const CDXFEntityHead* m_recent[kRecent] = {};
    int m_nextRecent = 0;
    // The same for the names: a host moves between few layers.
    const CString* m_recentNames[kRecent] = {};
    int m_nextRecentName = 0;
};
