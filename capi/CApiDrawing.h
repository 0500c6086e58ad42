// The C interface's drawing handle and what every entry point shares: the text conversion at the
// boundary and the guard that keeps every exception inside the library.
#pragma once

#include "CDXFDrawing.h"
#include "DXFArray.h"
#include "capi/CApiFloatingPoint.h"
#include "DXFString.h"
#include "dxfdrawing_c.h"

#include <cstddef>
#include <new>
#include <stdexcept>
#include <string>

/// A drawing as the C host holds it.
struct dxf_drawing
{
    dxf_drawing(const char* path, const dxf::CString& layer, int colour, int version)
        : drawing(CDXFUtf8Path{path}, layer, colour, version)
    {
    }

    CDXFDrawing drawing;
    bool unrepresentableShown = false;  // message 16 is shown once per drawing
};

namespace dxfc {

/// Returns a UTF-8 text in code page 1250 (null is empty). Each character the code page lacks becomes
/// \U+XXXX, as CAD programs read it; each byte that is not UTF-8 becomes '?', and the first time in a
/// drawing message 16 says so.
dxf::CString Cp1250(dxf_drawing& drawing, const char* utf8);
/// The same without a drawing: ok becomes false when a byte was not UTF-8.
dxf::CString Cp1250(const char* utf8, bool& ok);
/// Shows message 16 unless the drawing has shown it.
void ShowUnrepresentable(dxf_drawing& drawing);

/// Fills a caller's buffer with a code page 1250 text in UTF-8 (each \U+XXXX as its character), whole
/// characters only, and a zero;
/// returns the length of the whole text in UTF-8.
std::size_t FillUtf8(const dxf::CString& cp1250, char* buffer, std::size_t size);
/// The same for a text in UTF-8.
std::size_t FillUtf8(const std::string& utf8, char* buffer, std::size_t size);

/// Returns the x, y pairs of count points as the C++ interface takes them.
dxf::CArray<double, double> Points(const double* xy, std::size_t count);

/// Shows message 15 unless the drawing has shown it (an empty drawing showed it when it was made).
void ShowOutOfMemory(dxf_drawing& drawing) noexcept;

/// Runs a call on a drawing in the library's floating-point environment; a null drawing does nothing, a
/// failed allocation is message 15 (once per drawing), and no exception gets out.
template <class Call>
void Guard(dxf_drawing* drawing, Call call) noexcept
{
    if (!drawing)
        return;
    const FloatingPointScope scope;
    try {
        call(*drawing);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(*drawing);
    } catch (const std::length_error&) {
        ShowOutOfMemory(*drawing);
    } catch (...) {
    }
}

/// Runs a call that gives a result; a null drawing and an exception give the fallback.
template <class Result, class Call>
Result Guard(dxf_drawing* drawing, Result fallback, Call call) noexcept
{
    if (!drawing)
        return fallback;
    const FloatingPointScope scope;
    try {
        return call(*drawing);
    } catch (const std::bad_alloc&) {
        ShowOutOfMemory(*drawing);
    } catch (const std::length_error&) {
        ShowOutOfMemory(*drawing);
    } catch (...) {
    }
    return fallback;
}

}  // namespace dxfc
