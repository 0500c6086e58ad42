// The reader's limits on what a file may ask of it: a file is read in bounded time and memory, or
// refused with a message. Each is far above what a drawing of a real structure needs. The renderer and
// the import into a drawing hold the same.
#pragma once

#include <cstddef>

namespace dxfread {

/// Blocks inside blocks: a real drawing nests a few; deeper ones are left out.
constexpr int kMaxDepth = 16;

/// Lines, curves, texts and fills one file may draw, inserts expanded: several times the largest
/// schedule the library makes, yet a quarter of a minute of drawing and an SVG of 300 MB. Beyond it the
/// file is refused.
constexpr double kMaxPrimitives = 10000000;

/// What a record of a block costs, in primitives: one, and one more for each of these bytes of its
/// values (a long text, a polyline of many points) and for each of its hatch lines.
constexpr double kBytesPerPrimitive = 64;

/// Bytes of one line of the group stream (of one string of a binary file). The format's texts come in
/// pieces of 250 characters; a host may write a longer one, but not a megabyte.
constexpr std::size_t kMaxLine = 1u << 20;

/// Groups of one record: a polyline of a million vertices has three million.
constexpr std::size_t kMaxGroups = 1u << 22;

/// Bytes of the values of one record, so that their offsets stay small.
constexpr std::size_t kMaxRecordBytes = 1u << 27;

/// The largest group code of the format.
constexpr long kMaxGroupCode = 1071;

/// Placements (a text's height, an insert's scale, an ellipse's axes) whose linear scale lies outside
/// these, in drawing units, cannot be drawn: that entity is left out and the rest drawn.
constexpr double kMinScale = 1e-12, kMaxScale = 1e12;

}  // namespace dxfread
