#include "CairoFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

namespace dxfrender {

namespace {
FT_Library Library()
{
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return library;
}

// The file of a family, only when fontconfig has that very family (not a substitute). A configuration of
// its own, destroyed after use, leaves nothing of fontconfig behind in the process.
std::string FamilyFile(FcConfig* config, const char* family)
{
    std::string file;
    FcPattern* pattern = config ? FcNameParse(reinterpret_cast<const FcChar8*>(family)) : nullptr;
    if (!pattern)
        return file;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* name = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(name), family) == 0 &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}
}  // namespace

CairoFonts& CairoFonts::Get()
{
    static CairoFonts fonts;
    return fonts;
}

CairoFonts::CairoFonts()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (int i = 0; i < 2; ++i)
        m_files[i] = FamilyFile(config, kFontMetrics[i].family);
    if (config)
        FcConfigDestroy(config);
    for (int i = 0; i < 2; ++i)
        Load(i);
}

void CairoFonts::Load(int slot)
{
    Loaded& f = m_faces[slot];
    FT_Face ft = nullptr;
    if (!m_files[slot].empty() && Library() && FT_New_Face(Library(), m_files[slot].c_str(), 0, &ft) == 0) {
        f.ftFace = ft;
        f.face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    } else {
        // Without the font file cairo's own choice of a sans font still draws the letters.
        m_files[slot].clear();
        f.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
}

}  // namespace dxfrender
