// Names of layers, text styles and blocks as a table may hold them.
#pragma once

#include "DXFString.h"

namespace dxf {

/// Returns the name with each byte that CAD programs refuse in a table name (< > / \ " : ; ? * | , = `,
/// the control bytes, NUL included, and the bytes code page 1250 leaves undefined: 0x81, 0x83, 0x88,
/// 0x90, 0x98) replaced by '_', and "_" for an empty name; the backslash of a \U+XXXX escape, a character
/// the code page lacks, is no such byte. The result is its own result, so a name read back from the
/// drawing finds the same table entry.
CString TableName(const CString& name);

/// Returns true for the bytes code page 1250 leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98), which
/// readers fail to decode.
constexpr bool UndefinedInCodePage(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u == 0x81 || u == 0x83 || u == 0x88 || u == 0x90 || u == 0x98;
}

/// Returns true when TableName leaves the name as it is.
bool IsTableName(const CString& name);

}  // namespace dxf
