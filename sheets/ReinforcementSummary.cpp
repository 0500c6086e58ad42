// The steel of several reinforcement schedules together, per grade and diameter, and its table.
#include "CDXFSchedulePlan.h"

#include "sheets/CDXFSheetPen.h"
#include "platform/DXFFormat.h"
#include "CDXFDoublePoint.h"
#include "CDXFDrawing.h"

#include <algorithm>

void CDXFReinforcementSummary::Add(const CDXFReinforcementPlan& plan)
{
    const double factor = plan.PerElement() ? plan.Elements() : 1;
    for (int g = 1; g <= plan.Grades(); ++g) {
        if (plan.DiametersOf(g) == 0)
            continue;
        auto grade = std::find_if(m_grades.begin(), m_grades.end(), [&](const Grade& x) { return x.name == plan.Grade(g); });
        if (grade == m_grades.end())
            grade = m_grades.insert(m_grades.end(), Grade{plan.Grade(g), plan.IsSmooth(g), {}});
        for (int j = 1; j <= plan.DiametersOf(g); ++j) {
            const double d = plan.Diameter(g, j);
            auto line = std::lower_bound(grade->lines.begin(), grade->lines.end(), d,
                                         [](const Line& l, double v) { return l.diameter < v; });
            if (line == grade->lines.end() || line->diameter != d)
                line = grade->lines.insert(line, Line{grade->name, grade->smooth, d, 0, plan.UnitMassOf(g, j), 0});
            line->metres += plan.Metres(g, j) * factor;
            line->mass += plan.Mass(g, j) * factor;
        }
    }
}

std::vector<CDXFReinforcementSummary::Line> CDXFReinforcementSummary::Lines() const
{
    std::vector<Line> lines;
    for (bool smooth : {true, false})
        for (const Grade& grade : m_grades)
            if (grade.smooth == smooth)
                lines.insert(lines.end(), grade.lines.begin(), grade.lines.end());
    return lines;
}

double CDXFReinforcementSummary::GradeMass(const CString& name) const
{
    double mass = 0;
    for (const Grade& grade : m_grades)
        if (grade.name == name)
            for (const Line& line : grade.lines)
                mass += line.mass;
    return mass;
}

double CDXFReinforcementSummary::Total() const
{
    double mass = 0;
    for (const Line& line : Lines())
        mass += line.mass;
    return mass;
}

namespace {

constexpr double kRow = 0.7;
constexpr double kHeading = -1.0;
constexpr double kTextHeight = 0.15;
constexpr double kHeadingHeight = 0.12;
constexpr double kTitleY = 0.5;
// Column edges: grade, diameter, total length, unit mass, mass.
constexpr double kEdges[] = {0, 2.0, 3.4, 5.0, 6.8, 8.6};
constexpr double kWidth = kEdges[5];
const char* const kHeadings[] = {"STAL", "\x8C""rednica [mm]", "D\xB3""ugo\x9C\xE6"" [m]", "Masa jedn. [kg/m]",
                                 "Masa [kg]"};

double Centre(int column) { return (kEdges[column] + kEdges[column + 1]) / 2; }

}  // namespace

double CDXFReinforcementSummary::Width()
{
    return kWidth;
}

CDXFDoublePoint CDXFReinforcementSummary::Draw(CDXFDrawing& drawing, double x, double y, double s) const
{
    CDXFSheetPen pen(drawing, x, y, s);
    drawing.SetCurrentColor(kSheetByLayer);
    pen.Text(0, kTitleY, drawing.GetTextHeight(), "ZESTAWIENIE STALI ZBROJENIOWEJ", 0, 1);
    pen.HeavyLine(0, 0, kWidth, 0);
    for (int c = 0; c < 5; ++c)
        pen.Text(Centre(c), kHeading / 2, kHeadingHeight, kHeadings[c], 1, 1);
    for (int c = 1; c < 5; ++c)
        pen.Line(kEdges[c], 0, kEdges[c], kHeading);
    pen.HeavyLine(0, kHeading, kWidth, kHeading);
    double top = kHeading;
    // A line of texts one row high under top, with the inner rules it needs.
    auto row = [&](const std::vector<CString>& texts, bool whole) {
        const double mid = top - kRow / 2, bottom = top - kRow;
        if (whole) {
            for (int c = 0; c < 5; ++c)
                pen.Text(Centre(c), mid, kTextHeight, texts[static_cast<size_t>(c)], 1, 1);
            for (int c = 1; c < 5; ++c)
                pen.Line(kEdges[c], top, kEdges[c], bottom);
        } else {
            pen.Text(kEdges[4] / 2, mid, kTextHeight, texts[0], 1, 1);
            pen.Text(Centre(4), mid, kTextHeight, texts[1], 1, 1);
            pen.Line(kEdges[4], top, kEdges[4], bottom);
        }
        top = bottom;
    };
    for (bool smooth : {true, false})
        for (const Grade& grade : m_grades) {
            if (grade.smooth != smooth)
                continue;
            double mass = 0;
            for (const Line& line : grade.lines) {
                row({grade.name, DXFFormatC("%.f", line.diameter), CDXFReinforcementPlan::MetresText(line.metres),
                     CDXFReinforcementPlan::UnitMassText(line.unitMass), CDXFReinforcementPlan::MassText(line.mass)},
                    true);
                pen.Line(0, top, kWidth, top);
                mass += line.mass;
            }
            row({"RAZEM " + grade.name + " [kg]", CDXFReinforcementPlan::MassText(mass)}, false);
            pen.HeavyLine(0, top, kWidth, top);
        }
    row({"MASA CA\xA3""KOWITA [kg]", CDXFReinforcementPlan::MassText(Total())}, false);
    pen.HeavyLine(0, top, kWidth, top);
    pen.HeavyLine(0, 0, 0, top);
    pen.HeavyLine(kWidth, 0, kWidth, top);
    drawing.SetCurrentColor(kSheetByLayer);
    return CDXFDoublePoint(kWidth * s * s, (-top + 1) * s * s);
}
