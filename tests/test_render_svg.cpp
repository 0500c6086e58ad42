// The renderer's own SVG: every text of a drawing is there as text, in the lettering font, held where the
// drawing holds it; what XML cannot take is escaped or left out; the glyph metrics cover every character
// a text can stand for. These need no cairo: they run in every build of the renderer.
#include "DXFRender.h"
#include "EveryKind.h"
#include "GlyphTable.h"
#include "Lettering.h"
#include "Limits.h"
#include "TestSupport.h"
#include "TextDecode.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using dxftest::ReadFile;
using dxftest::TempPath;

// The <text> elements of an SVG: their attributes and their characters, tspans taken out, entities read.
struct SvgText
{
    std::string attributes, text;
};

std::vector<SvgText> Texts(const std::string& svg)
{
    std::vector<SvgText> out;
    const std::regex element("<text([^>]*)>(.*?)</text>");
    const std::regex tag("<[^>]*>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        std::string text = std::regex_replace((*it)[2].str(), tag, "");
        for (auto [entity, c] : {std::pair<const char*, const char*>{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
            for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
                text.replace(at, std::string(entity).size(), c);
        out.push_back({(*it)[1].str(), text});
    }
    return out;
}

const SvgText* Find(const std::vector<SvgText>& texts, const std::string& text, bool part = false)
{
    for (const SvgText& t : texts)
        if (part ? t.text.find(text) != std::string::npos : t.text == text)
            return &t;
    return nullptr;
}

std::string Rendered(CDXFDrawing& d, const std::string& name)
{
    const std::string svg = TempPath(name);
    std::remove(svg.c_str());
    EXPECT_TRUE(DXFRenderDrawing(d, svg.c_str()));
    return ReadFile(svg);
}

}  // namespace

TEST(RenderSvg, HoldsEveryTextOfTheDrawingAsText)
{
    CDXFDrawing d(TempPath("svg_every_kind.dxf").c_str(), "0", 7, 1);
    rendertest::DrawEveryKind(d);
    std::vector<SvgText> texts = Texts(Rendered(d, "every_kind.svg"));
    std::vector<std::string> found;
    for (const SvgText& t : texts)
        found.push_back(t.text);
    std::sort(found.begin(), found.end());
    // The dimension line given a text letters it; the one given none leaves its length to the reader.
    std::vector<std::string> expected = {"Left baseline",      "Centre \xC3\x98" "12", "Right 45\xC2\xB0",
                                         "Bottom \xC5\x81\xC3\xB3" "d\xC5\xBA", "Middle \xC2\xB1" "0.5",
                                         "Top Zb\xC4\x8F",     "Rotated",          "\xC3\x98",
                                         "12 kotwy",           "60"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);

    // Held where the drawing holds it, in the lettering font at the size that gives capitals of 1.
    struct Case
    {
        const char* text;
        const char* attribute;
    } cases[] = {
        {"Left baseline", "font-family=\"osifont, sans-serif\""},
        {"Centre \xC3\x98" "12", "text-anchor=\"middle\""},
        {"Right 45\xC2\xB0", "text-anchor=\"end\""},
        {"Top Zb\xC4\x8F", "text-anchor=\"end\""},
        {"Rotated", "transform=\"matrix(0 -4 4 0 "},
    };
    for (const Case& c : cases) {
        const SvgText* t = Find(texts, c.text);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_NE(t->attributes.find(c.attribute), std::string::npos) << c.text << ":" << t->attributes;
    }
    const SvgText* left = Find(texts, "Left baseline");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->attributes.find("text-anchor"), std::string::npos) << left->attributes;
    EXPECT_EQ(left->attributes.find("textLength"), std::string::npos) << left->attributes;
}

TEST(RenderSvg, ScheduleLettersItsPolishHeadingsAndTheSmoothBarSign)
{
    CDXFDrawing d(TempPath("svg_schedule.dxf").c_str(), "0", 7, 1);
    d.DodajWierszDoTabeliStaliZbrojeniowej(12, 634, 2, "RB500W");
    d.DodajWierszDoTabeliStaliZbrojeniowej(8, 156, 31, "St0S");
    d.RysujWykazStaliZbrojeniowej(0, 0, "C30/37", 1.0, 1, 6);
    std::vector<SvgText> texts = Texts(Rendered(d, "schedule.svg"));
    for (const char* expected : {"WYKAZ STALI ZBROJENIOWEJ", "D\xC5\x82ugo\xC5\x9B\xC4\x87", "C30/37", "634", "12.68",
                                 "48.36", "RB500W", "\xC3\x98"})
        EXPECT_NE(Find(texts, expected, true), nullptr) << expected;
}

TEST(RenderSvg, FixesTheWidthOfFitTextsAndEscapesWhatXmlCannotHold)
{
    CDXFDrawing d(TempPath("svg_fit.dxf").c_str(), "0", 7, 1);
    d.Line(0, 0, 100, 50);
    d.SetTextHeight(5);
    d.Text(10, 10, "a<b & c>d", 0, 0, 0);
    d.Text(10, 20, "x\x01y", 0, 0, 0);
    std::string svg = Rendered(d, "escaped.svg");
    std::vector<SvgText> texts = Texts(svg);
    EXPECT_NE(svg.find(">a&lt;b &amp; c&gt;d</text>"), std::string::npos) << svg;
    EXPECT_NE(Find(texts, "xy"), nullptr) << "a control character stays out of the XML";

    // A fit text (72 = 5) runs from its first point to its second: its width is the drawing's.
    const std::string dxf = TempPath("svg_fit_text.dxf");
    {
        std::FILE* f = std::fopen(dxf.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("0\nSECTION\n2\nHEADER\n9\n$EXTMIN\n10\n0\n20\n0\n9\n$EXTMAX\n10\n100\n20\n20\n0\nENDSEC\n"
                   "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\n0\n10\n10\n20\n5\n40\n5\n1\nFIT\n72\n5\n11\n90\n21\n5\n"
                   "0\nENDSEC\n0\nEOF\n",
                   f);
        std::fclose(f);
    }
    const std::string fit = TempPath("fit.svg");
    ASSERT_TRUE(DXFRenderFile(dxf.c_str(), fit.c_str()));
    texts = Texts(ReadFile(fit));
    const SvgText* t = Find(texts, "FIT");
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->attributes.find("lengthAdjust=\"spacingAndGlyphs\""), std::string::npos) << t->attributes;
    // Its text space spans the width laid out for it, and the matrix stretches that to 80 units (80 mm).
    const double laid = dxfrender::LayOut(U"FIT").width;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(t->attributes, m, std::regex("textLength=\"([^\"]+)\"")));
    EXPECT_NEAR(std::stod(m[1].str()), laid, 1e-5);
    ASSERT_TRUE(std::regex_search(t->attributes, m, std::regex("matrix\\(([^ ]+) ")));
    EXPECT_NEAR(std::stod(m[1].str()) * laid, 80.0, 1e-3);
}

