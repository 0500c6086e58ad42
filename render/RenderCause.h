/// @file
/// Why the renderer wrote nothing, as a value: an identifier from one table (RenderCause.cpp) with its
/// arguments, each in English and Polish, so that a surface says it in its own language.
#pragma once

#include <string>
#include <vector>

enum class DXFRenderLanguage { English, Polish };

/// Every cause the renderer gives for a picture it did not write.
enum class DXFRenderCauseId : int
{
    Said,                  ///< {1}: the words of a library below (cairo, an exception), the same in both
    SystemError,           ///< {1}: the system's error in words of our own
    PictureName,
    SpanTooLarge,
    SeveralPagesArePdf,
    CannotReadFile,        ///< {1} the DXF file, {2} the system's error
    NotRegularFile,        ///< {1} the DXF file
    ReadFailed,            ///< {1} the DXF file
    NoDocument,
    NoMemory,
    Unexpected,
    PaperSize,             ///< {1} by {2} mm
    MarginLeavesNothing,   ///< {1} mm, {2} the sheet
    DrawingTooLarge,       ///< {1} by {2} mm at {3}, {4} the sheet, {5} by {6} mm inside its margins
    DrawingTooLargeAtScale,
    ScaleNotUnits,         ///< {1} the scale
    ScaleNotRatio,
    UnitNotLength,
    FitNeedsSheet,
    MarginOutOfRange,
    ResolutionOutOfRange,
    NoCairoPng,
    NoCairoPdf,
    NoCairoOutlines,
    OnlyPdfPages,
    TooManyPrimitives,     ///< {1} the limit
    PictureTooLarge,       ///< {1} by {2} pixels
    NoMemoryForPicture,
    NothingDrawn,
    PngNotWritten,
    SvgNotWritten,         ///< {1} the system's error
    StreamBroken,          ///< at line {1}: {2} what broke it
    BinaryStreamBroken,    ///< at byte {1}: {2}
    LineTooLong,           ///< {1} the limit in bytes
    NotGroupCode,          ///< {1} the code as read, {2} the largest
    StringTooLong,
    RecordTooLarge,        ///< {1} groups, {2} MB
    EndsInsideGroup,       ///< {1} bytes
    EndsAfterCode,
};

/// An argument of a cause in both languages; a name or a number is the same in both.
struct DXFRenderWords
{
    DXFRenderWords(std::string both) : english(both), polish(std::move(both)) {}  // NOLINT: a text is words
    DXFRenderWords(const char* both) : DXFRenderWords(std::string(both)) {}      // NOLINT
    DXFRenderWords(std::string english_, std::string polish_) : english(std::move(english_)), polish(std::move(polish_)) {}
    std::string english, polish;
    const std::string& In(DXFRenderLanguage language) const
    {
        return language == DXFRenderLanguage::Polish ? polish : english;
    }
};

struct DXFRenderCause
{
    DXFRenderCauseId id = DXFRenderCauseId::Said;
    std::vector<DXFRenderWords> arguments;  ///< {1}, {2}, ... of its texts
    int error = 0;                          ///< the errno value behind it, 0 for none
    /// The table's text with the arguments in place.
    std::string Text(DXFRenderLanguage language) const;
    /// A template's {1}, {2}, ... filled with the arguments in the language.
    std::string Fill(const std::string& text, DXFRenderLanguage language) const;
};

/// The identifier as data: "picture_name", "cannot_read_file", ...
const char* DXFRenderCauseName(DXFRenderCauseId id);
/// The table's text of the cause, its arguments as {1}, {2}, ...; "" for a value outside the table.
const char* DXFRenderCauseTemplate(DXFRenderCauseId id, DXFRenderLanguage language);
/// Every identifier of the table, in its order.
std::vector<DXFRenderCauseId> DXFRenderCauseIds();

namespace dxfrender {
DXFRenderCause Cause(DXFRenderCauseId id, std::vector<DXFRenderWords> arguments = {}, int error = 0);
/// The system's error as a cause of its own (errno set).
DXFRenderCause SystemCause(int error);
/// The system's error as an argument.
DXFRenderWords SystemWords(int error);
/// A cause as the argument of another.
DXFRenderWords WordsOf(const DXFRenderCause& cause);
}  // namespace dxfrender
