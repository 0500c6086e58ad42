/*
 * Sorts the records cut from the fed bytes by section: table and block records fill m_tables,
 * while entities go to the Bounds when measuring or to the Painter when drawing. Whichever of the
 * two is wanted is made at the first ENTITIES section, or at the end for a stream without one. A
 * refusal sets m_failed and m_why; from then on entities are skipped and Feed returns false.
 * NextPage and Finish both end the reader first and report a refusal before a broken stream.
 */
#include "Renderer.h"
#include "Limits.h"
#include "writer/DXFGroupCodes.h"

#include <string>

namespace dxfrender {

using namespace dxf::group;

namespace {
// The reader's fault in both languages, its English the reader's own Error().
DXFRenderCause ReaderCause(const dxfread::Fault& f)
{
    using Id = DXFRenderCauseId;
    // The particular fault becomes an inner cause, whose words are then an argument of the outer
    // one that tells where the stream broke.
    DXFRenderCause inner;
    switch (f.id) {
        case dxfread::FaultId::LineTooLong:
            inner = Cause(Id::LineTooLong, {std::to_string(kMaxLine)});
            break;
        case dxfread::FaultId::NotGroupCode:
            inner = Cause(Id::NotGroupCode, {f.code, std::to_string(kMaxGroupCode)});
            break;
        case dxfread::FaultId::StringTooLong:
            inner = Cause(Id::StringTooLong, {std::to_string(kMaxLine)});
            break;
        case dxfread::FaultId::RecordTooLarge:
            // The shift by 20 gives the byte limit in units of 1048576, so 8388608 bytes would
            // read as 8.
            inner = Cause(Id::RecordTooLarge, {std::to_string(kMaxGroups), std::to_string(kMaxRecordBytes >> 20)});
            break;
        case dxfread::FaultId::EndsInsideGroup:
            inner = Cause(Id::EndsInsideGroup, {std::to_string(f.bytes)});
            break;
        case dxfread::FaultId::EndsAfterCode:
        // None shares this cause, so the outer text has an inner one even when the reader names no
        // fault.
        case dxfread::FaultId::None:
            inner = Cause(Id::EndsAfterCode);
            break;
    }
    return Cause(f.binary ? Id::BinaryStreamBroken : Id::StreamBroken, {std::to_string(f.at), WordsOf(inner)});
}
}  // namespace

// The reader's callback holds this, so a Renderer must stay where it was built while it is fed.
// The format is a mere filler here: StartPicture returns before a canvas is opened.
Renderer::Renderer()
    : m_measuring(true), m_format(Format::Svg), m_reader([this](const Record& r) { OnRecord(r); })
{
}

Renderer::Renderer(const DXFRenderOptions& options, Format format, std::string file, const Layout& layout,
                   std::string title)
    : m_measuring(false), m_options(options), m_format(format), m_file(std::move(file)), m_layout(layout),
      m_title(std::move(title)), m_reader([this](const Record& r) { OnRecord(r); })
{
}

void Renderer::ReadHeader(const Record& r)
{
    // The extents of the header count a text by its insertion point: the picture is placed by its bounds.
    for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
        // A variable is a name group with its value in the next group, hence the pairs; the loop's
        // bound keeps a name at the very end from being read past.
        Group g = r.At(i), value = r.At(i + 1);
        if (g.code == kVariable && g.value == "$LTSCALE" && value.code == kRealValue) {
            double s = ParseReal(value.value, 1.0);
            // Zero, negative and NaN scales fail the comparison and become 1.
            m_tables.lineTypeScale = s > 0 ? s : 1.0;
        }
        if (g.code == kVariable && g.value == "$INSUNITS" && value.code == kIntValue)
            m_units = ParseInt(value.value, 0);
    }
}

bool Renderer::StartPicture()
{
    // Repeated calls change nothing, so OnRecord may call this at each ENTITIES section and
    // NextPage and Finish once more at the end.
    if (m_painter || m_bounds || m_failed)
        return !m_failed;
    if (m_measuring) {
        m_bounds = std::make_unique<Bounds>(m_tables);
        return true;
    }
    if ((m_canvas = OpenCanvas(m_format, m_file, m_layout, m_options, m_title, &m_why))) {
        m_painter = std::make_unique<Painter>(*m_canvas, m_tables, m_options.screenColors);
        return true;
    }
    m_failed = true;
    return false;
}

void Renderer::OnRecord(const Record& r)
{
    if (r.Is("SECTION")) {
        m_section = dxfread::SectionNamed(r.Str(kName));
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
            m_blocksChanged = true;
            if (r.Is("BLOCK")) {
                Block& b = m_tables.blocks[Key(r.Str(kName))];
                // A block that comes again replaces the earlier one instead of adding to its
                // entities, as happens when the stream is fed anew for another page.
                b = Block();
                b.baseX = r.Real(kPoint);
                b.baseY = r.Real(Y(kPoint));
                // Blocks added later do not move this one, as an unordered_map keeps its elements
                // in place when it grows.
                m_block = &b;
            } else if (r.Is("ENDBLK")) {
                m_block = nullptr;
            } else if (m_block) {
                m_block->entities.push_back(r);
            }
            break;
        case Section::Entities:
            // Entities of the paper space are not part of the model's picture.
            if (r.Int(kPaperSpace, 0) != 0 || m_failed)
                break;
            // What blocks draw is counted before an entity draws them, however the sections come.
            if (m_blocksChanged) {
                m_tables.CountBlocks(DrawingCost);
                m_blocksChanged = false;
            }
            m_primitives += m_tables.Primitives(r);
            // Checked before drawing, so the entity that passes the limit is not drawn: with a
            // limit of 100, a sum of 98 and 2 passes and 98 and 3 is refused.
            if (m_primitives > m_maxPrimitives) {
                m_failed = true;
                m_why = Cause(DXFRenderCauseId::TooManyPrimitives, {std::to_string(static_cast<long>(m_maxPrimitives))});
                break;
            }
            if (m_painter)
                m_painter->Draw(r);
            if (m_bounds) {
                m_bounds->Add(r);
                m_titles.See(r);
            }
            break;
        default:
            break;
    }
}

bool Renderer::NextPage(const Layout& layout, DXFRenderCause* why)
{
    // Needs a Renderer that draws, as a measuring one has no painter or canvas to go on with.
    bool whole = !m_failed && m_reader.Finish();
    if (!StartPicture() || !whole) {
        *why = m_failed ? m_why : ReaderCause(m_reader.Failure());
        return false;
    }
    m_painter->Finish();
    if (!m_canvas->NextPage(layout, why))
        return false;
    m_layout = layout;
    // A fresh reader starts the stream from its beginning, with the section and the open block
    // reset to match; the tables stay and are filled over again.
    m_reader = RecordReader([this](const Record& r) { OnRecord(r); });
    m_section = Section::None;
    m_block = nullptr;
    m_painter = std::make_unique<Painter>(*m_canvas, m_tables, m_options.screenColors);
    return true;
}

bool Renderer::Finish(DXFRenderCause* why)
{
    bool whole = !m_failed && m_reader.Finish();
    // A stream without ENTITIES gets its canvas or its box here, so it ends as an empty picture
    // and not as an error.
    if (!StartPicture()) {
        *why = m_why;
        return false;
    }
    if (!whole) {
        *why = ReaderCause(m_reader.Failure());
        return false;
    }
    if (m_measuring)
        return true;
    // The painter ends before the canvas closes, because it draws onto that canvas.
    m_painter->Finish();
    return m_canvas->Close(why);
}

}  // namespace dxfrender