TEST(RenderSvg, GlyphMetricsCoverEveryCharacterOfTheCodePage)
{
    // Each character a code page 1250 text can give has a row with a glyph in one font at least; DEL and
    // the bytes the code page leaves undefined stand for no character.
    std::vector<std::string> missing;
    for (int b = 0x20; b < 0x100; ++b) {
        const char bytes[2] = {static_cast<char>(b), 0};
        std::u32string c = dxfrender::DecodeText(bytes, false);
        ASSERT_EQ(c.size(), 1u);
        if (b == 0x7F || c[0] == U'\uFFFD')
            continue;
        const dxfrender::GlyphRow* end = dxfrender::kGlyphRows + dxfrender::kGlyphRowCount;
        const dxfrender::GlyphRow* row = std::find_if(
            dxfrender::kGlyphRows, end, [&](const dxfrender::GlyphRow& g) { return g.character == c[0]; });
        if (row == end || (row->glyph[0].advance < 0 && row->glyph[1].advance < 0))
            missing.push_back(std::to_string(b));
    }
    EXPECT_TRUE(missing.empty()) << "bytes without a glyph: " << ::testing::PrintToString(missing);
    EXPECT_TRUE(std::is_sorted(dxfrender::kGlyphRows, dxfrender::kGlyphRows + dxfrender::kGlyphRowCount,
                               [](const auto& a, const auto& b) { return a.character < b.character; }));
    // The smooth-bar sign and the Polish letters come from the lettering font, which has them.
    for (char32_t c : {U'\u00D8', U'\u0141', U'\u0105', U'\u017C'})
        EXPECT_EQ(dxfrender::LayOut(std::u32string(1, c)).runs.at(0).face, dxfrender::Face::Lettering) << c;
}

