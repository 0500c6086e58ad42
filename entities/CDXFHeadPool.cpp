/*
 * Interns names and entity heads. Head tries the recent heads, then the index, and on a miss
 * builds a head from names passed through Name. The recent lists are rings of raw pointers, which
 * stay valid because no name is erased and the deque keeps its heads in place.
 */
#include "entities/CDXFHeadPool.h"

std::size_t CDXFHeadPool::KeyHash::operator()(const Key& k) const
{
    std::hash<std::string_view> h;
    return (h(k.layer) * 31 + h(k.lineType)) * 31 + std::hash<long>()(k.color);
}

const CString& CDXFHeadPool::Name(const CString& name)
{
    std::string_view text = View(name);
    for (const CString* n : m_recentNames)
        if (n && View(*n) == text)
            return *n;
    // When an equal name is already held, insert adds nothing and returns the held one; rehashing
    // does not move set elements.
    const CString& held = *m_names.insert(name).first;
    m_recentNames[m_nextRecentName] = &held;
    m_nextRecentName = (m_nextRecentName + 1) % kRecent;
    return held;
}

const CDXFEntityHead& CDXFHeadPool::Head(const CString& layer, const CString& lineType, long color)
{
    Key key{View(layer), View(lineType), color};
    for (const CDXFEntityHead* h : m_recent)
        if (h && key == Key{View(h->layer), View(h->lineType), h->color})
            return *h;
    const CDXFEntityHead* head;
    auto found = m_index.find(key);
    if (found != m_index.end()) {
        head = found->second;
    } else {
        m_heads.push_back(CDXFEntityHead{Name(layer), Name(lineType), color});
        head = &m_heads.back();
        try {
            // The key must view the stored head's strings, since the caller's arguments may be
            // gone after this call.
            m_index.emplace(Key{View(head->layer), View(head->lineType), color}, head);
        } catch (...) {
            m_heads.pop_back();  // no head the index does not know
            throw;
        }
    }
    m_recent[m_nextRecent] = head;
    m_nextRecent = (m_nextRecent + 1) % kRecent;
    return *head;
}
