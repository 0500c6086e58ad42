#include "CairoFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include <memory>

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
// Each holds what fontconfig made until the end of its scope, an exception too.
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

std::string FamilyFile(FcConfig* config, const char* family)
{
    std::string file;
    Pattern pattern(config ? FcNameParse(reinterpret_cast<const FcChar8*>(family)) : nullptr, FcPatternDestroy);
    if (!pattern)
        return file;
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result;
    Pattern match(FcFontMatch(config, pattern.get(), &result), FcPatternDestroy);
    FcChar8* name = nullptr;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch &&
        strcasecmp(reinterpret_cast<const char*>(name), family) == 0 &&
        FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch)
        file = reinterpret_cast<const char*>(path);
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
    {
        Config config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
        for (int i = 0; i < 2; ++i)
            m_files[i] = FamilyFile(config.get(), kFontMetrics[i].family);
    }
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
