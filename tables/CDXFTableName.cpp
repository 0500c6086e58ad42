#include "tables/CDXFTableName.h"

#include <cstring>

namespace {

constexpr char kReplacement = '_';

// Also the bytes code page 1250 leaves undefined, which readers fail to decode.
bool Refused(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98 ||
           (c != '\0' && std::strchr("<>/\\\":;?*|,=`", c) != nullptr);
}

}  // namespace

namespace dxf {

bool IsTableName(const CString& name)
{
    const char* p = name.GetString();
    for (int i = 0; i < name.GetLength(); ++i)
        if (Refused(p[i]))
            return false;
    return !name.IsEmpty();
}

CString TableName(const CString& name)
{
    if (IsTableName(name))
        return name;
    if (name.IsEmpty())
        return CString(kReplacement);
    CString result = name;
    for (int i = 0; i < result.GetLength(); ++i)
        if (Refused(result.GetAt(i)))
            result.SetAt(i, kReplacement);
    return result;
}

}  // namespace dxf
