#include "tables/CDXFTableName.h"

#include "DXFCodePage.h"

namespace {

constexpr char kReplacement = '_';

// The bytes a table name may not hold: the control bytes, NUL included, DEL, < > / \ " : ; ? * | , = `
// and the bytes code page 1250 leaves undefined, which readers fail to decode. A table, as a host may
// name the layer of every entity.
struct RefusedBytes
{
    bool is[256];
    constexpr RefusedBytes() : is()
    {
        for (int b = 0; b < 0x20; ++b)
            is[b] = true;
        is[0x7F] = true;
        for (const char* c = "<>/\\\":;?*|,=`"; *c; ++c)
            is[static_cast<unsigned char>(*c)] = true;
        for (int b = 0x80; b < 0x100; ++b)
            is[b] = dxf::UndefinedInCodePage(static_cast<char>(b));
    }
};
constexpr RefusedBytes kRefused;

bool Refused(char c) { return kRefused.is[static_cast<unsigned char>(c)]; }

// The length of the \U+XXXX escape of a character the code page lacks at p[i], which is the name's
// character to a reader and so no refused backslash; 0 when there is none.
std::size_t EscapeAt(const char* p, int i, int length)
{
    return p[i] == '\\' ? DXFDecodeEscape(p + i, static_cast<std::size_t>(length - i), nullptr) : 0;
}

}  // namespace

namespace dxf {

bool IsTableName(const CString& name)
{
    const char* p = name.GetString();
    for (int i = 0; i < name.GetLength(); ++i) {
        if (const std::size_t escape = EscapeAt(p, i, name.GetLength()))
            i += static_cast<int>(escape) - 1;
        else if (Refused(p[i]))
            return false;
    }
    return !name.IsEmpty();
}

CString TableName(const CString& name)
{
    if (IsTableName(name))
        return name;
    if (name.IsEmpty())
        return CString(kReplacement);
    CString result = name;
    for (int i = 0; i < result.GetLength(); ++i) {
        if (const std::size_t escape = EscapeAt(name.GetString(), i, name.GetLength()))
            i += static_cast<int>(escape) - 1;
        else if (Refused(result.GetAt(i)))
            result.SetAt(i, kReplacement);
    }
    return result;
}

}  // namespace dxf
