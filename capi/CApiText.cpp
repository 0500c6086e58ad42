// Texts at the C boundary: UTF-8 in, code page 1250 in the drawing (with \U+XXXX for the characters it
// lacks), and back for the getters.
#include "capi/CApiDrawing.h"

#include "DXFCodePage.h"

#include <climits>
#include <cstring>
#include <new>
#include <string>

namespace dxfc {

dxf::CString Cp1250(const char* utf8, bool& ok)
{
    ok = true;
    if (!utf8)
        return dxf::CString();
    // Names and most texts are ASCII, whose bytes are the same in both.
    const char* p = utf8;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    if (!*p)
        return dxf::CString(utf8);
    return DXFUtf8ToDxfText(utf8, &ok);
}

void ShowUnrepresentable(dxf_drawing& drawing) { drawing.Raise(DXFMessageId::NotInCodePage); }

void ShowOutOfMemory(dxf_drawing& drawing) noexcept
{
    try {
        drawing.Raise(DXFMessageId::OutOfMemory);
    } catch (...) {
        // A C++ handler that throws gets no second word.
    }
}

dxf::CString Cp1250(dxf_drawing& drawing, const char* utf8)
{
    bool ok = true;
    dxf::CString text = Cp1250(utf8, ok);
    if (!ok)
        ShowUnrepresentable(drawing);
    return text;
}

std::size_t FillUtf8(const dxf::CString& cp1250, char* buffer, std::size_t size)
{
    return FillUtf8(DXFDxfTextToUtf8(cp1250.GetString()), buffer, size);
}

std::size_t FillUtf8(const std::string& utf8, char* buffer, std::size_t size)
{
    if (buffer && size > 0) {
        std::size_t n = utf8.size() < size ? utf8.size() : size - 1;
        // A character cut short is left out whole: back up over its continuation bytes.
        if (n < utf8.size())
            while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
                --n;
        std::memcpy(buffer, utf8.data(), n);
        buffer[n] = '\0';
    }
    return utf8.size();
}

dxf::CArray<double, double> Points(const double* xy, std::size_t count)
{
    dxf::CArray<double, double> points;
    if (!xy || count == 0)
        return points;
    if (count > static_cast<std::size_t>(INT_MAX / 2))
        throw std::bad_alloc();
    points.SetSize(static_cast<int>(2 * count));
    std::memcpy(points.GetData(), xy, 2 * count * sizeof(double));
    return points;
}

}  // namespace dxfc
