// The --png, --pdf and --svg previews: the renderer draws the written DXF beside it, on white.
#pragma once

#include "Message.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dxfsheet {

/// Returns the preview's path: the DXF's path with the extension (".png", ".pdf" or ".svg") in place of its own.
std::string PreviewPath(const std::string& dxfPath, const char* extension = ".png");

/// The paper and the scale of the pictures, as given on the command line: a paper (auto, drawing, A4 to
/// A0) and a scale (1:N, N:1 or units per mm; empty for the largest standard scale that fits).
struct PictureOptions
{
    std::string paper = "auto";
    std::string scale;
    std::optional<bool> landscape;  // unset: the way the drawing fits best
    /// Empty: one page of the drawing; else a PDF of a page for each part of the drawing (x0, y0, x1, y1).
    std::vector<std::array<double, 4>> pages;
};

/// Returns the files a picture is written as: a PDF is one file, with a page for each sheet; a PNG or an SVG
/// shows one sheet, so a picture of several is a file for each, numbered from 1 after the picture's name
/// ("wykaz-1.png", "wykaz-2.png" ...).
std::vector<std::string> PictureFiles(const std::string& picturePath, const PictureOptions& options);

/// Checks the picture options; false with *why naming the option and what it takes.
bool CheckPictureOptions(const PictureOptions& options, Message* why);

/// Where a picture put the drawing: (x, y) in drawing units lands at (xx x + xy y + x0, yx x + yy y + y0)
/// millimetres from the top-left corner of its (first) sheet, as an SVG's viewBox counts them.
struct PaperMap
{
    double xx = 1, yx = 0, xy = 0, yy = 1, x0 = 0, y0 = 0;

    void Apply(double x, double y, double* u, double* v) const
    {
        *u = xx * x + xy * y + x0;
        *v = yx * x + yy * y + y0;
    }
};

/// Renders a DXF into a picture whose format follows the picture's extension, in the files PictureFiles
/// names. The picture appears only when the renderer succeeds with every file; otherwise *why says what went wrong (the renderer's message, by its number)
/// and false is returned. unitsPerMm, when given, receives the picture's drawing units per paper millimetre,
/// sheetMm, when given, the width and height of its sheet in millimetres, and toPaper, when given, where the
/// drawing's points landed; notes, when given, receives the renderer's notes on a picture it made
/// (hatches drawn as a light fill, inserts left out) as warnings placed at the picture.
bool RenderPreview(const std::string& dxfPath, const std::string& picturePath, const PictureOptions& options,
                   Message* why, double* unitsPerMm = nullptr, double (*sheetMm)[2] = nullptr,
                   PaperMap* toPaper = nullptr, std::vector<Message>* notes = nullptr);

}  // namespace dxfsheet
