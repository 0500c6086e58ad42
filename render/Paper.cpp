#include "Paper.h"

#include "platform/DXFSheetSizes.h"
#include "platform/DXFStandardScales.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <vector>

namespace dxfrender {

namespace {
constexpr double kMaxPaperMm = 10000;  // ten metres of paper is a wrong scale
constexpr double kBindingMm = dxf::kSheetBindingMm, kEdgeMm = dxf::kSheetEdgeMm;
constexpr double kDrawingMarginMm = 5;  // around the drawing's own size
// A drawing whose box is a sheet to within this much paper draws that sheet itself.
constexpr double kOwnSheetMm = 0.5;

struct Sheet
{
    DXFPaper paper;
    const char* name;
    double shortMm, longMm;
};
// Smallest first, as the A series' table and the paper's names run.
constexpr Sheet SheetOf(int i)
{
    return {static_cast<DXFPaper>(static_cast<int>(DXFPaper::A4) + i), dxf::kSheetSizes[i].name,
            dxf::kSheetSizes[i].shortMm, dxf::kSheetSizes[i].longMm};
}
constexpr Sheet kSheets[] = {SheetOf(0), SheetOf(1), SheetOf(2), SheetOf(3), SheetOf(4)};
static_assert(sizeof kSheets / sizeof kSheets[0] == sizeof dxf::kSheetSizes / sizeof dxf::kSheetSizes[0]
                  && static_cast<int>(DXFPaper::A0) - static_cast<int>(DXFPaper::A4) == 4,
              "one paper for each sheet of the A series");

std::string Number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

struct Candidate
{
    const Sheet* sheet;
    bool landscape;
    double width() const { return landscape ? sheet->longMm : sheet->shortMm; }
    double height() const { return landscape ? sheet->shortMm : sheet->longMm; }
    DXFRenderWords Name() const
    {
        return DXFRenderWords(std::string(sheet->name) + (landscape ? " across" : " upright"),
                              std::string(sheet->name) + (landscape ? " poziomo" : " pionowo"));
    }
};

// The sheets the options allow, smallest first; of one size, first the way the drawing lies.
std::vector<Candidate> Candidates(const DXFRenderOptions& o, const Box& box)
{
    bool wide = box.Empty() || box.x1 - box.x0 >= box.y1 - box.y0;
    std::vector<Candidate> out;
    for (const Sheet& s : kSheets) {
        if (o.paper != DXFPaper::Auto && o.paper != s.paper)
            continue;
        for (bool landscape : {wide, !wide})
            if (!o.landscape || *o.landscape == landscape)
                out.push_back({&s, landscape});
    }
    return out;
}

struct Margins
{
    double left, right, bottom, top;
};

Margins MarginsOf(const DXFRenderOptions& o)
{
    if (o.marginMm)
        return {*o.marginMm, *o.marginMm, *o.marginMm, *o.marginMm};
    if (o.paper == DXFPaper::Drawing)
        return {kDrawingMarginMm, kDrawingMarginMm, kDrawingMarginMm, kDrawingMarginMm};
    return {kBindingMm, kEdgeMm, kEdgeMm, kEdgeMm};
}

// The size of the drawing's ink on paper at s units per millimetre.
void InkSize(const Extent& e, double s, double* w, double* h)
{
    double pen = std::max(e.penMm, e.pixelMm);
    *w = (e.box.x1 - e.box.x0) / s + pen;
    *h = (e.box.y1 - e.box.y0) / s + pen;
}

// A drawing that is itself a sheet at a standard scale: its box is the sheet's size to within
// kOwnSheetMm of paper. Only when nothing asked for another sheet, scale or margin.
bool OwnSheet(const DXFRenderOptions& o, const Extent& e, Layout* layout)
{
    if (e.box.Empty() || o.marginMm || (o.unitsPerMm && *o.unitsPerMm == 0))
        return false;
    double w = e.box.x1 - e.box.x0, h = e.box.y1 - e.box.y0;
    for (double n : dxf::DXFStandardScales(true)) {
        double s = n / o.mmPerUnit.value_or(1.0);
        if (o.unitsPerMm && std::fabs(*o.unitsPerMm - s) > 1e-9 * s)
            continue;
        for (const Candidate& c : Candidates(o, e.box)) {
            if (std::fabs(w / s - c.width()) > kOwnSheetMm || std::fabs(h / s - c.height()) > kOwnSheetMm)
                continue;
            layout->paper = c.sheet->paper;
            layout->landscape = c.landscape;
            layout->widthMm = c.width();
            layout->heightMm = c.height();
            layout->unitsPerMm = s;
            layout->left = (e.box.x0 + e.box.x1) / 2 - c.width() / 2 * s;
            layout->bottom = (e.box.y0 + e.box.y1) / 2 - c.height() / 2 * s;
            layout->ownSheet = true;
            return true;
        }
    }
    return false;
}

// The drawing centred in the space inside the margins.
void Centre(const Extent& e, const Margins& m, double s, Layout* layout)
{
    double cx = e.box.Empty() ? 0 : (e.box.x0 + e.box.x1) / 2, cy = e.box.Empty() ? 0 : (e.box.y0 + e.box.y1) / 2;
    double freeW = layout->widthMm - m.left - m.right, freeH = layout->heightMm - m.bottom - m.top;
    layout->unitsPerMm = s;
    layout->left = cx - (m.left + freeW / 2) * s;
    layout->bottom = cy - (m.bottom + freeH / 2) * s;
}

bool CheckPaper(const Layout& layout, DXFRenderCause* why)
{
    if (!(layout.widthMm >= 1 && layout.heightMm >= 1) || layout.widthMm > kMaxPaperMm ||
        layout.heightMm > kMaxPaperMm) {
        *why = Cause(DXFRenderCauseId::PaperSize, {Number(layout.widthMm), Number(layout.heightMm)});
        return false;
    }
    return true;
}
}  // namespace

DXFRenderTransform PaperTransform(const Layout& layout, double devPerMm, double heightDev)
{
    const double k = devPerMm / layout.unitsPerMm;
    // y grows upwards in the drawing and downwards on the device.
    return DXFRenderTransform{k, 0, 0, -k, -layout.left * k, heightDev + layout.bottom * k};
}

bool MakeLayout(const DXFRenderOptions& o, const Extent& e, Layout* layout, DXFRenderCause* why)
{
    *layout = Layout();
    Margins m = MarginsOf(o);
    if (o.paper == DXFPaper::Drawing) {
        double s = o.unitsPerMm ? *o.unitsPerMm : 1.0 / o.mmPerUnit.value_or(1.0);
        double w = 0, h = 0;
        if (!e.box.Empty())
            InkSize(e, s, &w, &h);
        layout->widthMm = w + m.left + m.right;
        layout->heightMm = h + m.bottom + m.top;
        Centre(e, m, s, layout);
        return CheckPaper(*layout, why);
    }
    if (OwnSheet(o, e, layout))
        return true;
    std::vector<Candidate> sheets = Candidates(o, e.box);
    for (const Candidate& c : sheets)
        if (c.width() - m.left - m.right <= 0 || c.height() - m.bottom - m.top <= 0) {
            *why = Cause(DXFRenderCauseId::MarginLeavesNothing, {Number(o.marginMm.value_or(kBindingMm)), c.Name()});
            return false;
        }
    std::vector<double> scales;
    bool fit = o.unitsPerMm && *o.unitsPerMm == 0;
    if (o.unitsPerMm && !fit)
        scales.push_back(*o.unitsPerMm);
    else if (!fit)
        for (double n : dxf::DXFStandardScales(false))
            scales.push_back(n / o.mmPerUnit.value_or(1.0));
    if (fit) {
        // Filling the first sheet allowed, the pen's reach kept inside the margins.
        const Candidate& c = sheets.front();
        double pen = std::max(e.penMm, e.pixelMm);
        double freeW = c.width() - m.left - m.right - pen, freeH = c.height() - m.bottom - m.top - pen;
        double s = e.box.Empty() ? 1 : std::max((e.box.x1 - e.box.x0) / freeW, (e.box.y1 - e.box.y0) / freeH);
        scales.push_back(s > 0 && std::isfinite(s) ? s : 1.0 / o.mmPerUnit.value_or(1.0));
        sheets.resize(1);
    }
    for (double s : scales)
        for (const Candidate& c : sheets) {
            double w = 0, h = 0;
            if (!e.box.Empty())
                InkSize(e, s, &w, &h);
            // A thousandth of a millimetre forgives the rounding of a fitted scale.
            if (w > c.width() - m.left - m.right + 1e-3 || h > c.height() - m.bottom - m.top + 1e-3)
                continue;
            layout->paper = c.sheet->paper;
            layout->landscape = c.landscape;
            layout->widthMm = c.width();
            layout->heightMm = c.height();
            Centre(e, m, s, layout);
            return true;
        }
    // Nothing holds it: say how large it is at the scale asked for, or at the smallest one tried.
    double s = scales.back(), w = 0, h = 0;
    InkSize(e, s, &w, &h);
    // The largest sheet tried, the way the drawing lies.
    const Candidate* largest = &sheets.back();
    for (const Candidate& c : sheets)
        if (c.sheet == sheets.back().sheet) {
            largest = &c;
            break;
        }
    *why = Cause(o.unitsPerMm ? DXFRenderCauseId::DrawingTooLargeAtScale : DXFRenderCauseId::DrawingTooLarge,
                 {Number(std::round(w)), Number(std::round(h)), DXFScaleText(s, o.mmPerUnit.value_or(1.0)),
                  largest->Name(), Number(largest->width() - m.left - m.right),
                  Number(largest->height() - m.bottom - m.top)});
    return false;
}

}  // namespace dxfrender

