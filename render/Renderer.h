// Renderer: follows a DXF group stream section by section. It holds the tables and the blocks and the
// record being read, never the whole stream: a first reading measures what the entities draw, a second
// draws them as they arrive onto the paper the first one chose.
#pragma once

#include "Bounds.h"
#include "Canvas.h"
#include "DXFRender.h"
#include "Limits.h"
#include "Output.h"
#include "Painter.h"
#include "Reading.h"
#include "Title.h"

#include <memory>
#include <string>

namespace dxfrender {

class Renderer
{
public:
    /// Measures: reads the stream for the box of what it draws and the drawing's title.
    Renderer();
    /// Draws into file (the temporary file beside the target) on the layout that measuring gave.
    Renderer(const DXFRenderOptions& options, Format format, std::string file, const Layout& layout,
             std::string title);

    /// Reads on; false once the stream is broken or the picture refused (the rest need not come).
    bool Feed(const char* bytes, std::size_t size) { return m_reader.Feed(bytes, size) && !m_failed; }
    /// Ends the stream and the page, and begins a page placed by layout, on which the same stream is fed
    /// again; false with *why when the stream was broken or the format has one page.
    bool NextPage(const Layout& layout, DXFRenderCause* why);
    /// Ends the stream and, when drawing, writes the picture; false with *why when there is none.
    bool Finish(DXFRenderCause* why);
    /// What was drawn otherwise or left out, a line for each kind.
    std::vector<std::pair<int, long>> Notes() const
    {
        return m_painter ? m_painter->Notes() : std::vector<std::pair<int, long>>();
    }
    /// What measuring found: the geometry's box and the widest pen.
    const Bounds* Measured() const { return m_bounds.get(); }
    /// Lowers the limit of what the picture may draw (the fuzzer's runs stay short).
    void LimitPrimitives(double most) { m_maxPrimitives = most; }
    /// The title block's drawing title, UTF-8, or empty.
    const std::string& Title() const { return m_titles.Title(); }
    /// The drawing's unit, its $INSUNITS code: 0 (unitless) for a drawing that names none.
    long Units() const { return m_units; }

private:
    using Section = dxfread::Section;
    void OnRecord(const Record& r);
    void ReadHeader(const Record& r);
    bool StartPicture();

    bool m_measuring;
    DXFRenderOptions m_options;
    Format m_format;
    std::string m_file;
    std::unique_ptr<Canvas> m_canvas;
    Layout m_layout;
    std::string m_title;
    RecordReader m_reader;
    Tables m_tables;
    Section m_section = Section::None;
    Block* m_block = nullptr;
    std::unique_ptr<Bounds> m_bounds;
    TitleFinder m_titles;
    std::unique_ptr<Painter> m_painter;
    double m_primitives = 0;
    double m_maxPrimitives = kMaxPrimitives;
    long m_units = 0;
    bool m_blocksChanged = false;
    bool m_failed = false;
    DXFRenderCause m_why;
};

}  // namespace dxfrender
