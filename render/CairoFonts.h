// CairoFonts: the lettering font and its fallback as cairo font faces, found through fontconfig, for the
// cairo canvas. Which face a character takes and where it stands come from the glyph metrics (Lettering).
#pragma once

#include "Lettering.h"

#include <cairo.h>

#include <string>

namespace dxfrender {

class CairoFonts
{
public:
    /// The fonts of the process, loaded on first use.
    static CairoFonts& Get();

    cairo_font_face_t* FaceOf(Face face) const { return m_faces[static_cast<int>(face)].face; }
    /// The file a face was loaded from; empty when cairo's own sans font stands in for it.
    const std::string& FileOf(Face face) const { return m_files[static_cast<int>(face)]; }

    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;

private:
    CairoFonts();
    struct Loaded
    {
        void* ftFace = nullptr;  // FT_Face
        cairo_font_face_t* face = nullptr;
    };
    void Load(int slot);

    Loaded m_faces[2];
    std::string m_files[2];
};

}  // namespace dxfrender
