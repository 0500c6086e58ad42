// The C interface: the drawing's life, its layers, line types and styles, and the current settings.
#include "capi/CApiDrawing.h"

#include <memory>

using dxfc::Cp1250;
using dxfc::Guard;

void DXF_CALL dxf_will_be_drawn(dxf_drawing* drawing, int flag)
{
    // The void form of Guard ignores a null drawing and refuses one whose close is delivering
    // messages (message 18). Otherwise it runs the lambda and then delivers the queued messages,
    // so a handler can run before this function returns.
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.DXFWillBeDrawn(flag); });
}

void DXF_CALL dxf_add_layer(dxf_drawing* drawing, const char* name, int colour)
{
    // The name is converted inside the lambda, so a failed allocation there becomes message 15
    // instead of an exception reaching C, and AddLayer is not called.
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.AddLayer(Cp1250(d, name), colour); });
}

void DXF_CALL dxf_set_current_layer(dxf_drawing* drawing, const char* name)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentLayer(Cp1250(d, name)); });
}

size_t DXF_CALL dxf_get_current_layer(dxf_drawing* drawing, char* buffer, size_t size)
{
    // Guard skips the lambda on a null drawing and drops exceptions, so the buffer is made an
    // empty string first; otherwise the caller could read uninitialised bytes.
    if (buffer && size > 0)
        buffer[0] = '\0';
    // The result is the length of the whole UTF-8 text, not of the part that fitted. For a layer
    // WALLS and size 4 the buffer gets WAL and a zero, and 5 is returned: a result of size or more
    // means a cut text.
    return Guard(drawing, size_t{0},
                 [&](dxf_drawing& d) { return dxfc::FillUtf8(d.drawing.GetCurrentLayer(), buffer, size); });
}

void DXF_CALL dxf_add_line_type(dxf_drawing* drawing, int number, double scale)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.AddLineType(number, scale); });
}

void DXF_CALL dxf_set_current_line_type(dxf_drawing* drawing, int number)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentLineType(number); });
}

int DXF_CALL dxf_get_current_line_type(dxf_drawing* drawing)
{
    // The form of Guard with a fallback does not refuse a drawing being closed, so this still
    // answers where the setter raises message 18.
    return Guard(drawing, 0, [](dxf_drawing& d) { return static_cast<int>(d.drawing.GetCurrentLineType()); });
}

void DXF_CALL dxf_add_style(dxf_drawing* drawing, const char* name, int font)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.AddStyle(Cp1250(d, name), font); });
}

void DXF_CALL dxf_set_current_style(dxf_drawing* drawing, const char* name)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentStyle(Cp1250(d, name)); });
}

size_t DXF_CALL dxf_get_current_style(dxf_drawing* drawing, char* buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    return Guard(drawing, size_t{0},
                 [&](dxf_drawing& d) { return dxfc::FillUtf8(d.drawing.GetCurrentStyle(), buffer, size); });
}

void DXF_CALL dxf_set_current_color(dxf_drawing* drawing, int colour)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentColor(colour); });
}

int DXF_CALL dxf_get_current_color(dxf_drawing* drawing)
{
    return Guard(drawing, 0, [](dxf_drawing& d) { return static_cast<int>(d.drawing.GetCurrentColor()); });
}

void DXF_CALL dxf_set_current_hatch(dxf_drawing* drawing, int number, double scale)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentHatch(number, scale); });
}

int DXF_CALL dxf_get_current_hatch(dxf_drawing* drawing)
{
    return Guard(drawing, 0, [](dxf_drawing& d) { return static_cast<int>(d.drawing.GetCurrentHatch()); });
}

void DXF_CALL dxf_set_current_hatch_color(dxf_drawing* drawing, int colour)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetCurrentHatchColor(colour); });
}

int DXF_CALL dxf_get_current_hatch_color(dxf_drawing* drawing)
{
    return Guard(drawing, 0, [](dxf_drawing& d) { return static_cast<int>(d.drawing.GetCurrentHatchColor()); });
}

void DXF_CALL dxf_set_text_height(dxf_drawing* drawing, double height)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetTextHeight(height); });
}

double DXF_CALL dxf_get_text_height(dxf_drawing* drawing)
{
    // The fallback sets the result type of Guard, so it has to be 0.0: with a plain 0 a height of
    // 2.5 would come back as 2.
    return Guard(drawing, 0.0, [](dxf_drawing& d) { return d.drawing.GetTextHeight(); });
}

void DXF_CALL dxf_set_units(dxf_drawing* drawing, int units)
{
    Guard(drawing, [&](dxf_drawing& d) { d.drawing.SetUnits(units); });
}

int DXF_CALL dxf_get_units(dxf_drawing* drawing)
{
    return Guard(drawing, 0, [](dxf_drawing& d) { return static_cast<int>(d.drawing.GetUnits()); });
}
