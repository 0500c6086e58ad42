// The lettering conventions of the library's drawings: the text style whose shape font draws the
// smooth-bar sign, and the character that stands for the sign in it. The drawing adds the style, the
// reinforcement schedule letters the sign, and the renderer draws it, all from here.
#pragma once

namespace dxf {

/// The style every drawing adds, on the shape font of the Greek letters.
constexpr const char* kSymbolStyle = "Symbol";
/// Its font number in the font list, and that font's file.
constexpr long kSymbolFont = 16;
constexpr const char* kSymbolFontFile = "N5-greek.SHX";
/// The character that this font draws as the sign of smooth reinforcing steel (a slashed O).
constexpr char kSmoothBarSign = '{';

}  // namespace dxf
