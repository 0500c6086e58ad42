// The renderer's notes on a preview it made come to dxfsheet and the page as warnings, in both languages.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#if defined(DXF_TEST_LISTDRAWING) && defined(DXFSHEET_PREVIEWS)
#include "Preview.h"

namespace {

// A drawing whose block inserts itself three times: the renderer draws it and leaves those inserts out.
std::string SelfInserting()
{
    std::string groups = "0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|B|10|0|20|0|0|LINE|8|0|10|0|20|0|11|1|21|1";
    for (int i = 0; i < 3; ++i)
        groups += "|0|INSERT|8|0|2|B|10|0|20|0";
    groups += "|0|ENDBLK|0|ENDSEC|0|SECTION|2|ENTITIES|0|INSERT|8|0|2|B|10|0|20|0|0|LINE|8|0|10|0|20|0|11|100|21|50|0|"
              "ENDSEC|0|EOF";
    std::string text;
    for (char c : groups)
        text += c == '|' ? '\n' : c;
    return text + "\n";
}

}  // namespace

TEST(DxfsheetPreview, TheRenderersNotesAreWarningsInBothLanguages)
{
    using namespace dxfsheet;
    const std::string dxf = dxftest::TempPath("preview_note.dxf"), svg = dxftest::TempPath("preview_note.svg");
    std::FILE* f = std::fopen(dxf.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string text = SelfInserting();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    Message why;
    std::vector<Message> notes;
    ASSERT_TRUE(RenderPreview(dxf, svg, PictureOptions(), &why, nullptr, nullptr, nullptr, &notes)) << why.Text(Language::English);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].id, MessageId::RendererNote);
    EXPECT_EQ(notes[0].severity, Severity::Warning);
    EXPECT_EQ(notes[0].library, 103);
    EXPECT_EQ(notes[0].Text(Language::English), svg + ": 3 insert(s) of a block inside itself are left out");
    EXPECT_EQ(notes[0].Text(Language::Polish), svg + ": pomini\xC4\x99to wstawienia bloku w nim samym: 3");

    // A drawing the renderer has nothing to say of gives no note.
    f = std::fopen(dxf.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n50\n0\nENDSEC\n0\nEOF\n", f);
    std::fclose(f);
    notes.clear();
    ASSERT_TRUE(RenderPreview(dxf, svg, PictureOptions(), &why, nullptr, nullptr, nullptr, &notes));
    EXPECT_TRUE(notes.empty());
    std::remove(dxf.c_str());
    std::remove(svg.c_str());
}
#else
TEST(DxfsheetPreview, TheRenderersNotesAreWarningsInBothLanguages)
{
    GTEST_SKIP() << "the previews of the sheets are not built (no renderer, or DXF_BUILD_APPS is OFF)";
}
#endif
