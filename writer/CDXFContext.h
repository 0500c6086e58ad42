// The state that belongs to one drawing: the version of the file, the handle counter, the messages
// already shown and the text styles the file defines.
#pragma once

#include "DXFString.h"

#include <string>
#include <unordered_set>

class CDXFContext
{
public:
    explicit CDXFContext(int version) : m_version(version) {}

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

    /// Returns true the first time it is asked for a message number, false afterwards.
    bool FirstTimeShown(int messageNumber);

    /// Records that the STYLE table holds a style of this name.
    void AddStyleName(const CString& name) { m_styleNames.insert(Key(name)); }
    /// Returns true when a style of exactly this name was added.
    bool HasStyleName(const CString& name) const { return m_styleNames.count(Key(name)) != 0; }

private:
    static std::string Key(const CString& s) { return std::string(s.GetString(), static_cast<size_t>(s.GetLength())); }

    int m_version;
    long m_handleCounter = 100;
    unsigned long m_shownMessages = 0;
    std::unordered_set<std::string> m_styleNames;
};
