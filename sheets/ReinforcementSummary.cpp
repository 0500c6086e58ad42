// The steel of several reinforcement schedules together, per grade and diameter, and its table.
#include "CDXFSchedulePlan.h"

#include "sheets/CDXFSheetPen.h"
#include "sheets/SchedulePartRule.h"
#include "platform/DXFFormat.h"
#include "CDXFDoublePoint.h"
#include "CDXFDrawing.h"

#include <algorithm>

// Merges one plan into the running sums: grades are matched by name and stand in the order they
// first came, lines within a grade by rising diameter. Plans may be added in succession; their
// metres and masses accumulate.
void CDXFReinforcementSummary::Add(const CDXFReinforcementPlan& plan)
{
    // A plan drawn per element holds the steel of one element, so it counts as many times as there
    // are elements: 12.5 m in a plan for 4 elements adds 50 m.
    const double factor = plan.PerElement() ? plan.Elements() : 1;
    for (int g = 1; g <= plan.Grades(); ++g) {
        // A grade without diameters would otherwise leave a sum row of zero in the table and count
        // in Rows().
        if (plan.DiametersOf(g) == 0)
            continue;
        auto grade = std::find_if(m_grades.begin(), m_grades.end(), [&](const Grade& x) { return x.name == plan.Grade(g); });
        if (grade == m_grades.end())
            grade = m_grades.insert(m_grades.end(), Grade{plan.Grade(g), plan.IsSmooth(g), {}});
        for (int j = 1; j <= plan.DiametersOf(g); ++j) {
            const double d = plan.Diameter(g, j);
            // The search needs the lines sorted, and inserting at the place it finds keeps them
            // so: with 8 and 12 present, 10 stops at 12 and goes in before it. Diameters are
            // compared exactly, so 10 and 10.4 stay two lines although both print as 10.
            auto line = std::lower_bound(grade->lines.begin(), grade->lines.end(), d,
                                         [](const Line& l, double v) { return l.diameter < v; });
            // The unit mass is the one of the first plan that brings the diameter; later masses
            // are added as they are, not worked out again from the metres.
            if (line == grade->lines.end() || line->diameter != d)
                line = grade->lines.insert(line, Line{grade->name, grade->smooth, d, 0, plan.UnitMassOf(g, j), 0});
            line->metres += plan.Metres(g, j) * factor;
            line->mass += plan.Mass(g, j) * factor;
        }
    }
}

// Smooth grades come before ribbed ones, the order DrawPart follows too; the sum rows of the
// grades are not among these lines.
std::vector<CDXFReinforcementSummary::Line> CDXFReinforcementSummary::Lines() const
{
    std::vector<Line> lines;
    for (bool smooth : {true, false})
        for (const Grade& grade : m_grades)
            if (grade.smooth == smooth)
                lines.insert(lines.end(), grade.lines.begin(), grade.lines.end());
    return lines;
}

// A name that no plan has brought gives 0.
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
// Room over the table for its title, and under it, as the schedules' sizes count them.
constexpr double kTitleRoom = 1.0;
constexpr double kSizeUnder = 1.0;
// Column edges: grade, diameter, total length, unit mass, mass.
constexpr double kEdges[] = {0, 2.0, 3.4, 5.0, 6.8, 8.6};
constexpr double kWidth = kEdges[5];
// A hex escape takes in every hex digit that follows it, so the literals are closed after one and
// reopened for the plain text.
const char* const kHeadings[] = {"STAL", "\x8C""rednica [mm]", "D\xB3""ugo\x9C\xE6"" [m]", "Masa jedn. [kg/m]",
                                 "Masa [kg]"};

// Reads the edge right of the column as well, so the column runs from 0 to 4.
double Centre(int column) { return (kEdges[column] + kEdges[column + 1]) / 2; }

}  // namespace

double CDXFReinforcementSummary::Width()
{
    return kWidth;
}

// Each grade takes one row per diameter and one for its sum: grades of 3 and 2 diameters make 7.
// Parts are cut by this count, so DrawPart must number its rows alike; the row of the total mass
// is outside it.
int CDXFReinforcementSummary::Rows() const
{
    int rows = 0;
    for (const Grade& grade : m_grades)
        rows += static_cast<int>(grade.lines.size()) + 1;
    return rows;
}

// Unscaled, with the title's room included: 7 rows with the total give 1 + 1 + 0.7 * 8 + 1 = 8.6.
double CDXFReinforcementSummary::PartHeight(int rows, bool totals)
{
    return kTitleRoom - kHeading + kRow * (rows + (totals ? 1 : 0)) + kSizeUnder;
}

CDXFSchedulePart CDXFReinforcementSummary::NextPart(int first, double s, double height) const
{
    return DXFNextPart(Rows(), first, s, height, PartHeight);
}

