/*
 * Encodes a picture held in memory as an 8-bit PNG through libpng, as one grey channel or as RGB
 * depending on what its pixels hold. WritePng opens the file, creates the libpng structs and sets
 * the jump point; WriteRows does the encoding and may leave by a jump back to that point. Success
 * and failure then run through the same release and close before the result is decided.
 */
#include "PngFile.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace dxfrender {

namespace {
// Stops at the first pixel whose channels differ, so a coloured plot is often settled early while
// a grey one is read to its end.
bool AllGrey(const unsigned char* data, int width, int height, int stride)
{
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes, so the row start is found on the byte pointer before the cast;
        // the wider type keeps y * stride from overflowing int.
        const std::uint32_t* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = row[x];
            // Red, green and blue sit in the low 24 bits and the top byte is ignored: 0x00808080
            // gives 128 three times and counts as grey.
            unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            if (r != g || g != b)
                return false;
        }
    }
    return true;
}

// The rows of the picture into png; libpng leaves by longjmp on failure, so nothing here outlives it.
void WriteRows(png_structp png, png_infop info, std::FILE* out, const Image& image)
{
    const unsigned char* data = image.data;
    int width = image.width, height = image.height, stride = image.stride;
    bool ink = image.alpha;
    // The order matters: an ink image holds one byte a pixel, and AllGrey would read four.
    bool grey = ink || AllGrey(data, width, height, stride);
    // Sized for RGB; a grey row uses only the first width bytes.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    png_init_io(png, out);
    // Plots are mostly white: run-length matching with the Up filter is fast and small enough.
    png_set_compression_level(png, 1);
    png_set_compression_strategy(png, Z_RLE);
    png_set_filter(png, 0, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const unsigned char* line = data + static_cast<std::ptrdiff_t>(y) * stride;
        const std::uint32_t* px = reinterpret_cast<const std::uint32_t*>(line);
        // Ink is coverage, while PNG grey is brightness: full ink 255 becomes 0, black, and no ink
        // becomes 255, white.
        for (int x = 0; ink && x < width; ++x)
            row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(255 - line[x]);
        for (int x = 0; !ink && x < width; ++x) {
            if (grey) {
                row[static_cast<std::size_t>(x)] = static_cast<unsigned char>(px[x] & 0xFF);
            } else {
                row[3 * static_cast<std::size_t>(x)] = static_cast<unsigned char>((px[x] >> 16) & 0xFF);
                row[3 * static_cast<std::size_t>(x) + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xFF);
                row[3 * static_cast<std::size_t>(x) + 2] = static_cast<unsigned char>(px[x] & 0xFF);
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
}
}  // namespace

bool WritePng(const Image& image, const std::string& file, DXFRenderCause* why)
{
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        *why = SystemCause(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // setjmp returns 0 when first called; an error inside libpng comes back here with another
    // value and takes the else branch.
    if (ok && setjmp(png_jmpbuf(png)) == 0)
        WriteRows(png, info, out, image);
    else
        ok = false;
    png_destroy_write_struct(&png, &info);
    // fclose stands first so that it runs even when encoding failed. It also flushes buffered
    // bytes, so a write error may show only here, with ok still true and errno naming it.
    if (std::fclose(out) != 0 || !ok) {
        *why = ok ? SystemCause(errno) : Cause(DXFRenderCauseId::PngNotWritten);
        return false;
    }
    return true;
}

}  // namespace dxfrender