TEST(RenderSvg, ABuildWithoutCairoSaysPngAndPdfAreNotAvailable)
{
#if defined(DXF_RENDER_CAIRO)
    GTEST_SKIP() << "this build draws PNG and PDF on cairo";
#else
    CDXFDrawing d(TempPath("svg_only.dxf").c_str(), "0", 7, 1);
    d.Line(0, 0, 10, 10);
    for (const char* name : {"svg_only.png", "svg_only.pdf"}) {
        std::vector<std::string> said;
        DXFMessageBoxHandler previous = DXFSetMessageBoxHandler([&said](const char* text) { said.emplace_back(text); });
        const std::string target = TempPath(name);
        bool written = DXFRenderDrawing(d, target.c_str());
        DXFSetMessageBoxHandler(previous);
        EXPECT_FALSE(written) << name;
        ASSERT_EQ(said.size(), 1u) << name;
        EXPECT_NE(said[0].find("not available in this build"), std::string::npos) << said[0];
        EXPECT_TRUE(ReadFile(target).empty()) << name;
    }
#endif
}

// The options' sink gets each message as a value, by its number, and the process's handler nothing; without
// a sink the process's handler gets the same number and text.
TEST(RenderSvg, MessagesGoToTheSinkAsValues)
{
    CDXFDrawing d(TempPath("sink.dxf").c_str(), "0", 7, 1);
    d.Line(0, 0, 10, 10);
    std::vector<DXFMessage> processSaw;
    std::vector<std::string> processTexts;
    DXFMessageSink previous = DXFSetMessageSink([&](const DXFMessage& m) {
        processSaw.push_back(m);
        processTexts.emplace_back(m.text);
    });
    const std::string target = TempPath("sink.txt");
    DXFRenderOptions options;
    std::vector<DXFRenderMessage> sunk;
    options.sink = [&sunk](const DXFRenderMessage& m) { sunk.push_back(m); };
    EXPECT_FALSE(DXFRenderDrawing(d, target.c_str(), options));
    const std::string expected = "Cannot render " + target + ": the picture's name must end in .pdf, .svg or .png";
    ASSERT_EQ(sunk.size(), 1u);
    EXPECT_EQ(sunk[0].id, DXFRenderMessageId::CannotRender);
    EXPECT_EQ(sunk[0].number, 101);
    EXPECT_EQ(sunk[0].target, target);
    EXPECT_EQ(sunk[0].why, "the picture's name must end in .pdf, .svg or .png");
    EXPECT_EQ(sunk[0].text, expected);
    EXPECT_STREQ(DXFRenderMessageName(sunk[0].id), "cannot_render");
    EXPECT_TRUE(processSaw.empty());

    EXPECT_FALSE(DXFRenderDrawing(d, target.c_str()));
    DXFSetMessageSink(previous);
    ASSERT_EQ(processSaw.size(), 1u);
    EXPECT_EQ(processSaw[0].number, 101);
    EXPECT_EQ(processSaw[0].id, DXFMessageId::None);
    EXPECT_EQ(processTexts[0], expected);
    d.DXFWillBeDrawn(0);
}