CDXFDoublePoint CDXFReinforcementSummary::Draw(CDXFDrawing& drawing, double x, double y, double s) const
{
    CDXFSchedulePart whole;
    whole.last = Rows();
    return DrawPart(drawing, x, y, s, whole);
}

CDXFDoublePoint CDXFReinforcementSummary::PartSize(double s, const CDXFSchedulePart& part) const
{
    // The foot as DrawPart reaches it, a row at a time, so that both give the same size to the last bit.
    double top = kHeading;
    // Clamped to the rows that exist, as DrawPart draws nothing beyond them: of 7 rows, a part
    // from 5 to 9 holds 3.
    const int lines = std::min(part.last, Rows()) - std::max(part.first, 1) + 1;
    for (int i = 0; i < lines + (part.totals ? 1 : 0); ++i)
        top = top - kRow;
    return CDXFDoublePoint(kWidth * s * s, (-top + kSizeUnder) * s * s);
}

CDXFDoublePoint CDXFReinforcementSummary::DrawPart(CDXFDrawing& drawing, double x, double y, double s,
                                                   const CDXFSchedulePart& part) const
{
    CDXFSheetPen pen(drawing, x, y, s);
    drawing.SetCurrentColor(kSheetByLayer);
    const CString title = "ZESTAWIENIE STALI ZBROJENIOWEJ";
    pen.Text(0, kTitleY, drawing.GetTextHeight(), part.first > 1 ? title + " (cd.)" : title, 0, 1);
    pen.HeavyLine(0, 0, kWidth, 0);
    for (int c = 0; c < 5; ++c)
        pen.Text(Centre(c), kHeading / 2, kHeadingHeight, kHeadings[c], 1, 1);
    for (int c = 1; c < 5; ++c)
        pen.Line(kEdges[c], 0, kEdges[c], kHeading);
    pen.HeavyLine(0, kHeading, kWidth, kHeading);
    double top = kHeading;
    int index = 0;  // the line counted through the whole table
    // A line of texts one row high under top, with the inner rules it needs, when the part holds it.
    auto row = [&](const std::vector<CString>& texts, bool whole) {
        const double mid = top - kRow / 2, bottom = top - kRow;
        if (whole) {
            for (int c = 0; c < 5; ++c)
                pen.Text(Centre(c), mid, kTextHeight, texts[static_cast<size_t>(c)], 1, 1);
            for (int c = 1; c < 5; ++c)
                pen.Line(kEdges[c], top, kEdges[c], bottom);
        } else {
            // Half of the fourth edge centres the label over the first four columns, which have no
            // rules between them here.
            pen.Text(kEdges[4] / 2, mid, kTextHeight, texts[0], 1, 1);
            pen.Text(Centre(4), mid, kTextHeight, texts[1], 1, 1);
            pen.Line(kEdges[4], top, kEdges[4], bottom);
        }
        top = bottom;
    };
    auto held = [&] { return index >= part.first && index <= part.last; };
    // The rule under a line: a part before the last closes its frame under its last line.
    auto under = [&](bool heavy) {
        if (heavy || (!part.totals && index == part.last))
            pen.HeavyLine(0, top, kWidth, top);
        else
            pen.Line(0, top, kWidth, top);
    };
    // Every grade is walked even when the part holds few of its rows, since both the numbering and
    // the grade sums depend on the rows before the part.
    for (bool smooth : {true, false})
        for (const Grade& grade : m_grades) {
            if (grade.smooth != smooth)
                continue;
            double mass = 0;
            for (const Line& line : grade.lines) {
                // Counted before the test, as parts number their rows from 1.
                ++index;
                if (held()) {
                    row({grade.name, DXFFormatC("%.f", line.diameter), CDXFReinforcementPlan::MetresText(line.metres),
                         CDXFReinforcementPlan::UnitMassText(line.unitMass), CDXFReinforcementPlan::MassText(line.mass)},
                        true);
                    under(false);
                }
                // Added outside the test, so a sum row that falls on a later part still includes
                // the lines drawn on earlier ones.
                mass += line.mass;
            }
            // The sum row takes a number of its own, matching the extra one per grade in Rows().
            ++index;
            if (held()) {
                row({"RAZEM " + grade.name + " [kg]", CDXFReinforcementPlan::MassText(mass)}, false);
                under(true);
            }
        }
    // Total() covers all grades whatever the part holds, and a part without rows can carry this
    // row alone, right under the heading.
    if (part.totals) {
        row({"MASA CA\xA3""KOWITA [kg]", CDXFReinforcementPlan::MassText(Total())}, false);
        pen.HeavyLine(0, top, kWidth, top);
    }
    // The sides wait until the rows are drawn, because only then is top the foot of the frame.
    pen.HeavyLine(0, 0, 0, top);
    pen.HeavyLine(kWidth, 0, kWidth, top);
    drawing.SetCurrentColor(kSheetByLayer);
    return CDXFDoublePoint(kWidth * s * s, (-top + kSizeUnder) * s * s);
}
