// Renderer: follows a DXF group stream section by section and draws the entities as they arrive. It
// holds the tables and the blocks, the record being read and the picture, never the whole stream.
#pragma once

#include "Canvas.h"
#include "DXFRender.h"
#include "Output.h"
#include "Painter.h"
#include "RecordReader.h"
#include "Tables.h"

#include <memory>
#include <string>

namespace dxfrender {

class Renderer
{
public:
    /// file is where the picture is written (the temporary file beside the target).
    Renderer(const DXFRenderOptions& options, Format format, std::string file);

    void Feed(const char* bytes, std::size_t size) { m_reader.Feed(bytes, size); }
    /// Ends the stream and writes the picture; false with *why when there is none.
    bool Finish(std::string* why);
    /// Hatches drawn as a light fill instead of their lines.
    long LightFills() const { return m_painter ? m_painter->LightFills() : 0; }

private:
    enum class Section { None, Header, Tables, Blocks, Entities, Other };
    void OnRecord(const Record& r);
    void ReadHeader(const Record& r);
    bool StartPicture();

    DXFRenderOptions m_options;
    Format m_format;
    std::string m_file;
    std::unique_ptr<Canvas> m_canvas;
    RecordReader m_reader;
    Tables m_tables;
    Section m_section = Section::None;
    Block* m_block = nullptr;
    bool m_haveExtents = false;
    double m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    std::unique_ptr<Painter> m_painter;
    bool m_failed = false;
    std::string m_why;
};

}  // namespace dxfrender
