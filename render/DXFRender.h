/// @file
/// The renderer: a drawing, or a DXF file, as a PDF, SVG or PNG picture printed the way a plotter
/// prints a sheet. It reads the drawing's own group stream, exactly what its file would hold, and leaves
/// the drawing as it was. Failures are shown through the message handler (DXFSetMessageBoxHandler) and
/// leave no file behind; an existing picture is replaced only by a whole new one.
#pragma once

class CDXFDrawing;

/// The paper of the picture: a sheet of the A series or the drawing's own size at the scale.
enum class DXFPaper { Drawing, A4, A3, A2, A1, A0 };

struct DXFRenderOptions
{
    DXFPaper paper = DXFPaper::Drawing;
    /// Only for a sheet of the A series: its long side runs across.
    bool landscape = true;
    /// Drawing units per millimetre of paper; 0 fits the drawing into the sheet inside the margin.
    double unitsPerMm = 1.0;
    /// Blank paper around the drawing, in millimetres.
    double marginMm = 5.0;
    /// Pixels per inch of a PNG picture.
    double dpi = 150.0;
    /// false prints every colour black with the pen of its colour index; true keeps the screen colours.
    bool screenColors = false;
    /// An SVG with its letters as outlines (where the build has cairo) instead of as text.
    bool svgOutlines = false;
};

/// Renders the drawing as it stands into path; the format follows the extension (.pdf, .svg, .png).
/// Returns false, after showing why, when nothing was written.
bool DXFRenderDrawing(CDXFDrawing& drawing, const char* path, const DXFRenderOptions& options = DXFRenderOptions());

/// Renders a DXF file the same way.
bool DXFRenderFile(const char* dxfPath, const char* path, const DXFRenderOptions& options = DXFRenderOptions());

/// The pen width in millimetres that a colour index prints with.
double DXFPenWidthMm(long colorIndex);