// Every cause of the table has its name and both texts with the same arguments; a Polish text that is the
// English one is left untranslated, but for the causes that pass on words of a library below.
TEST(RenderSvg, EveryCauseHasItsEnglishAndPolishText)
{
    auto placeholders = [](const std::string& text) {
        std::set<std::string> found;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
            if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
                found.insert(text.substr(at, 3));
        return found;
    };
    const std::vector<DXFRenderCauseId> ids = DXFRenderCauseIds();
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(DXFRenderCauseId::EndsAfterCode) + 1);
    std::set<std::string> names;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(DXFRenderCauseName(ids[i]));
        EXPECT_EQ(static_cast<std::size_t>(ids[i]), i) << "the table out of the identifiers' order";
        EXPECT_TRUE(names.insert(DXFRenderCauseName(ids[i])).second);
        const std::string english = DXFRenderCauseTemplate(ids[i], DXFRenderLanguage::English);
        const std::string polish = DXFRenderCauseTemplate(ids[i], DXFRenderLanguage::Polish);
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(placeholders(english), placeholders(polish));
        if (ids[i] != DXFRenderCauseId::Said && ids[i] != DXFRenderCauseId::SystemError) {
            EXPECT_NE(english, polish);
        }
    }
}

// Every message of the renderer and of dxfrender has its name and both texts with the same arguments, and a
// Polish text of its own but for the line whose words are all arguments; its value is its number.
TEST(RenderSvg, EveryMessageHasItsEnglishAndPolishText)
{
    auto placeholders = [](const std::string& text) {
        std::set<std::string> found;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
            if (at + 2 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9' && text[at + 2] == '}')
                found.insert(text.substr(at, 3));
        return found;
    };
    const std::vector<DXFRenderMessageId> ids = DXFRenderMessageIds();
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(DXFRenderMessageId::UnitAssumed) - 100);
    std::set<std::string> names;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(DXFRenderMessageName(ids[i]));
        EXPECT_EQ(static_cast<std::size_t>(ids[i]), 101 + i) << "the table out of the numbers' order";
        EXPECT_TRUE(names.insert(DXFRenderMessageName(ids[i])).second);
        const std::string english = DXFRenderMessageTemplate(ids[i], DXFRenderLanguage::English);
        const std::string polish = DXFRenderMessageTemplate(ids[i], DXFRenderLanguage::Polish);
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(polish.empty());
        EXPECT_EQ(placeholders(english), placeholders(polish));
        if (ids[i] != DXFRenderMessageId::Placed) {
            EXPECT_NE(english, polish);
        }
    }
    // The notes keep their English bytes; the count and the depth are arguments in both languages.
    DXFRenderMessage note;
    note.id = DXFRenderMessageId::TooDeep;
    note.target = "plan.svg";
    note.count = 4;
    EXPECT_EQ(note.Text(DXFRenderLanguage::English),
              "plan.svg: 4 insert(s) of blocks nested more than " + std::to_string(dxfrender::kMaxDepth) + " deep are left out");
    EXPECT_EQ(note.Text(DXFRenderLanguage::Polish),
              "plan.svg: pomini\xC4\x99to wstawienia blok\xC3\xB3w zagnie\xC5\xBC\x64\xC5\xBConych g\xC5\x82\xC4\x99\x62iej ni\xC5\xBC " +
                  std::to_string(dxfrender::kMaxDepth) + ": 4");
}

