/*
 * Holds the texts of the render causes in one table and turns a cause into a sentence in either
 * language. A cause carries only an identifier, arguments and an errno value; Text looks up the
 * template for the identifier and Fill puts the arguments into it. The functions in dxfrender
 * build such causes, from plain arguments, from a system error or from another cause, whose
 * finished sentence then serves as an argument. The table is constant and is the only thing the
 * functions share.
 */
#include "RenderCause.h"

#include "platform/DXFSystemErrors.h"

#include <cstring>

namespace {

// One row of the table. A row needs the same placeholder numbers in both languages, since both are
// filled from one argument list; their order in the sentence is free, because the number picks the
// argument.
struct Entry
{
    // The search key. Rows are found by this value and not by position, so the order of the table
    // shows only in what DXFRenderCauseIds returns.
    DXFRenderCauseId id;
    const char* name;
    // Also the text for any language value other than Polish.
    const char* english;
    // Non-ASCII letters are written as escaped UTF-8 bytes. A hex escape in C++ swallows every hex
    // digit after it, so a following a to f or digit must be escaped too: a c after such a byte is
    // written \x63, while a z can stand as it is.
    const char* polish;
};

// The order of the identifiers.
const Entry kTable[] = {
    {DXFRenderCauseId::Said, "said", "{1}",
     "{1}"},
    {DXFRenderCauseId::SystemError, "system_error", "{1}",
     "{1}"},
    {DXFRenderCauseId::PictureName, "picture_name", "the picture's name must end in .pdf, .svg or .png",
     "nazwa obrazu musi si\xC4\x99 ko\xC5\x84\x63zy\xC4\x87 na .pdf, .svg albo .png"},
    {DXFRenderCauseId::SpanTooLarge, "span_too_large", "what it draws spans more units than a number holds (a size of 1e308 or more); it fits no sheet",
     "rysunek si\xC4\x99ga dalej, ni\xC5\xBC mie\xC5\x9B\x63i liczba (rozmiar 1e308 lub wi\xC4\x99kszy); nie zmie\xC5\x9B\x63i si\xC4\x99 na \xC5\xBC\x61\x64nym arkuszu"},
    {DXFRenderCauseId::SeveralPagesArePdf, "several_pages_are_pdf", "a picture of several pages is a PDF",
     "obraz o kilku stronach musi by\xC4\x87 plikiem PDF"},
    {DXFRenderCauseId::CannotReadFile, "cannot_read_file", "cannot read {1}: {2}",
     "nie mo\xC5\xBCna odczyta\xC4\x87 {1}: {2}"},
    {DXFRenderCauseId::NotRegularFile, "not_regular_file", "cannot read {1}: it is not a regular file",
     "nie mo\xC5\xBCna odczyta\xC4\x87 {1}: to nie jest zwyk\xC5\x82y plik"},
    {DXFRenderCauseId::ReadFailed, "read_failed", "cannot read {1}",
     "nie mo\xC5\xBCna odczyta\xC4\x87 {1}"},
    {DXFRenderCauseId::NoDocument, "no_document", "the drawing holds no document",
     "rysunek nie zawiera dokumentu"},
    {DXFRenderCauseId::NoMemory, "no_memory", "there is not enough memory",
     "brak pami\xC4\x99\x63i"},
    {DXFRenderCauseId::Unexpected, "unexpected", "an unexpected error",
     "nieoczekiwany b\xC5\x82\xC4\x85\x64"},
    {DXFRenderCauseId::PaperSize, "paper_size", "the paper would be {1} by {2} mm; choose a scale that gives between 1 mm and 10 m",
     "papier mia\xC5\x82\x62y {1} na {2} mm; wybierz skal\xC4\x99, kt\xC3\xB3ra da od 1 mm do 10 m"},
    {DXFRenderCauseId::MarginLeavesNothing, "margin_leaves_nothing", "the margin {1} mm leaves nothing of {2}",
     "margines {1} mm nie zostawia nic z arkusza {2}"},
    {DXFRenderCauseId::DrawingTooLarge, "drawing_too_large", "the drawing is {1} by {2} mm at {3}, larger than {4} inside its margins ({5} by {6} mm)",
     "rysunek ma {1} na {2} mm w skali {3}, wi\xC4\x99\x63\x65j ni\xC5\xBC {4} w marginesach ({5} na {6} mm)"},
    {DXFRenderCauseId::DrawingTooLargeAtScale, "drawing_too_large_at_scale", "the drawing is {1} by {2} mm at {3}, larger than {4} inside its margins ({5} by {6} mm); choose a smaller scale or a larger sheet",
     "rysunek ma {1} na {2} mm w skali {3}, wi\xC4\x99\x63\x65j ni\xC5\xBC {4} w marginesach ({5} na {6} mm); wybierz mniejsz\xC4\x85 skal\xC4\x99 albo wi\xC4\x99kszy arkusz"},
    {DXFRenderCauseId::ScaleNotUnits, "scale_not_units", "the scale {1} is not a number of drawing units per millimetre above 0",
     "skala {1} nie jest liczb\xC4\x85 jednostek rysunku na milimetr wi\xC4\x99ksz\xC4\x85 od 0"},
    {DXFRenderCauseId::ScaleNotRatio, "scale_not_ratio", "the scale {1} is not a length of paper per length drawn above 0",
     "skala {1} nie jest stosunkiem d\xC5\x82ugo\xC5\x9B\x63i na papierze do d\xC5\x82ugo\xC5\x9B\x63i rysowanej wi\xC4\x99kszym od 0"},
    {DXFRenderCauseId::UnitNotLength, "unit_not_length", "the drawing unit {1} mm is not a length above 0",
     "jednostka rysunku {1} mm nie jest d\xC5\x82ugo\xC5\x9B\x63i\xC4\x85 wi\xC4\x99ksz\xC4\x85 od 0"},
    {DXFRenderCauseId::FitNeedsSheet, "fit_needs_sheet", "fitting to the paper needs a sheet size (A4 to A0); the drawing's own size needs a scale",
     "dopasowanie do papieru wymaga formatu arkusza (od A4 do A0); w\xC5\x82\x61sny rozmiar rysunku wymaga skali"},
    {DXFRenderCauseId::MarginOutOfRange, "margin_out_of_range", "the margin {1} mm is not between 0 and 1000",
     "margines {1} mm nie mie\xC5\x9B\x63i si\xC4\x99 mi\xC4\x99\x64zy 0 a 1000"},
    {DXFRenderCauseId::ResolutionOutOfRange, "resolution_out_of_range", "the resolution {1} dpi is not between 10 and 2400",
     "rozdzielczo\xC5\x9B\xC4\x87 {1} dpi nie mie\xC5\x9B\x63i si\xC4\x99 mi\xC4\x99\x64zy 10 a 2400"},
    {DXFRenderCauseId::NoCairoPng, "no_cairo_png", "PNG pictures are not available in this build (it has no cairo); write an SVG",
     "obrazy PNG nie s\xC4\x85 dost\xC4\x99pne w tej wersji (nie ma w niej biblioteki cairo); zapisz SVG"},
    {DXFRenderCauseId::NoCairoPdf, "no_cairo_pdf", "PDF pictures are not available in this build (it has no cairo); write an SVG",
     "obrazy PDF nie s\xC4\x85 dost\xC4\x99pne w tej wersji (nie ma w niej biblioteki cairo); zapisz SVG"},
    {DXFRenderCauseId::NoCairoOutlines, "no_cairo_outlines", "an SVG of outlined letters is not available in this build (it has no cairo)",
     "SVG z literami jako kontury nie jest dost\xC4\x99pny w tej wersji (nie ma w niej biblioteki cairo)"},
    {DXFRenderCauseId::OnlyPdfPages, "only_pdf_pages", "only a PDF has several pages",
     "tylko PDF mo\xC5\xBC\x65 mie\xC4\x87 kilka stron"},
    {DXFRenderCauseId::TooManyPrimitives, "too_many_primitives", "it would draw more than {1} lines, curves, texts and fills (blocks inserted inside blocks)",
     "rysunek wymaga\xC5\x82\x62y ponad {1} linii, \xC5\x82uk\xC3\xB3w, tekst\xC3\xB3w i wype\xC5\x82nie\xC5\x84 (bloki wstawione w bloki)"},
    {DXFRenderCauseId::PictureTooLarge, "picture_too_large", "the picture would be {1} by {2} pixels; lower the resolution or the paper size",
     "obraz mia\xC5\x82\x62y {1} na {2} pikseli; zmniejsz rozdzielczo\xC5\x9B\xC4\x87 albo format papieru"},
    {DXFRenderCauseId::NoMemoryForPicture, "no_memory_for_picture", "no memory for a picture of {1} by {2} pixels",
     "brak pami\xC4\x99\x63i na obraz {1} na {2} pikseli"},
    {DXFRenderCauseId::NothingDrawn, "nothing_drawn", "nothing was drawn",
     "nic nie narysowano"},
    {DXFRenderCauseId::PngNotWritten, "png_not_written", "the PNG could not be written (disk full?)",
     "nie uda\xC5\x82o si\xC4\x99 zapisa\xC4\x87 pliku PNG (pe\xC5\x82ny dysk?)"},
    {DXFRenderCauseId::SvgNotWritten, "svg_not_written", "the SVG could not be written: {1}",
     "nie uda\xC5\x82o si\xC4\x99 zapisa\xC4\x87 pliku SVG: {1}"},
    {DXFRenderCauseId::StreamBroken, "stream_broken", "the group stream is broken at line {1}: {2}",
     "ci\xC4\x85g grup jest uszkodzony w wierszu {1}: {2}"},
    {DXFRenderCauseId::BinaryStreamBroken, "binary_stream_broken", "the binary group stream is broken at byte {1}: {2}",
     "binarny ci\xC4\x85g grup jest uszkodzony w bajcie {1}: {2}"},
    {DXFRenderCauseId::LineTooLong, "line_too_long", "it is longer than {1} bytes",
     "wiersz jest d\xC5\x82u\xC5\xBCszy ni\xC5\xBC {1} bajt\xC3\xB3w"},
    {DXFRenderCauseId::NotGroupCode, "not_group_code", "{1} is not a group code (0 to {2})",
     "{1} nie jest kodem grupy (od 0 do {2})"},
    {DXFRenderCauseId::StringTooLong, "string_too_long", "a string is longer than {1} bytes",
     "tekst jest d\xC5\x82u\xC5\xBCszy ni\xC5\xBC {1} bajt\xC3\xB3w"},
    {DXFRenderCauseId::RecordTooLarge, "record_too_large", "its record holds more than {1} groups or {2} MB",
     "jego rekord ma ponad {1} grup albo {2} MB"},
    {DXFRenderCauseId::EndsInsideGroup, "ends_inside_group", "the file ends inside a group ({1} bytes of it)",
     "plik ko\xC5\x84\x63zy si\xC4\x99 wewn\xC4\x85trz grupy (po {1} jej bajtach)"},
    {DXFRenderCauseId::EndsAfterCode, "ends_after_code", "the file ends after a group code, without its value",
     "plik ko\xC5\x84\x63zy si\xC4\x99 po kodzie grupy, bez jego warto\xC5\x9B\x63i"},
};

// Linear search that returns the first row with the identifier. The pointer stays valid for the
// whole run, as the table is static.
const Entry* EntryOf(DXFRenderCauseId id)
{
    for (const Entry& e : kTable)
        if (e.id == id)
            return &e;
    // Reached for a value without a row, such as a number cast to the enum; both callers turn the
    // null into an empty string.
    return nullptr;
}

}  // namespace

