// What a drawing of the reinforcing-steel schedule prints, worked out from its rows: the grades in
// drawing order, the diameter columns of each grade, every row's place, the totals and the rows it
// cannot show whole.
#include "CDXFSchedulePlan.h"

#include "platform/DXFFormat.h"
#include "sheets/SheetSort.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

// The order the diameter labels and totals of a group are drawn in: by the whole millimetres divided
// by 16 (modulo 17) ascending, and within that by diameter descending. The columns themselves are
// always ascending.
double OrderBucket(double d)
{
    double bucket = std::fmod(std::trunc(std::trunc(d) / 16), 17);
    return std::isnan(bucket) ? 0 : bucket;
}

bool DrawnBefore(double a, double b)
{
    double ba = OrderBucket(a), bb = OrderBucket(b);
    return ba < bb || (ba == bb && a > b);
}

// Returns the ranks (1-based) of the diameters in drawing order.
std::vector<int> DrawingOrderOf(const std::vector<double>& diameters)
{
    std::vector<int> order;
    for (int j = 1; j <= static_cast<int>(diameters.size()); ++j) {
        auto at = order.begin();
        while (at != order.end() && !DrawnBefore(diameters[j - 1], diameters[*at - 1]))
            ++at;
        order.insert(at, j);
    }
    return order;
}

// Returns the 1-based rank of a diameter in a group's ascending list of distinct values, 0 when it is not there.
int RankOf(const std::vector<double>& diameters, double d)
{
    auto at = std::lower_bound(diameters.begin(), diameters.end(), d);
    return at != diameters.end() && *at == d ? static_cast<int>(at - diameters.begin()) + 1 : 0;
}

// Puts smooth grades before ribbed ones; only a ribbed first grade gives way, so smooth, ribbed, smooth
// stays as it is.
void SmoothGradesFirst(CString* names, int grades)
{
    auto smooth = [](const CString& grade) { return CDXFReinforcementPlan::Smooth(grade); };
    if (grades < 2 || smooth(names[0]))
        return;
    if (smooth(names[1]))
        std::swap(names[0], names[1]);
    if (grades == 3) {
        if (smooth(names[2]) && smooth(names[0]))
            std::swap(names[1], names[2]);
        else if (smooth(names[2]))
            std::swap(names[0], names[2]);
    }
}

}  // namespace

