/// @file
/// The renderer: a drawing, or a DXF file, as a PDF, SVG or PNG picture printed the way a plotter
/// prints a sheet. It reads the drawing's own group stream, exactly what its file would hold, and leaves
/// the drawing as it was. Failures are shown through the options' sink or the message handler (DXFSetMessageBoxHandler) and
/// leave no file behind; an existing picture is replaced only by a whole new one.
#pragma once

#include "RenderMessage.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDXFDrawing;

/// The paper of the picture: the smallest A sheet that holds the drawing, the drawing's own size at the
/// scale, or a sheet of the A series.
enum class DXFPaper { Auto, Drawing, A4, A3, A2, A1, A0 };

/// A page of a picture of several: the part of the drawing it shows, in drawing units.
struct DXFRenderSheet
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct DXFRenderOptions
{
    DXFPaper paper = DXFPaper::Auto;
    /// A sheet's long side across (true) or upright (false); unset: the way the drawing fits best.
    std::optional<bool> landscape;
    /// Drawing units per millimetre of paper; 0 fits the drawing into the sheet; unset: the largest
    /// standard scale (1:1, 1:2, 1:5, 1:10, 1:20, 1:25, 1:50, ...) at which the drawing fits.
    std::optional<double> unitsPerMm;
    /// Millimetres of one drawing unit (1 for mm, 10 for cm, 1000 for m): what the standard scales mean;
    /// unset: the unit the drawing names ($INSUNITS), millimetres for a drawing that names none.
    std::optional<double> mmPerUnit;
    /// A scale as paper length per true length (1:50 is 0.02), which the drawing's unit turns into
    /// drawing units per millimetre; when set it stands in for unitsPerMm.
    std::optional<double> paperPerTrue;
    /// Blank paper on every side of the drawing, in millimetres; unset: on a sheet 20 at the binding
    /// (left) edge and 10 elsewhere, around the drawing's own size 5.
    std::optional<double> marginMm;
    /// Pixels per inch of a PNG picture.
    double dpi = 150.0;
    /// false prints every colour black with the pen of its colour index; true keeps the screen colours.
    bool screenColors = false;
    /// An SVG with its letters as outlines (where the build has cairo) instead of as text.
    bool svgOutlines = false;
    /// Receives the messages; empty: the process's handler (DXFSetMessageBoxHandler) is given their texts.
    DXFRenderSink sink;
    /// Empty: one page of the whole drawing. Else a PDF of a page for each, on the paper and at the scale
    /// the first gets, each page placed on its own part of the drawing.
    std::vector<DXFRenderSheet> sheets;
    /// For a PNG or an SVG of several sheets, which shows one: the file of each sheet after the first
    /// (sheetFile(k) for sheet k, 1 to sheets.size() - 1; the first is the picture's own path), each
    /// measured and placed as the pages of a PDF are. Unset: several sheets are a PDF only.
    std::function<std::string(std::size_t)> sheetFile;
};

/// An affine map of the plane: (x, y) goes to (xx x + xy y + x0, yx x + yy y + y0).
struct DXFRenderTransform
{
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    /// Maps a point.
    void Apply(double x, double y, double* u, double* v) const
    {
        *u = xx * x + xy * y + x0;
        *v = yx * x + yy * y + y0;
    }
};

/// Where a picture put the drawing.
struct DXFRenderPlacement
{
    DXFPaper paper = DXFPaper::Drawing;  // Drawing or one of A4 to A0
    bool landscape = true;
    double widthMm = 0, heightMm = 0;
    double unitsPerMm = 1;
    double left = 0, bottom = 0;  // the drawing point at the paper's lower left corner
    bool ownSheet = false;        // the drawing draws this sheet itself and fills it
    /// The box of what is drawn, in drawing units, lines along their middles (x0 > x1 when nothing is),
    /// and the widest pen, whose ink reaches half its width beyond it.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, penMm = 0;
    /// Millimetres of one drawing unit, as given or as the drawing names it; unitAssumed when neither
    /// said, and millimetres were taken.
    double mmPerUnit = 1;
    bool unitAssumed = false;
    /// Drawing units to millimetres from the paper's top-left corner, y downwards: the coordinates of the
    /// SVG's viewBox, and of the first page of a PDF, where a point of the drawing lands.
    DXFRenderTransform toPaper;
};

/// Renders the drawing as it stands into path; the format follows the extension (.pdf, .svg, .png).
/// Returns false, after showing why, when nothing was written; placed, when given, receives where the
/// drawing went.
bool DXFRenderDrawing(CDXFDrawing& drawing, const char* path, const DXFRenderOptions& options = DXFRenderOptions(),
                      DXFRenderPlacement* placed = nullptr);

/// Renders a DXF file the same way.
bool DXFRenderFile(const char* dxfPath, const char* path, const DXFRenderOptions& options = DXFRenderOptions(),
                   DXFRenderPlacement* placed = nullptr);

/// Removes the temporary files of the pictures being written, for a host that ends on a signal: safe
/// to call from a signal handler (it takes no lock and allocates nothing). The renderer installs no
/// handler of its own.
void DXFRenderRemoveTemporaries();

/// The pen width in millimetres that a colour index prints with.
double DXFPenWidthMm(long colorIndex);

/// The scale of a placement as a drawing states it, "1:50" or "2:1", for drawing units of mmPerUnit.
std::string DXFScaleText(double unitsPerMm, double mmPerUnit);

/// The name of a paper: "A3", "drawing" for the drawing's own size, "auto" for the smallest sheet.
const char* DXFPaperName(DXFPaper paper);

/// The short and the long side of a sheet of the A series (A4 to A0) in millimetres; false for any other paper.
bool DXFPaperSize(DXFPaper paper, double* shortMm, double* longMm);

/// The paper a name gives (its letters in either case), as DXFPaperName writes them; false for none.
bool DXFPaperOf(const char* name, DXFPaper* paper);

/// The scale a text gives: "1:50" or "2:1" (paper to drawing) in drawing units of mmPerUnit, or a
/// number of drawing units per paper millimetre, above 0; false for anything else.
bool DXFScaleOf(const char* text, double mmPerUnit, double* unitsPerMm);
