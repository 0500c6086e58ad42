// The C interface: entities, blocks, hatches and dimension lines.
#include "capi/CApiDrawing.h"

using dxfc::Cp1250;
using dxfc::Guard;

void DXF_CALL dxf_line(dxf_drawing* drawing, double x1, double y1, double x2, double y2)
{
    // The drawing works in the library's floating-point environment; messages are delivered
    // afterwards in the caller's own.
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Line(x1, y1, x2, y2); });
}

void DXF_CALL dxf_point(dxf_drawing* drawing, double x, double y)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Point(x, y); });
}

void DXF_CALL dxf_solid(dxf_drawing* drawing, double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Solid(x1, y1, x2, y2, x3, y3, x4, y4); });
}

void DXF_CALL dxf_circle(dxf_drawing* drawing, double x, double y, double r)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Circle(x, y, r); });
}

void DXF_CALL dxf_arc(dxf_drawing* drawing, double x1, double y1, double x2, double y2, double start, double end)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Arc(x1, y1, x2, y2, start, end); });
}

void DXF_CALL dxf_ellipse(dxf_drawing* drawing, double x1, double y1, double x2, double y2)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Ellipse(x1, y1, x2, y2); });
}

void DXF_CALL dxf_polyline(dxf_drawing* drawing, const double* xy, size_t count, int flag)
{
    // count is the number of points, not of doubles: 3 points are xy[0] to xy[5]. The copy is made
    // inside the lambda, so a failed allocation there raises message 15 and Polyline is not
    // reached.
    Guard(drawing, [&](dxf_drawing& d) {
        dxf::CArray<double, double> points = dxfc::Points(xy, count);
        d.drawing.Polyline(points, flag);
    });
}

void DXF_CALL dxf_polygon(dxf_drawing* drawing, const double* xy, size_t count)
{
    Guard(drawing, [&](dxf_drawing& d) {
        dxf::CArray<double, double> points = dxfc::Points(xy, count);
        d.drawing.Polygon(points);
    });
}

void DXF_CALL dxf_rectangle(dxf_drawing* drawing, double x1, double y1, double x2, double y2)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Rectangle(x1, y1, x2, y2); });
}

void DXF_CALL dxf_text(dxf_drawing* drawing, double x, double y, const char* text, int horizontal, int vertical,
                       double rotation)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.Text(x, y, Cp1250(d, text), horizontal, vertical, rotation); });
}

void DXF_CALL dxf_text_sized(dxf_drawing* drawing, double x, double y, double height, const char* text, int horizontal,
                             int vertical, double rotation)
{
    Guard(drawing,
          [&](dxf_drawing& d) { d.drawing.Text(x, y, height, Cp1250(d, text), horizontal, vertical, rotation); });
}

void DXF_CALL dxf_begin_block(dxf_drawing* drawing, const char* name)
{
    // Begin and end are separate guarded calls, so the open block is state of the drawing, and
    // messages raised here reach the handler before the host can add the block's first entity.
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.BeginBlock(Cp1250(d, name)); });
}

void DXF_CALL dxf_end_block(dxf_drawing* drawing)
{
    Guard(drawing, [](dxf_drawing& d) { d.drawing.EndBlock(); });
}

void DXF_CALL dxf_insert_block(dxf_drawing* drawing, const char* name, double x, double y)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.InsertBlock(Cp1250(d, name), x, y); });
}

int DXF_CALL dxf_insert_file(dxf_drawing* drawing, const char* path, const char* block, double x, double y, double scale,
                    double rotation, const char* const* fields, size_t field_count)
{
    // A result of 0 stands for a null drawing, a null path, an exception or an import that failed;
    // only messages and the import note can tell more.
    return Guard(drawing, 0, [&](dxf_drawing& d) {
        if (!path)
            return 0;
        dxf::CMapStringToString values;
        // fields is a flat array of pointers, each name followed by its value: a field_count of 2
        // reads fields[0] to fields[3]. A null array ends the loop at once whatever the count, and
        // a pair with either half null is left out while the others are kept.
        for (size_t i = 0; fields && i < field_count; ++i)
            if (fields[2 * i] && fields[2 * i + 1])
                values.SetAt(Cp1250(d, fields[2 * i]), Cp1250(d, fields[2 * i + 1]));
        // Null fields are passed on as a null map, while an array without a usable pair gives an
        // empty map, so InsertFile can tell the two apart. The 1 or 0 keeps this return an int
        // like the one above, as the lambda's deduced type requires.
        return d.drawing.InsertFile(CDXFUtf8Path{path}, Cp1250(d, block), x, y, scale, rotation,
                                    fields ? &values : nullptr)
                   ? 1
                   : 0;
    });
}

size_t DXF_CALL dxf_get_import_note(dxf_drawing* drawing, char* buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    return Guard(drawing, size_t{0},
                 [&](dxf_drawing& d) { return dxfc::FillUtf8(d.drawing.GetImportNote(), buffer, size); });
}

int DXF_CALL dxf_find_template_area(const char* path, double* values, char* why, size_t size)
{
    // Emptied at the start so that after a success the caller reads an empty reason.
    if (why && size > 0)
        why[0] = '\0';
    CDXFTemplateArea area;
    dxf::CString reason;
    // The path is tested first, so a null one never reaches FindTemplateArea; reason then stays
    // empty and the fixed text below takes its place.
    const bool found = path && CDXFDrawing::FindTemplateArea(CDXFUtf8Path{path}, &area, &reason);
    if (!found) {
        // The length FillUtf8 returns is dropped, so the caller is not told when the reason was
        // cut to size. values is left as it was.
        dxfc::FillUtf8(path ? reason : dxf::CString("no path was given"), why, size);
        return 0;
    }
    // The order is what C callers index by: 0 to 3 the frame's minimum and maximum corners, 4 to 7
    // the area's, 8 and 9 the base point, 10 the millimetres per unit, 11 the mark as 1 or 0.
    // Moving an entry would change its meaning for them without a compile error.
    const double got[12] = {area.frameMinX, area.frameMinY, area.frameMaxX, area.frameMaxY, area.minX, area.minY,
                            area.maxX, area.maxY, area.baseX, area.baseY, area.mmPerUnit, area.marked ? 1.0 : 0.0};
    // A caller's array must have room for 12 doubles; null asks only whether an area was found.
    if (values)
        for (int i = 0; i < 12; ++i)
            values[i] = got[i];
    return 1;
}

void DXF_CALL dxf_hatch_polyline(dxf_drawing* drawing, const double* xy, size_t count)
{
    Guard(drawing, [&](dxf_drawing& d) {
        dxf::CArray<double, double> points = dxfc::Points(xy, count);
        d.drawing.HatchPolyline(points);
    });
}

void DXF_CALL dxf_dimension_line(dxf_drawing* drawing, const char* text, double x1, double y1, double x2, double y2,
                                 int side, double offset, double text_height, double extension, double arrow_size,
                                 int text_colour, int placement)
{
    Guard(drawing, [&](dxf_drawing& d) {
        // The text is converted before DimensionLine starts, so a failed allocation in the
        // conversion leaves no part of the dimension drawn.
        d.drawing.DimensionLine(Cp1250(d, text), x1, y1, x2, y2, side, offset, text_height, extension, arrow_size,
                                text_colour, placement);
    });
}
