// Output: the paper of a picture and the cairo surface that draws it into a file.
#pragma once

#include "DXFRender.h"
#include "Paper.h"

#include <cairo.h>

#include <string>

namespace dxfrender {

enum class Format { Pdf, Svg, Png };

/// The format an output path asks for by its extension; false when it names none of them.
bool FormatOf(const std::string& path, Format* format);

/// Checks the options that do not depend on the drawing.
bool CheckOptions(const DXFRenderOptions& o, Format format, std::string* why);

class Output
{
public:
    /// inkOnly: every colour prints black, so a PNG holds only how much ink each pixel has.
    Output(Format format, std::string file, double dpi, bool inkOnly);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    /// Creates the surface for the layout on white paper, a PDF with its title; false with *why on failure.
    bool Open(const Layout& layout, const std::string& title, std::string* why);
    cairo_t* Context() { return m_cr; }
    bool IsRaster() const { return m_format == Format::Png; }
    /// Surface units per paper millimetre.
    double DevPerMm() const { return m_devPerMm; }
    /// Maps drawing units to the surface.
    cairo_matrix_t Device() const { return m_device; }
    /// Finishes the picture and writes the file; false with *why on failure.
    bool Close(std::string* why);

private:
    Format m_format;
    std::string m_file;
    double m_dpi;
    bool m_inkOnly;
    double m_devPerMm = 1;
    cairo_matrix_t m_device{};
    cairo_surface_t* m_surface = nullptr;
    unsigned char* m_pixels = nullptr;  // of a PNG
    cairo_t* m_cr = nullptr;
};

}  // namespace dxfrender
