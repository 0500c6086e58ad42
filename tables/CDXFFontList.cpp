/*
 * Maps a font number to its shape file name. The compile-time list is copied once into strings on
 * the first call, and each lookup returns a reference into that copy. A number outside the list
 * gets one shared empty string, so a caller needs no null check.
 */
#include "tables/CDXFFontList.h"

#include "tables/DXFLettering.h"

namespace {

constexpr long kFirstFont = 6;

// Font files by font number, from kFirstFont on; written exactly, case included.
constexpr const char* kFontFiles[] = {
    "AU1.SHX",       // 6
    "AVANT.SHX",     // 7
    "BLOCK.SHX",     // 8
    "COMPLEX.SHX",   // 9
    "DIM.SHX",       // 10
    "EQSPACE.SHP",   // 11
    "EQUAL.SHX",     // 12
    "FONT68.SHX",    // 13
    "LEROY.SHX",     // 14
    "MSIMPLEX.SHX",  // 15
    dxf::kSymbolFontFile,  // 16
    "N7-rah!.SHX",   // 17
    "Names.SHX",     // 18
    "Outline.SHX",   // 19
    "Symath.SHX",    // 20
    "txt.SHX",       // 21
    "polsim.SHX",    // 22
};

constexpr long kFontCount = static_cast<long>(sizeof kFontFiles / sizeof kFontFiles[0]);
static_assert(kFontCount == 17, "the font numbers run from 6 to 22");
// The row taken from DXFLettering.h has index 10, so 16 - 6 must give 10; changing either number
// alone stops the build.
static_assert(dxf::kSymbolFont - kFirstFont == 10, "the symbol font stands at its number");

struct FontStrings
{
    CString files[kFontCount];
    CString empty;

    FontStrings()
    {
        for (long i = 0; i < kFontCount; ++i)
            files[i] = kFontFiles[i];
    }
};

}  // namespace

const CString& DXFFontFile(long number)
{
    static const FontStrings strings;
    // Testing the lower bound first keeps the subtraction from overflowing. Number 22 gives index
    // 16, the last; 23 gives 17 and is refused.
    if (number < kFirstFont || number - kFirstFont >= kFontCount)
        return strings.empty;
    return strings.files[number - kFirstFont];
}
