#include "writer/CDXFContext.h"

#include <charconv>

CString CDXFContext::NewHandle()
{
    char digits[24];
    auto r = std::to_chars(digits, digits + sizeof digits, NextHandleNumber());
    return CString(digits, static_cast<int>(r.ptr - digits));
}

bool CDXFContext::FirstTimeShown(int messageNumber)
{
    unsigned long bit = 1ul << (messageNumber & 63);
    if (m_shownMessages & bit)
        return false;
    m_shownMessages |= bit;
    return true;
}