// The name does not depend on the language, so it can serve as a key where the sentence cannot.
// The string belongs to the table and must not be freed.
const char* DXFRenderCauseName(DXFRenderCauseId id)
{
    const Entry* e = EntryOf(id);
    return e ? e->name : "";
}

const char* DXFRenderCauseTemplate(DXFRenderCauseId id, DXFRenderLanguage language)
{
    const Entry* e = EntryOf(id);
    // The null test has to come before the choice of language, as both other branches read the
    // row.
    return !e ? "" : language == DXFRenderLanguage::Polish ? e->polish : e->english;
}

// Built from the table rows and not from the enum, so an identifier appears here only once it has
// a row.
std::vector<DXFRenderCauseId> DXFRenderCauseIds()
{
    std::vector<DXFRenderCauseId> ids;
    for (const Entry& e : kTable)
        ids.push_back(e.id);
    return ids;
}

// An identifier outside the table has an empty template and therefore gives an empty text,
// whatever its arguments are.
std::string DXFRenderCause::Text(DXFRenderLanguage language) const
{
    return Fill(DXFRenderCauseTemplate(id, language), language);
}

// Copies the template in a single pass and never scans what it has inserted, so a file name that
// itself contains {2} comes out unchanged. With the arguments a.dxf and "no access", "cannot read
// {1}: {2}" becomes "cannot read a.dxf: no access". RenderMessage.cpp fills its own templates
// through this method too.
std::string DXFRenderCause::Fill(const std::string& text, DXFRenderLanguage language) const
{
    std::string out;
    // The test on i + 2 keeps the look-ahead inside the string, so an unfinished "{1" at the end
    // is copied as plain text.
    for (std::size_t i = 0; i < text.size(); ++i) {
        // {1} to {9}: the arguments of the table are few.
        if (text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') {
            // Placeholders count from 1 and the vector from 0: {1} gives index 0 and {9} index 8.
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            // A placeholder without an argument disappears from the text: "cannot read {1}: {2}"
            // with one argument ends after the colon and the space.
            if (k < arguments.size())
                out += arguments[k].In(language);
            // Skips the digit and the closing brace together with the loop's own step: for a
            // placeholder at 12, i becomes 14 here and 15 on the next round.
            i += 2;
            continue;
        }
        // Braces that form no placeholder also end up here, so {0} and {12} are copied as they
        // stand.
        out += text[i];
    }
    return out;
}

