/// @file
/// Conversion between code page 1250 (the file's text) and UTF-8 (terminals, most modern hosts).
#pragma once

#include "DXFExport.h"

#include "DXFString.h"

#include <cstddef>
#include <string>

/// Converts a code page 1250 text to UTF-8; bytes that the code page leaves undefined become U+FFFD.
/// \param cp1250 the zero-terminated text
/// \return the text in UTF-8
DXFDRAWING_API std::string DXFCp1250ToUtf8(const char* cp1250);

/// Converts a UTF-8 text to code page 1250. A character with no code page 1250 byte, or a byte that is
/// not valid UTF-8, becomes '?'.
/// \param utf8 the zero-terminated text
/// \param ok when given, set to true, or to false when there is such a character
/// \param badOffset when given, set to the byte offset of the first such character
/// \return the text in code page 1250
DXFDRAWING_API dxf::CString DXFUtf8ToCp1250(const char* utf8, bool* ok = nullptr, size_t* badOffset = nullptr);

/// Converts a UTF-8 text to code page 1250 as a DXF file of release 2004 and earlier carries any
/// character: one the code page lacks becomes \\U+XXXX (four upper-case hexadecimal digits of its code
/// point; one past U+FFFF, its UTF-16 surrogate pair as two such escapes), and only a byte that is not
/// valid UTF-8 becomes '?'.
/// \param utf8 the zero-terminated text
/// \param ok when given, set to true, or to false when a byte was not UTF-8
/// \return the text in code page 1250
DXFDRAWING_API dxf::CString DXFUtf8ToDxfText(const char* utf8, bool* ok = nullptr);

/// Converts a code page 1250 text of a DXF file to UTF-8, each \\U+XXXX escape (and surrogate pair of
/// them) as its character.
/// \param text the zero-terminated text
/// \return the text in UTF-8
DXFDRAWING_API std::string DXFDxfTextToUtf8(const char* text);

/// Reads one \\U+XXXX escape (either case of hexadecimal digits), or a surrogate pair of two.
/// \param text the bytes
/// \param size how many bytes there are from text on
/// \param codePoint receives the character's code point (left alone when there is none)
/// \return the escape's length in bytes, 7 or 14, or 0 when the bytes do not begin with one
DXFDRAWING_API std::size_t DXFDecodeEscape(const char* text, std::size_t size, char32_t* codePoint);

/// Reads one UTF-8 character: the shortest form of a code point up to U+10FFFF that is not a surrogate.
/// \param text the bytes
/// \param size how many bytes there are from text on
/// \param codePoint receives the character's code point (left alone when there is none)
/// \return the character's length in bytes, 1 to 4, or 0 when the bytes do not begin with a whole character
DXFDRAWING_API std::size_t DXFDecodeUtf8(const char* text, std::size_t size, char32_t* codePoint);

/// Appends a code point to a UTF-8 text.
/// \param out the text
/// \param codePoint the code point, up to U+10FFFF
DXFDRAWING_API void DXFAppendUtf8(std::string& out, char32_t codePoint);