CDXFReinforcementPlan::CDXFReinforcementPlan(const CDXFReinforcementRows& bookkeeping, int a, int b,
                                             const CDXFReinforcementOptions& options)
    : m_rows(&bookkeeping.Rows()), m_options(options)
{
    const std::vector<CDXFReinforcingSteelRow>& rows = *m_rows;
    const int n = static_cast<int>(rows.size());
    m_grades = bookkeeping.GradeCount();
    m_columns = ColumnsPerGrade(m_grades);
    // A single element needs no second mass row.
    m_perElement = a != 0 && b != 1;
    m_elements = b;
    const int G = m_grades, k = m_columns;
    for (int g = 1; g <= G; ++g)
        m_names[g - 1] = bookkeeping.GradeName(g);

    // The lower line lists the grades in the order they were entered.
    if (n > 0) {
        m_steelList = m_names[0];
        if (G >= 2)
            m_steelList += ", " + m_names[1];
        if (G == 3)
            m_steelList += ", " + m_names[2];
    } else {
        m_names[0].Empty();
    }
    SmoothGradesFirst(m_names, G);

    // Each group's distinct diameters (its grade matched ignoring case), ascending; of equal ones (0 and -0)
    // the first entered stands for all. The first row that brings one more than the group has columns
    // for is noted, unless wide groups give it one.
    for (int g = 1; g <= G; ++g) {
        std::vector<double>& diameters = m_diameters[g - 1];
        std::set<double> seen;
        for (int i = 0; i < n; ++i) {
            const CDXFReinforcingSteelRow& row = rows[static_cast<size_t>(i)];
            if (row.m_grade.CompareNoCase(m_names[g - 1]) == 0 && seen.insert(row.m_diameter).second) {
                diameters.push_back(row.m_diameter);
                if (static_cast<int>(diameters.size()) == k + 1 && !options.wideGroups)
                    m_notes.push_back({CDXFBarFault::TooManyDiameters, i + 1, g});
            }
        }
        DXFSheetSort(diameters.data(), static_cast<int>(diameters.size()));
        m_smooth[g - 1] = Smooth(m_names[g - 1]);
        m_width[g - 1] = options.wideGroups ? std::max(k, static_cast<int>(diameters.size())) : k;
    }

    // The group (grade matched exactly) and column of each row; only the diameters the group has columns for
    // have one.
    m_groupOf.reserve(static_cast<size_t>(n));
    m_columnOf.reserve(static_cast<size_t>(n));
    int firstOf[CDXFReinforcementRows::kMaxGrades] = {};  // the first row of each grade, spelt exactly
    std::set<double> massless;
    for (int i = 0; i < n; ++i) {
        const CDXFReinforcingSteelRow& row = rows[static_cast<size_t>(i)];
        int g = G == 1 || row.m_grade == m_names[0] ? 1 : G == 2 || row.m_grade == m_names[1] ? 2 : 3;
        int rank = RankOf(m_diameters[g - 1], row.m_diameter);
        const int width = m_width[g - 1];
        m_overflow = m_overflow || rank > width;
        m_groupOf.push_back(static_cast<unsigned char>(g));
        m_columnOf.push_back(rank <= width ? rank : 0);
        for (int h = 0; h < G; ++h)
            if (firstOf[h] == 0 && row.m_grade == m_names[h])
                firstOf[h] = i + 1;
        if (UnitMass(row.m_diameter) == 0 && massless.insert(row.m_diameter).second)
            m_notes.push_back({CDXFBarFault::NoUnitMass, i + 1, 0});
    }
    // Two grades that differ only in letter case: the later one is noted.
    for (int h = 1; h < G; ++h)
        for (int e = 0; e < h; ++e)
            if (firstOf[h] && firstOf[e] && m_names[h].CompareNoCase(m_names[e]) == 0 && !(m_names[h] == m_names[e])) {
                const bool hLater = firstOf[h] > firstOf[e];
                m_notes.push_back({CDXFBarFault::GradeCaseOnly, hLater ? firstOf[h] : firstOf[e],
                                   hLater ? firstOf[e] : firstOf[h]});
            }
    // The rows' own marks stand in the NR column when every row has one and no two are alike; the first row
    // that breaks this is noted, with the row whose mark it repeats.
    if (n > 0 && !rows[0].m_mark.IsEmpty()) {
        std::map<std::string, int> firstOfMark;
        m_ownMarks = true;
        for (int i = 0; i < n && m_ownMarks; ++i) {
            const CString& mark = rows[static_cast<size_t>(i)].m_mark;
            const auto taken = firstOfMark.emplace(std::string(mark.GetString()), i + 1);
            if (mark.IsEmpty() || !taken.second) {
                m_ownMarks = false;
                m_notes.push_back({CDXFBarFault::DuplicateMark, i + 1, mark.IsEmpty() ? 0 : taken.first->second});
            }
        }
    }
    std::stable_sort(m_notes.begin(), m_notes.end(),
                     [](const CDXFBarNote& x, const CDXFBarNote& y) { return x.row < y.row; });

    for (int g = 1; g <= G; ++g) {
        std::vector<double>& diameters = m_diameters[g - 1];
        if (static_cast<int>(diameters.size()) > m_width[g - 1])
            diameters.resize(static_cast<size_t>(m_width[g - 1]));
        m_order[g - 1] = DrawingOrderOf(diameters);
        m_metres[g - 1].assign(diameters.size(), 0.0);
        m_unitMass[g - 1].resize(diameters.size());
        for (size_t j = 0; j < diameters.size(); ++j)
            m_unitMass[g - 1][j] = UnitMassFor(diameters[j]);
    }

    // Metres per column (with three grades a row of none of them is left out), then the mass per grade,
    // summed in the order the columns are drawn.
    for (int i = 1; i <= n; ++i) {
        const CDXFReinforcingSteelRow& row = Row(i);
        int g = GroupOf(i), j = ColumnOf(i);
        if (j == 0 || (G == 3 && g == 3 && !(row.m_grade == m_names[2])))
            continue;
        m_metres[g - 1][static_cast<size_t>(j - 1)] += RowMetres(i);
    }
    // With the two-decimal masses a grade's mass is what its printed column masses add up to.
    for (int g = 1; g <= G; ++g)
        for (int j : m_order[g - 1])
            m_gradeMass[g - 1] +=
                options.twoDecimalUnitMasses ? std::atof(MassText(Mass(g, j)).GetString()) : Mass(g, j);

    // Mixed steels split the diameter column: smooth on the left, ribbed on the right.
    bool anySmooth = false, anyRibbed = false;
    for (int g = 1; g <= G; ++g) {
        anySmooth = anySmooth || m_smooth[g - 1];
        anyRibbed = anyRibbed || !m_smooth[g - 1];
    }
    for (int g = 1; g <= G; ++g)
        m_position[g - 1] = !(anySmooth && anyRibbed) ? kCentre : m_smooth[g - 1] ? kLeft : kRight;
}

int CDXFReinforcementPlan::AllColumns() const
{
    int columns = 0;
    for (int g = 1; g <= m_grades; ++g)
        columns += m_width[g - 1];
    return columns;
}

CString CDXFReinforcementPlan::Title() const
{
    CString title = "WYKAZ STALI ZBROJENIOWEJ";
    if (!m_options.element.IsEmpty())
        title += " \x96 " + m_options.element;
    return title;
}

CString CDXFReinforcementPlan::MarkText(int i) const
{
    return m_ownMarks ? Row(i).m_mark : DXFFormatC("%d", i);
}

bool CDXFReinforcementPlan::Split() const
{
    return m_position[0] != kCentre;
}

double CDXFReinforcementPlan::TotalMass() const
{
    double mass = 0;
    for (int g = 1; g <= m_grades; ++g)
        mass += m_perElement ? ElementsMass(g) : GradeMass(g);
    return mass;
}

double CDXFReinforcementPlan::SteelMass(bool smooth) const
{
    double mass = 0;
    for (int g = 1; g <= m_grades; ++g)
        if (m_smooth[g - 1] == smooth)
            mass += m_gradeMass[g - 1];
    return mass;
}

CString CDXFReinforcementPlan::LengthText(double length)
{
    return DXFFormatC("%.0f", length);
}

CString CDXFReinforcementPlan::MetresText(double metres)
{
    return DXFFormatC("%.2f", metres);
}

CString CDXFReinforcementPlan::MassText(double mass)
{
    return DXFFormatC("%.2f", mass);
}

CString CDXFReinforcementPlan::UnitMassTextOf(int g, int j) const
{
    return m_options.twoDecimalUnitMasses ? DXFFormatC("%.2f", UnitMassOf(g, j)) : UnitMassText(UnitMassOf(g, j));
}

CString CDXFReinforcementPlan::UnitMassText(double unitMass)
{
    return DXFFormatC("%.3f", unitMass);
}
