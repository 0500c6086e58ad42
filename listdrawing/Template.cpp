#include "Template.h"

#include "Continuation.h"

#include <algorithm>
#include <cstdio>

namespace dxfsheet {

namespace {

// The tables are drawn in centimetres.
constexpr double kMmPerUnit = 10;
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

TemplatePlacement PlaceTemplate(CDXFDrawing& drawing, const Sheet& sheet, const TablesBox& box)
{
    const SheetTemplate& office = *sheet.sheetTemplate;
    const CDXFTemplateArea& a = office.area;
    TemplatePlacement placed;
    const RebarSchedule* continued =
        sheet.rebar && !sheet.rebar->continued.empty() && office.paperPerTrue > 0 ? &*sheet.rebar : nullptr;
    const double width = box.Empty() ? 0 : box.x1 - box.x0, height = box.Empty() ? 0 : box.y1 - box.y0;
    if (continued) {
        placed.paperPerTrue = office.paperPerTrue;
    } else {
        // Up to the scale that makes a schedule's texts legible, and at least to 1:1.
        const double s = sheet.rebar ? sheet.rebar->at.scale : sheet.profiles ? sheet.profiles->at.scale : 1;
        const double largest = std::max(1.0, LegiblePaperPerTrue(s));
        for (double p : StandardScales())
            if (p <= largest && width * p * kMmPerUnit <= AreaAcrossMm(office) * kSlack &&
                height * p * kMmPerUnit <= AreaDownMm(office) * kSlack) {
                placed.paperPerTrue = p;
                break;
            }
        if (placed.paperPerTrue == 0)
            throw InputError(MakeMessage(MessageId::TemplateTooSmall, Severity::Error, Location(),
                                         {office.path, Centimetres(width), Centimetres(height),
                                          Millimetres(AreaWidth(a)), Millimetres(AreaHeight(a)),
                                          Millimetres(kAreaMarginMm), ScaleText(StandardScales().back())}));
    }
    const double p = placed.paperPerTrue;
    // The template's millimetres on paper are its units times mmPerUnit; the drawing's centimetres at p.
    const double k = a.mmPerUnit / (p * kMmPerUnit);
    const double margin = kAreaMarginMm / a.mmPerUnit;
    // The sheet's texts fill the title block; its scale, unless given, is the one chosen.
    dxf::CMapStringToString fields;
    const DXFTitleField* names = DXFTitleFields();
    for (int i = 0; i < kDXFTitleFieldCount; ++i)
        if (sheet.title && !sheet.title->texts[i].IsEmpty())
            fields.SetAt(names[i].key, sheet.title->texts[i]);
    CString scale;
    if (!fields.Lookup("scale", scale))
        fields.SetAt("scale", CString(ScaleText(p).c_str()));

    const int sheets = continued ? continued->continued.back().sheet + 1 : 1;
    const double left = continued ? box.left : box.x0, top = continued ? box.top : box.y1;
    for (int n = 0; n < sheets; ++n) {
        const double step = continued ? n * SheetStep(*continued) : 0;
        // The area's top-left corner, inside its margin, where the tables' is.
        const double x = left + step - k * (a.minX + margin - a.baseX);
        const double y = top - k * (a.maxY - margin - a.baseY);
        const std::string name = n == 0 ? std::string(kSheetBlock) : std::string(kSheetBlock) + "_" + std::to_string(n + 1);
        if (!drawing.InsertFile(CDXFUtf8Path{office.path.c_str()}, CString(name.c_str()), x, y, k, 0, &fields))
            throw InputError(MakeMessage(MessageId::TemplateUnreadable, Severity::Error, Location(),
                                         {office.path, NoteOf(drawing)}));
        if (n == 0 && !drawing.GetImportNote().IsEmpty())
            placed.leftOut = NoteOf(drawing);
        placed.frames.push_back({x + k * (a.frameMinX - a.baseX), y + k * (a.frameMinY - a.baseY),
                                 x + k * (a.frameMaxX - a.baseX), y + k * (a.frameMaxY - a.baseY)});
    }
    return placed;
}

}  // namespace dxfsheet
