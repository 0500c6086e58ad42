#include "Template.h"

#include "Continuation.h"
#include "platform/DXFStandardScales.h"

#include <algorithm>
#include <cstdio>

namespace dxfsheet {

namespace {

// The tables are drawn in centimetres.
constexpr double kMmPerUnit = 10;
// The smallest scale a sheet's tables are drawn at, as true length per paper length: 1:100.
constexpr double kSmallestScale = 100;
// A little more kept free, so that rounding never pushes a table over the area's edge.
constexpr double kSlack = 0.995;
// The name of the block of the template's model space; a continued schedule's further sheets add _2, _3 ...
constexpr const char* kSheetBlock = "ARKUSZ";

// The import's note without the file's name it begins with, which the message says itself.
std::string NoteOf(CDXFDrawing& drawing)
{
    std::string note = DXFCp1250ToUtf8(drawing.GetImportNote().GetString());
    const size_t colon = note.find(": ");
    return colon == std::string::npos ? note : note.substr(colon + 2);
}

std::string Millimetres(double mm)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", mm);
    return text;
}

std::string Centimetres(double cm)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", cm);
    return text;
}

double AreaWidth(const CDXFTemplateArea& a) { return (a.maxX - a.minX) * a.mmPerUnit; }
double AreaHeight(const CDXFTemplateArea& a) { return (a.maxY - a.minY) * a.mmPerUnit; }

}  // namespace

SheetTemplate ReadTemplate(const std::string& path, const Location& where)
{
    SheetTemplate office;
    office.path = path;
    CString why;
    if (!CDXFDrawing::FindTemplateArea(CDXFUtf8Path{path.c_str()}, &office.area, &why))
        throw InputError(MakeMessage(MessageId::TemplateUnreadable, Severity::Error, where,
                                     {path, DXFCp1250ToUtf8(why.GetString())}));
    return office;
}

double AreaAcrossMm(const SheetTemplate& office) { return AreaWidth(office.area) - 2 * kAreaMarginMm; }
double AreaDownMm(const SheetTemplate& office) { return AreaHeight(office.area) - 2 * kAreaMarginMm; }
double FrameWidthMm(const SheetTemplate& office)
{
    return (office.area.frameMaxX - office.area.frameMinX) * office.area.mmPerUnit;
}

void TablesBox::Add(double x, double y, double width, double height)
{
    x0 = std::min(x0, x);
    x1 = std::max(x1, x + width);
    y0 = std::min(y0, y - height);
    y1 = std::max(y1, y);
}

namespace {

// Where the template goes for a sheet whose room's top-left corner is (left, top) at scale k: its drawing
// area's top-left corner, inside its margin, there.
void Insertion(const CDXFTemplateArea& a, double k, double left, double top, double* x, double* y)
{
    const double margin = kAreaMarginMm / a.mmPerUnit;
    *x = left - k * (a.minX + margin - a.baseX);
    *y = top - k * (a.maxY - margin - a.baseY);
}

std::array<double, 4> Frame(const CDXFTemplateArea& a, double k, double x, double y)
{
    return {x + k * (a.frameMinX - a.baseX), y + k * (a.frameMinY - a.baseY), x + k * (a.frameMaxX - a.baseX),
            y + k * (a.frameMaxY - a.baseY)};
}

}  // namespace

std::vector<std::array<double, 4>> TemplateFrames(const SheetTemplate& office, const SheetLayout& layout)
{
    std::vector<std::array<double, 4>> frames;
    const double k = office.area.mmPerUnit / (layout.paperPerTrue * kMmPerUnit);
    for (int n = 0; n < layout.sheets; ++n) {
        double x, y;
        Insertion(office.area, k, layout.left + n * layout.step, layout.top, &x, &y);
        frames.push_back(Frame(office.area, k, x, y));
    }
    return frames;
}

TemplatePlacement PlaceTemplate(CDXFDrawing& drawing, const Sheet& sheet, const SheetLayout& layout,
                                const TablesBox& box)
{
    const SheetTemplate& office = *sheet.sheetTemplate;
    const CDXFTemplateArea& a = office.area;
    TemplatePlacement placed;
    const bool continued = layout.sheets > 0 && layout.paperPerTrue > 0;
    const double width = box.Empty() ? 0 : box.x1 - box.x0, height = box.Empty() ? 0 : box.y1 - box.y0;
    if (continued) {
        placed.paperPerTrue = layout.paperPerTrue;
    } else {
        // Up to the scale that makes a schedule's texts legible, and at least to 1:1; down to 1:100.
        const double s = sheet.rebar ? sheet.rebar->at.scale : sheet.profiles ? sheet.profiles->at.scale : 1;
        const double largest = std::max(1.0, LegiblePaperPerTrue(s));
        for (double n : dxf::DXFStandardScales(true)) {
            const double p = 1 / n;
            if (n <= kSmallestScale && p <= largest + 1e-12 && width * p * kMmPerUnit <= AreaAcrossMm(office) * kSlack &&
                height * p * kMmPerUnit <= AreaDownMm(office) * kSlack) {
                placed.paperPerTrue = p;
                break;
            }
        }
        if (placed.paperPerTrue == 0)
            throw InputError(MakeMessage(MessageId::TemplateTooSmall, Severity::Error, Location(),
                                         {office.path, Centimetres(width), Centimetres(height),
                                          Millimetres(AreaWidth(a)), Millimetres(AreaHeight(a)),
                                          Millimetres(kAreaMarginMm), ScaleText(1 / kSmallestScale)}));
    }
    const double p = placed.paperPerTrue;
    // The template's millimetres on paper are its units times mmPerUnit; the drawing's centimetres at p.
    const double k = a.mmPerUnit / (p * kMmPerUnit);
    // The sheet's texts fill the title block; its scale, unless given, is the one chosen.
    dxf::CMapStringToString fields;
    const DXFTitleField* names = DXFTitleFields();
    for (int i = 0; i < kDXFTitleFieldCount; ++i)
        if (sheet.title && !sheet.title->texts[i].IsEmpty())
            fields.SetAt(names[i].key, sheet.title->texts[i]);
    CString scale;
    if (!fields.Lookup("scale", scale))
        fields.SetAt("scale", CString(ScaleText(p).c_str()));

    const int sheets = continued ? layout.sheets : 1;
    const double left = continued ? layout.left : box.x0, top = continued ? layout.top : box.y1;
    for (int n = 0; n < sheets; ++n) {
        double x, y;
        Insertion(a, k, left + (continued ? n * layout.step : 0), top, &x, &y);
        const std::string name = n == 0 ? std::string(kSheetBlock) : std::string(kSheetBlock) + "_" + std::to_string(n + 1);
        if (!drawing.InsertFile(CDXFUtf8Path{office.path.c_str()}, CString(name.c_str()), x, y, k, 0, &fields))
            throw InputError(MakeMessage(MessageId::TemplateUnreadable, Severity::Error, Location(),
                                         {office.path, NoteOf(drawing)}));
        if (n == 0 && !drawing.GetImportNote().IsEmpty())
            placed.leftOut = NoteOf(drawing);
        placed.frames.push_back(Frame(a, k, x, y));
    }
    return placed;
}

}  // namespace dxfsheet
