// What a sheet template draws, as the search for its free area needs it: the lines and curves as short
// segments, the texts and fills as boxes, the closed polylines that may be its frame, and what stands on
// the layer that marks the area; its inserts followed into their blocks.
#pragma once

#include "reader/Matrix.h"
#include "reader/RecordReader.h"
#include "reader/Tables.h"

#include <string>
#include <vector>

namespace dxtemplate {

struct Box
{
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    bool Empty() const { return minX > maxX || minY > maxY; }
    void Add(double x, double y);
    void Add(const Box& b);
    double Area() const { return Empty() ? 0 : (maxX - minX) * (maxY - minY); }
};

struct Segment
{
    double x1, y1, x2, y2;
};

/// The layer a template marks its drawing area on.
constexpr const char* kAreaLayer = "OBSZAR";

/// Segments and boxes a template may draw before it is refused, and entities it may place (inserts
/// expanded, arrays counted): a frame and a title block draw a few thousand.
constexpr std::size_t kMaxPieces = 1000000;
constexpr std::size_t kMaxPlaced = 16000000;

class Footprint
{
public:
    explicit Footprint(const dxfread::Tables& tables) : m_tables(tables) {}

    /// Takes an entity of the model space in file order (a POLYLINE's vertices follow it).
    void Take(const dxfread::Record& r);
    void End();
    /// False once the template draws more than kMaxPieces.
    bool Bounded() const { return m_pieces <= kMaxPieces && m_placed <= kMaxPlaced; }

    std::vector<Segment> segments;
    std::vector<Box> boxes;
    Box frame;     // the closed polyline of the largest box
    Box marked;    // what stands on the area's layer
    Box drawn;     // all of it
    bool framed = false;

private:
    using Place = dxfread::Matrix;
    struct Vertex
    {
        double x, y, bulge;
    };
    void Draw(const dxfread::Record& r, const Place& at, const dxfread::Inherit& in, int depth);
    void Walk(const dxfread::Block& b, const Place& at, const dxfread::Inherit& in, int depth);
    void PolylineRecord(const dxfread::Record& r, const std::vector<Vertex>& vertices, const Place& at,
                        const dxfread::Inherit& in);
    void Polyline(const std::vector<Vertex>& vertices, bool closed, const Place& at, bool marks);
    void Curve(double cx, double cy, double rx, double ry, double axis, double from, double to, const Place& at,
               bool marks);
    void Line(double x1, double y1, double x2, double y2, const Place& at, bool marks);
    void Text(const dxfread::Record& r, const Place& at, bool marks, bool multiline);
    void Corners(const double (*xy)[2], int n, const Place& at, bool marks);
    bool Marks(const dxfread::Record& r, const dxfread::Inherit& in, bool* hidden) const;

    const dxfread::Tables& m_tables;
    std::size_t m_pieces = 0;
    std::size_t m_placed = 0;
    bool m_inPolyline = false;
    dxfread::Record m_polyline;
    std::vector<Vertex> m_vertices;
};

}  // namespace dxtemplate