// A refusal carries its cause as a value: the English why as before, the Polish from the same arguments,
// the system's error in our own words, a broken file's fault inside the sentence that names its line.
TEST(RenderSvg, ACauseIsSaidInPolishFromItsArguments)
{
    const std::string broken = TempPath("cause_broken.dxf"), missing = TempPath("cause_missing.dxf");
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("0\nSECTION\n2\nENTITIES\nxyz\nLINE\n", f);
    std::fclose(f);
    std::remove(missing.c_str());
    struct Case
    {
        std::string dxf, picture;
        DXFRenderCauseId id;
        int error;
        std::string english, polish;
    };
    const Case cases[] = {
        {broken, TempPath("cause.txt"), DXFRenderCauseId::PictureName, 0,
         "the picture's name must end in .pdf, .svg or .png",
         "nazwa obrazu musi si\xC4\x99 ko\xC5\x84\x63zy\xC4\x87 na .pdf, .svg albo .png"},
        {missing, TempPath("cause.svg"), DXFRenderCauseId::CannotReadFile, ENOENT,
         "cannot read " + missing + ": No such file or directory",
         "nie mo\xC5\xBCna odczyta\xC4\x87 " + missing + ": nie ma takiego pliku ani katalogu"},
        {broken, TempPath("cause.svg"), DXFRenderCauseId::StreamBroken, 0,
         "the group stream is broken at line 5: \"xyz\" is not a group code (0 to 1071)",
         "ci\xC4\x85g grup jest uszkodzony w wierszu 5: \"xyz\" nie jest kodem grupy (od 0 do 1071)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        std::vector<DXFRenderMessage> sunk;
        DXFRenderOptions options;
        options.sink = [&sunk](const DXFRenderMessage& m) { sunk.push_back(m); };
        EXPECT_FALSE(DXFRenderFile(c.dxf.c_str(), c.picture.c_str(), options));
        ASSERT_EQ(sunk.size(), 1u);
        EXPECT_EQ(sunk[0].cause.id, c.id);
        EXPECT_EQ(sunk[0].cause.error, c.error);
        EXPECT_EQ(sunk[0].why, c.english);
        EXPECT_EQ(sunk[0].Why(DXFRenderLanguage::English), c.english);
        EXPECT_EQ(sunk[0].Why(DXFRenderLanguage::Polish), c.polish);
        // The whole line: the English as the process's handler is given it, the Polish from the same value.
        EXPECT_EQ(sunk[0].Text(DXFRenderLanguage::English), sunk[0].text);
        EXPECT_EQ(sunk[0].Text(DXFRenderLanguage::Polish),
                  "Nie mo\xC5\xBCna narysowa\xC4\x87 " + c.picture + ": " + c.polish);
    }
}

TEST(RenderSvg, ThePlacementMapsTheDrawingOntoTheViewBox)
{
    // Lines whose ends the SVG's paths must hold where the placement's map puts them, on a sheet at a
    // standard scale and on the drawing's own paper.
    const double ends[][4] = {{0, 0, 100, 0}, {0, 0, 0, 50}, {100, 50, 30, 20}, {-40, 70, 15, -12.5}};
    for (DXFPaper paper : {DXFPaper::A4, DXFPaper::Drawing}) {
        CDXFDrawing d(TempPath("svg_map.dxf").c_str(), "0", 7, 1);
        d.SetUnits(5);  // centimetres, as the sheet tables are drawn
        for (const auto& e : ends)
            d.Line(e[0], e[1], e[2], e[3]);
        const std::string path = TempPath("svg_map.svg");
        DXFRenderOptions o;
        o.paper = paper;
        DXFRenderPlacement at;
        ASSERT_TRUE(DXFRenderDrawing(d, path.c_str(), o, &at));
        const std::string svg = ReadFile(path);
        std::smatch box;
        ASSERT_TRUE(std::regex_search(svg, box, std::regex("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"")));
        EXPECT_NEAR(std::stod(box[1].str()), at.widthMm, 1e-3);
        EXPECT_NEAR(std::stod(box[2].str()), at.heightMm, 1e-3);
        std::vector<std::pair<double, double>> points;
        const std::regex point("[ML](-?[0-9.]+) (-?[0-9.]+)");
        for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point); it != std::sregex_iterator(); ++it)
            points.push_back({std::stod((*it)[1].str()), std::stod((*it)[2].str())});
        for (const auto& e : ends)
            for (int k = 0; k < 2; ++k) {
                double u = 0, v = 0;
                at.toPaper.Apply(e[2 * k], e[2 * k + 1], &u, &v);
                EXPECT_GE(u, 0);
                EXPECT_LE(u, at.widthMm);
                const bool found = std::any_of(points.begin(), points.end(), [&](const std::pair<double, double>& p) {
                    return std::fabs(p.first - u) < 1e-3 && std::fabs(p.second - v) < 1e-3;
                });
                EXPECT_TRUE(found) << DXFPaperName(paper) << ": the end " << e[2 * k] << "," << e[2 * k + 1]
                                   << " is mapped to " << u << "," << v;
            }
    }
}
