// The state that belongs to one drawing: the version of the file, the handle counter, the messages
// already shown and the text styles the file defines.
#pragma once

#include "DXFMessage.h"
#include "DXFString.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

class CDXFMessenger;

class CDXFContext
{
public:
    /// The state of a drawing of the version, whose messages go through the messenger (without one, to
    /// the process's handler under each message's rule).
    explicit CDXFContext(int version, CDXFMessenger* messenger = nullptr) : m_version(version), m_messenger(messenger) {}

    /// Returns the version flag: 1 writes release 2000, any other value release 14.
    int GetVersion() const { return m_version; }
    bool IsR2000() const { return m_version == 1; }

    /// Sets the handle counter back to 100, so that the first handle is "101".
    void ResetHandleCounter() { m_handleCounter = 100; }
    /// Advances the handle counter and returns its new value.
    long NextHandleNumber() { return ++m_handleCounter; }
    /// Advances the handle counter and returns its new value as decimal digits.
    CString NewHandle();
    /// Sets the handle counter back to a number it had, for a call that is undone.
    void SetHandleCounter(long counter) { m_handleCounter = counter; }
    /// Returns the last handle number given out.
    long GetHandleCounter() const { return m_handleCounter; }

    /// Raises one of the library's messages for this drawing.
    void Raise(DXFMessageId id);

    /// A style record of the STYLE table: its name and handle.
    struct Style
    {
        CString name, handle;
    };
    /// Records that a style was added under this name: as the record given, which the STYLE table holds
    /// and which is also the record of every name equal to it by case.
    void AddStyleName(const CString& name, const Style& record);
    /// Returns the record a name equal to this one by case was added as, or nullptr.
    const Style* StyleMeeting(const CString& name) const;
    /// Forgets the style records but those of these handles, and every name added as one of them.
    void ForgetStylesBut(const std::unordered_set<std::string>& handles);
    /// Returns the name of the record a style of exactly this name was added as, or nullptr.
    const CString* StyleRecordName(const CString& name) const
    {
        auto it = m_styleNames.find(Key(name));
        return it == m_styleNames.end() ? nullptr : &it->second;
    }

private:
    static std::string Key(const CString& s) { return std::string(s.GetString(), static_cast<size_t>(s.GetLength())); }

    int m_version;
    long m_handleCounter = 100;
    CDXFMessenger* m_messenger;
    unsigned long m_shownMessages = 0;  // without a messenger
    std::unordered_map<std::string, CString> m_styleNames;  // every name added -> its record's name
    std::unordered_map<std::string, Style> m_styleRecords;  // the records, by the fold of their names
};