namespace dxfrender {

// The error number is only stored with the cause; no text is made from it. A caller who wants the
// system's words in the sentence must pass them as an argument, as SystemCause does.
DXFRenderCause Cause(DXFRenderCauseId id, std::vector<DXFRenderWords> arguments, int error)
{
    DXFRenderCause cause;
    cause.id = id;
    // The vector came by value, so a temporary list from the caller is moved on without copying
    // its strings.
    cause.arguments = std::move(arguments);
    cause.error = error;
    return cause;
}

// Prefers the project's own words, which exist in both languages. An error without an entry there
// falls back to the C library's text, which then stands for English and Polish alike.
DXFRenderWords SystemWords(int error)
{
    if (const dxf::SystemErrorWords* words = dxf::SystemErrorWordsOf(error))
        return DXFRenderWords(words->english, words->polish);
    // The constructor copies the text into strings at once, which matters because a later strerror
    // call may overwrite its buffer.
    return DXFRenderWords(std::strerror(error));
}

// The number is used twice: as words for the {1} that makes up the whole template, and as the raw
// value in error for callers that test it. Pass errno straight after the failing call, before
// another library call can change it.
DXFRenderCause SystemCause(int error) { return Cause(DXFRenderCauseId::SystemError, {SystemWords(error)}, error); }

DXFRenderWords WordsOf(const DXFRenderCause& cause)
{
    return DXFRenderWords(cause.Text(DXFRenderLanguage::English), cause.Text(DXFRenderLanguage::Polish));
}

}  // namespace dxfrender
