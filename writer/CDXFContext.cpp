/*
 * Hands out a drawing's handles, routes its messages and keeps its text styles in two maps:
 * records by case-folded name, and each exact name added with its record's name.
 */
#include "writer/CDXFContext.h"

#include "writer/CDXFMessenger.h"
#include "platform/DXFCaseFold.h"

#include <charconv>
#include <iterator>

CString CDXFContext::NewHandle()
{
    char digits[24];
    // The buffer holds any 64-bit number, and to_chars writes no terminating zero, hence the
    // explicit length.
    auto r = std::to_chars(digits, digits + sizeof digits, NextHandleNumber());
    return CString(digits, static_cast<int>(r.ptr - digits));
}

void CDXFContext::Raise(DXFMessageId id)
{
    if (m_messenger) {
        m_messenger->Raise(id);
        return;
    }
    if (CDXFMessenger::Due(m_shownMessages, id))
        CDXFMessenger::Send(nullptr, nullptr, id);
}

void CDXFContext::AddStyleName(const CString& name, const Style& record)
{
    // emplace keeps an earlier record of the same fold, and added.second then stops the rollback
    // from erasing it.
    auto added = m_styleRecords.emplace(dxf::FoldCase(name), record);
    try {
        m_styleNames.emplace(Key(name), record.name);
    } catch (...) {
        // Both or neither, so that a record is never known by its fold alone.
        if (added.second)
            m_styleRecords.erase(added.first);
        throw;
    }
}

void CDXFContext::ForgetStylesBut(const std::unordered_set<std::string>& handles)
{
    for (auto it = m_styleRecords.begin(); it != m_styleRecords.end();)
        it = handles.count(Key(it->second.handle)) ? std::next(it) : m_styleRecords.erase(it);
    // Records go first, because a name stays only while its record's fold is still found.
    for (auto it = m_styleNames.begin(); it != m_styleNames.end();)
        it = m_styleRecords.count(dxf::FoldCase(it->second)) ? std::next(it) : m_styleNames.erase(it);
}

const CDXFContext::Style* CDXFContext::StyleMeeting(const CString& name) const
{
    auto it = m_styleRecords.find(dxf::FoldCase(name));
    return it == m_styleRecords.end() ? nullptr : &it->second;
}
