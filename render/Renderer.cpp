#include "Renderer.h"

namespace dxfrender {

Renderer::Renderer(const DXFRenderOptions& options, Format format, std::string file)
    : m_options(options), m_format(format), m_file(std::move(file)),
      m_reader([this](const Record& r) { OnRecord(r); })
{
}

void Renderer::ReadHeader(const Record& r)
{
    bool min = false, max = false;
    double values[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < r.Size(); ++i) {
        Group g = r.At(i);
        if (g.code != 9)
            continue;
        std::string_view name = g.value;
        Group x = i + 1 < r.Size() ? r.At(i + 1) : Group{0, {}};
        Group y = i + 2 < r.Size() ? r.At(i + 2) : Group{0, {}};
        if ((name == "$EXTMIN" || name == "$EXTMAX") && x.code == 10 && y.code == 20) {
            int at = name == "$EXTMIN" ? 0 : 2;
            values[at] = ParseReal(x.value);
            values[at + 1] = ParseReal(y.value);
            (at == 0 ? min : max) = true;
        } else if (name == "$LTSCALE" && x.code == 40) {
            double s = ParseReal(x.value, 1.0);
            m_tables.lineTypeScale = s > 0 ? s : 1.0;
        }
    }
    if (min && max) {
        m_haveExtents = true;
        m_x0 = values[0], m_y0 = values[1], m_x1 = values[2], m_y1 = values[3];
    }
}

bool Renderer::StartPicture()
{
    if (m_painter || m_failed)
        return !m_failed;
    Layout layout;
    if (!m_haveExtents) {
        m_why = "the drawing has no extents ($EXTMIN and $EXTMAX) to place it by";
    } else if (MakeLayout(m_options, m_x0, m_y0, m_x1, m_y1, &layout, &m_why) &&
               (m_canvas = OpenCanvas(m_format, m_file, layout, m_options, &m_why))) {
        m_painter = std::make_unique<Painter>(*m_canvas, m_tables, m_options.screenColors);
        return true;
    }
    m_failed = true;
    return false;
}

void Renderer::OnRecord(const Record& r)
{
    if (r.Is("SECTION")) {
        std::string_view name = r.Str(2);
        m_section = name == "HEADER"     ? Section::Header
                    : name == "TABLES"   ? Section::Tables
                    : name == "BLOCKS"   ? Section::Blocks
                    : name == "ENTITIES" ? Section::Entities
                                         : Section::Other;
        // The header's variables are groups of its SECTION record.
        if (m_section == Section::Header)
            ReadHeader(r);
        if (m_section == Section::Entities)
            StartPicture();
        return;
    }
    if (r.Is("ENDSEC")) {
        m_section = Section::None;
        return;
    }
    switch (m_section) {
        case Section::Tables:
            m_tables.AddTableRecord(r);
            break;
        case Section::Blocks:
            if (r.Is("BLOCK")) {
                Block& b = m_tables.blocks[Key(r.Str(2))];
                b = Block();
                b.baseX = r.Real(10);
                b.baseY = r.Real(20);
                m_block = &b;
            } else if (r.Is("ENDBLK")) {
                m_block = nullptr;
            } else if (m_block) {
                m_block->entities.push_back(r);
            }
            break;
        case Section::Entities:
            // Entities of the paper space are not part of the model's picture.
            if (m_painter && r.Int(67, 0) == 0)
                m_painter->Draw(r);
            break;
        default:
            break;
    }
}

bool Renderer::Finish(std::string* why)
{
    bool whole = m_reader.Finish();
    if (!StartPicture()) {
        *why = m_why;
        return false;
    }
    if (!whole || m_reader.BadLines() > 0) {
        *why = "the group stream is broken (a group code that is not a number, or a code without its value)";
        return false;
    }
    m_painter->Finish();
    return m_canvas->Close(why);
}

}  // namespace dxfrender
