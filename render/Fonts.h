// Fonts: the lettering font where it has the glyph, else the sans font, found through fontconfig and
// measured in units of the capital height (a DXF text height is the height of its capitals).
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace dxfrender {

/// A run of characters in one font, its glyphs placed for a capital height of 1.
struct ShapedRun
{
    cairo_font_face_t* face = nullptr;
    double emPerCap = 1.0;  // font size that gives capitals of height 1
    std::string utf8;
    std::vector<cairo_glyph_t> glyphs;
    std::vector<cairo_text_cluster_t> clusters;
    cairo_text_cluster_flags_t flags = cairo_text_cluster_flags_t(0);
};

struct ShapedText
{
    std::vector<ShapedRun> runs;
    double width = 0;  // advance of the whole text, capital heights
    // The box of the ink, capital heights from the baseline's start; empty (left > right) without ink.
    double inkLeft = 1e300, inkRight = -1e300, ascent = 0, descent = 0;
};

class Fonts
{
public:
    /// The fonts of the process, loaded on first use.
    static Fonts& Get();

    ShapedText Shape(const std::u32string& text);
    /// Depth of the descenders below the baseline, capital heights.
    double Descent() const { return m_descent; }
    /// Names of the font files in use, for the notes of the documentation and tests.
    const std::string& LetteringFile() const { return m_files[0]; }

    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

private:
    Fonts();
    struct Face
    {
        void* ftFace = nullptr;  // FT_Face
        cairo_font_face_t* face = nullptr;
        cairo_scaled_font_t* measure = nullptr;  // at kMeasureSize, unhinted
        double capHeight = 0.7;                  // of an em
    };
    int FaceOf(char32_t c) const;
    void Load(int slot);

    Face m_faces[2];
    std::string m_files[2];
    double m_descent = 0.3;
};

}  // namespace dxfrender
