// The renderer's reader fuzzer: the input is a DXF group stream, read as a file of anywhere would be,
// measured, laid out and drawn as SVG and, where cairo is, as a PNG of few pixels, both to /dev/null.
// Whatever the input, the renderer ends with a picture or a reason; a crash, a sanitizer's report, a
// hang or a leap of memory is a finding.
#include "Paper.h"
#include "Renderer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// What is large is slow, not new: the limit is reached and refused at a five-hundredth of its real size.
constexpr double kMost = 20000;

// A file's bytes arrive in pieces of any size: the input is fed in two, cut where its first byte says.
void Feed(dxfrender::Renderer& renderer, const char* bytes, std::size_t size)
{
    std::size_t cut = size ? static_cast<unsigned char>(bytes[0]) * size / 256 : 0;
    if (renderer.Feed(bytes, cut))
        renderer.Feed(bytes + cut, size - cut);
}

void Draw(const char* bytes, std::size_t size, dxfrender::Format format)
{
    DXFRenderOptions options;
    options.dpi = 10;
    DXFRenderCause why;
    dxfrender::Extent extent;
    {
        dxfrender::Renderer measure;
        measure.LimitPrimitives(kMost);
        Feed(measure, bytes, size);
        if (!measure.Finish(&why)) {
            // A refusal always says why.
            if (why.id == DXFRenderCauseId::Said && (why.arguments.empty() || why.arguments[0].english.empty()))
                std::abort();
            return;
        }
        extent.box = measure.Measured()->Geometry();
        extent.penMm = measure.Measured()->PenMm();
    }
    extent.pixelMm = format == dxfrender::Format::Png ? 25.4 / options.dpi : 0;
    dxfrender::Layout layout;
    if (!dxfrender::MakeLayout(options, extent, &layout, &why))
        return;
    dxfrender::Renderer renderer(options, format, "/dev/null", layout, "fuzz");
    renderer.LimitPrimitives(kMost);
    Feed(renderer, bytes, size);
    renderer.Finish(&why);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    Draw(bytes, size, dxfrender::Format::Svg);
#if defined(DXF_RENDER_CAIRO)
    Draw(bytes, size, dxfrender::Format::Png);
#endif
    return 0;
}
