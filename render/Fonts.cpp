/*
 * Resolves two font files through fontconfig, opens them with FreeType and turns a text into runs
 * of cairo glyphs placed in capital heights. Get builds the one instance, whose constructor finds
 * the files, loads both slots and then takes the descender depth from slot 1. Shape cuts a text
 * wherever FaceOf changes slot, measures each piece with that slot's scaled font and adds it at
 * the width reached so far. The capital height found by Load is what every measure is divided by.
 */
#include "Fonts.h"

#include "TextDecode.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace dxfrender {

namespace {
constexpr double kMeasureSize = 100.0;
constexpr const char* kFamilies[2] = {"osifont", "DejaVu Sans"};

FT_Library Library()
{
    // Nothing releases the library, so the faces opened from it stay valid until the process ends.
    static FT_Library library = [] {
        FT_Library l = nullptr;
        FT_Init_FreeType(&l);
        return l;
    }();
    return library;
}

// The file of a family, only when fontconfig has that very family (not a substitute). A configuration of
// its own, destroyed after use, leaves nothing of fontconfig behind in the process.
std::string FileOf(FcConfig* config, const char* family)
{
    std::string file;
    FcPattern* pattern = config ? FcNameParse(reinterpret_cast<const FcChar8*>(family)) : nullptr;
    if (!pattern)
        return file;
    // Both substitutions must come before FcFontMatch. They also let it answer with another font
    // when the family is not installed, hence the comparison of names below.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* name = nullptr;
    FcChar8* path = nullptr;
    // The strings belong to the match, so the path is copied into file before the match is
    // destroyed. A substitute fails the name test and leaves file empty.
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

Fonts& Fonts::Get()
{
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    for (int i = 0; i < 2; ++i)
        m_files[i] = FileOf(config, kFamilies[i]);
    if (config)
        FcConfigDestroy(config);
    for (int i = 0; i < 2; ++i)
        Load(i);
    // Needs Load(1) done, since it divides by that capital height: a descent of 21 at size 100
    // with capitals of 0.7 em gives 0.21 / 0.7 = 0.3.
    if (m_faces[1].measure) {
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(m_faces[1].measure, &fe);
        m_descent = fe.descent / kMeasureSize / m_faces[1].capHeight;
    }
}

void Fonts::Load(int slot)
{
    Face& f = m_faces[slot];
    FT_Face ft = nullptr;
    if (!m_files[slot].empty() && Library() && FT_New_Face(Library(), m_files[slot].c_str(), 0, &ft) == 0) {
        // Stays null in the other branch, which is how FaceOf knows that slot 0 has no font of its
        // own.
        f.ftFace = ft;
        // cairo does not take over the FT_Face, which has to stay open as long as this face is in
        // use.
        f.face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    } else {
        // Without the font file cairo's own choice of a sans font still draws the letters.
        m_files[slot].clear();
        f.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_matrix_t size, identity;
    cairo_matrix_init_scale(&size, kMeasureSize, kMeasureSize);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinted metrics would be rounded to whole units at the measuring size, and the error would
    // scale with the text.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    f.measure = cairo_scaled_font_create(f.face, &size, &identity, options);
    cairo_font_options_destroy(options);
    cairo_text_extents_t te;
    // The ink height of a flat-topped letter is the capital height: 70 at size 100 gives 0.7 em.
    // Without ink the default stays, so Shape never divides by zero.
    cairo_scaled_font_text_extents(f.measure, "H", &te);
    if (te.height > 0)
        f.capHeight = te.height / kMeasureSize;
}

int Fonts::FaceOf(char32_t c) const
{
    // A space goes to slot 0 whenever that font is loaded, so two fallback words with a space
    // between them make three runs.
    if (c == U' ' || !m_faces[0].ftFace)
        return m_faces[0].ftFace ? 0 : 1;
    return FT_Get_Char_Index(static_cast<FT_Face>(m_faces[0].ftFace), c) != 0 ? 0 : 1;
}

ShapedText Fonts::Shape(const std::u32string& text)
{
    ShapedText out;
    std::size_t i = 0;
    while (i < text.size()) {
        int slot = FaceOf(text[i]);
        std::size_t j = i + 1;
        while (j < text.size() && FaceOf(text[j]) == slot)
            ++j;
        const Face& f = m_faces[slot];
        ShapedRun run;
        run.face = f.face;
        run.emPerCap = 1.0 / f.capHeight;
        run.utf8 = ToUtf8(text.substr(i, j - i));
        cairo_glyph_t* glyphs = nullptr;
        int glyphCount = 0;
        cairo_text_cluster_t* clusters = nullptr;
        int clusterCount = 0;
        // Each run is laid out from 0, so its glyphs are shifted by out.width below. If this
        // fails, the run is still added, but without glyphs or advance.
        cairo_status_t status = cairo_scaled_font_text_to_glyphs(
            f.measure, 0, 0, run.utf8.data(), static_cast<int>(run.utf8.size()), &glyphs, &glyphCount, &clusters,
            &clusterCount, &run.flags);
        if (status == CAIRO_STATUS_SUCCESS) {
            // Measured at kMeasureSize: capital heights are that size times the capital height.
            double unit = 1.0 / (kMeasureSize * f.capHeight);
            for (int g = 0; g < glyphCount; ++g) {
                cairo_glyph_t gl = glyphs[g];
                gl.x = out.width + gl.x * unit;
                gl.y = 0;
                run.glyphs.push_back(gl);
            }
            run.clusters.assign(clusters, clusters + clusterCount);
            cairo_text_extents_t te;
            cairo_scaled_font_glyph_extents(f.measure, glyphs, glyphCount, &te);
            // Blanks have no ink and leave the box alone, yet their advance still counts in the
            // width.
            if (te.width > 0 && te.height > 0) {
                out.inkLeft = std::min(out.inkLeft, out.width + te.x_bearing * unit);
                out.inkRight = std::max(out.inkRight, out.width + (te.x_bearing + te.width) * unit);
                // cairo's y points down, so the top of the ink is a negative bearing and is
                // negated to give a height.
                out.ascent = std::max(out.ascent, -te.y_bearing * unit);
                out.descent = std::max(out.descent, (te.y_bearing + te.height) * unit);
            }
            out.width += te.x_advance * unit;
        }
        cairo_glyph_free(glyphs);
        cairo_text_cluster_free(clusters);
        out.runs.push_back(std::move(run));
        i = j;
    }
    return out;
}

}  // namespace dxfrender