std::string DXFScaleText(double unitsPerMm, double mmPerUnit)
{
    // Paper to drawing: 1:n, or n:1 for an enlargement; rounded to what a drawing would state.
    double n = unitsPerMm * mmPerUnit;
    char text[64];
    if (n >= 1)
        std::snprintf(text, sizeof text, "1:%.4g", n);
    else
        std::snprintf(text, sizeof text, "%.4g:1", 1 / n);
    return text;
}

const char* DXFPaperName(DXFPaper paper)
{
    for (const dxfrender::Sheet& s : dxfrender::kSheets)
        if (s.paper == paper)
            return s.name;
    return paper == DXFPaper::Auto ? "auto" : "drawing";
}

bool DXFPaperSize(DXFPaper paper, double* shortMm, double* longMm)
{
    for (const dxfrender::Sheet& s : dxfrender::kSheets)
        if (s.paper == paper) {
            *shortMm = s.shortMm;
            *longMm = s.longMm;
            return true;
        }
    return false;
}

bool DXFPaperOf(const char* name, DXFPaper* paper)
{
    static const DXFPaper kPapers[] = {DXFPaper::Auto, DXFPaper::Drawing, DXFPaper::A4, DXFPaper::A3,
                                       DXFPaper::A2,   DXFPaper::A1,      DXFPaper::A0};
    for (DXFPaper p : kPapers) {
        const char* known = DXFPaperName(p);
        std::size_t i = 0;
        while (name && name[i] && known[i] && std::tolower(static_cast<unsigned char>(name[i])) ==
                                                  std::tolower(static_cast<unsigned char>(known[i])))
            ++i;
        if (name && !name[i] && !known[i]) {
            *paper = p;
            return true;
        }
    }
    return false;
}

bool DXFScaleOf(const char* text, double mmPerUnit, double* unitsPerMm)
{
    auto number = [](const std::string& t, double* v) {
        char* end = nullptr;
        *v = std::strtod(t.c_str(), &end);
        return !t.empty() && end == t.c_str() + t.size() && std::isfinite(*v) && *v > 0;
    };
    std::string s = text ? text : "";
    std::size_t colon = s.find(':');
    if (colon == std::string::npos)
        return number(s, unitsPerMm);
    double paper = 0, drawing = 0;
    if (!number(s.substr(0, colon), &paper) || !number(s.substr(colon + 1), &drawing) || !(mmPerUnit > 0))
        return false;
    *unitsPerMm = drawing / paper / mmPerUnit;
    return true;
}
