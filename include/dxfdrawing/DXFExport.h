// DXFDRAWING_API marks what the library exports; everything else stays inside it.
#pragma once

#if defined(DXFDRAWING_STATIC)
#define DXFDRAWING_API
#elif defined(_WIN32) || defined(__CYGWIN__)
#if defined(DXFDRAWING_BUILDING)
#define DXFDRAWING_API __declspec(dllexport)
#else
#define DXFDRAWING_API __declspec(dllimport)
#endif
#elif defined(__GNUC__) || defined(__clang__)
#define DXFDRAWING_API __attribute__((visibility("default")))
#else
#define DXFDRAWING_API
#endif

// The library's platform types (CString, CArray, CMapStringToString, POSITION, AfxMessageBox) are
// declared in namespace dxf and brought into the global namespace by using-declarations, unless the
// host defines DXFDRAWING_NO_GLOBAL_NAMES before including: then a host with its own global types of
// those names keeps them, and the library's are reached as dxf::CString and so on.
