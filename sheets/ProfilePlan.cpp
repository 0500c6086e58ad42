// What a drawing of the steel-profile schedule computes: each row's running metres and weight, the
// totals with the weld allowance, the list of materials and the title.
#include "CDXFSchedulePlan.h"

#include "DXFMap.h"
#include "platform/DXFFormat.h"

#include <cmath>
#include <string>

namespace {

// Every total the schedule prints is at most the sum of the weights' magnitudes times this.
constexpr double kTotalBound = 2 * CDXFProfilePlan::kWithAllowance;

}  // namespace

CDXFRowFate CDXFProfileRows::Add(const CDXFProfileSteelRow& row)
{
    // The row's own products as the schedule computes them; its weight enters the total and the allowance.
    const double metres = CDXFProfilePlan::MetresOf(row);
    const double weight = CDXFProfilePlan::WeightOf(row);
    const double sum = m_weightSum + std::fabs(weight);
    if (!std::isfinite(row.m_length) || !std::isfinite(row.m_unitWeight) || !std::isfinite(metres) ||
        !std::isfinite(weight) || !std::isfinite(sum * kTotalBound))
        return CDXFRowFate::NotFinite;
    m_rows.push_back(row);
    m_weightSum = sum;
    return CDXFRowFate::Added;
}

void CDXFProfileRows::Clear()
{
    m_rows.clear();
    m_weightSum = 0;
}

CDXFProfilePlan::CDXFProfilePlan(const CDXFProfileRows& rows, const CString& number) : m_rows(&rows.Rows())
{
    // Each material once, in the order of the map's keys.
    CMapStringToString materials(10);
    for (int i = 1; i <= Rows(); ++i) {
        m_total += RowWeight(i);
        CString seen;
        if (!materials.Lookup(Row(i).m_material, seen))
            materials.SetAt(Row(i).m_material, "1");
    }
    // Joined in one buffer, so that many materials cost no more than their bytes.
    std::string joined;
    POSITION position = materials.GetStartPosition();
    while (position) {
        CString material, seen;
        materials.GetNextAssoc(position, material, seen);
        joined.append(material.GetString(), static_cast<size_t>(material.GetLength()));
        joined += ", ";
    }
    m_materials = CString(joined.data(), static_cast<int>(joined.size()));
    m_materials.TrimRight(", ");
    // The number is written in by hand unless it is given.
    m_title = "WYKAZ STALI PROFILOWEJ NR";
    if (!number.IsEmpty())
        m_title += " " + number;
}

CString CDXFProfilePlan::NumberText(double value)
{
    return DXFFormatC("%.2f", value);
}
