// The mass of a reinforcing bar per metre by its diameter, and the smooth steel grades.
#include "CDXFSchedulePlan.h"
#include "CDXFUtils.h"

#include <cmath>

namespace {

// diameter: mm; mass: kg per metre of bar as the schedule takes it; table3, table2: what the printed
// tables engineers use give (the mass of a round bar of steel of 7850 kg/m3, to three and two decimals),
// with a second two-decimal value where tables round the three-decimal one (0.395 to 0.40), 0 for none.
struct UnitMassEntry
{
    double diameter;
    double mass;
    double table3, table2, table2Rounded;
};

const UnitMassEntry kUnitMasses[] = {
    {3, 0.055, 0.055, 0.06, 0},        {3.5, 0.075, 0.076, 0.08, 0},      {4, 0.098, 0.099, 0.10, 0},
    {4.5, 0.126, 0.125, 0.12, 0.13},   {5, 0.154, 0.154, 0.15, 0},        {5.5, 0.187, 0.187, 0.19, 0},
    {6, 0.222, 0.222, 0.22, 0},        {7, 0.302, 0.302, 0.30, 0},        {8, 0.395, 0.395, 0.39, 0.40},
    {10, 0.617, 0.617, 0.62, 0},       {12, 0.888, 0.888, 0.89, 0},       {14, 1.208, 1.208, 1.21, 0},
    {15, 1.387, 1.387, 1.39, 0},       {16, 1.578, 1.578, 1.58, 0},       {18, 1.998, 1.998, 2.00, 0},
    {20, 2.466, 2.466, 2.47, 0},       {22, 2.984, 2.984, 2.98, 0},       {24, 3.551, 3.551, 3.55, 0},
    {25, 3.853, 3.853, 3.85, 0},       {26, 4.168, 4.168, 4.17, 0},       {28, 4.834, 4.834, 4.83, 0},
    {30, 5.549, 5.549, 5.55, 0},       {32, 6.313, 6.313, 6.31, 0},       {35, 7.55, 7.553, 7.55, 0},
    {36, 7.99, 7.990, 7.99, 0},        {40, 9.87, 9.865, 9.86, 9.87},     {45, 12.5, 12.485, 12.48, 12.49},
    {50, 15.4, 15.413, 15.41, 0},
};

// A diameter entered as 12.0004 is still the 12 mm bar.
constexpr double kDiameterTolerance = 0.001;

const UnitMassEntry* Find(double diameter)
{
    for (const UnitMassEntry& entry : kUnitMasses)
        if (std::fabs(diameter - entry.diameter) < kDiameterTolerance)
            return &entry;
    return nullptr;
}

// Smooth (plain round) reinforcing steels; every other grade is ribbed.
const char* const kSmoothGrades[] = {"St0S", "St3S", "St3SX", "St3SY"};

}  // namespace

double CDXFReinforcementPlan::UnitMass(double diameter)
{
    const UnitMassEntry* entry = Find(diameter);
    return entry ? entry->mass : 0;
}

double CDXFReinforcementPlan::TwoDecimalUnitMass(double diameter)
{
    const UnitMassEntry* entry = Find(diameter);
    return !entry ? 0 : entry->table2Rounded > 0 ? entry->table2Rounded : entry->table2;
}

std::vector<double> CDXFReinforcementPlan::TableUnitMasses(double diameter)
{
    const UnitMassEntry* entry = Find(diameter);
    if (!entry)
        return {};
    std::vector<double> masses = {entry->table3, entry->table2};
    if (entry->table2Rounded > 0)
        masses.push_back(entry->table2Rounded);
    return masses;
}

const std::vector<double>& CDXFReinforcementPlan::Diameters()
{
    static const std::vector<double> diameters = [] {
        std::vector<double> all;
        for (const UnitMassEntry& entry : kUnitMasses)
            all.push_back(entry.diameter);
        return all;
    }();
    return diameters;
}

bool CDXFReinforcementPlan::Smooth(const CString& grade)
{
    for (const char* smooth : kSmoothGrades)
        if (grade.CompareNoCase(smooth) == 0)
            return true;
    return false;
}

const std::vector<CString>& CDXFReinforcementPlan::SmoothGrades()
{
    static const std::vector<CString> grades(std::begin(kSmoothGrades), std::end(kSmoothGrades));
    return grades;
}

double CDXFUtils::MasaJednostkowa(double diameter)
{
    return CDXFReinforcementPlan::UnitMass(diameter);
}

int CDXFUtils::StalGladka(CString grade)
{
    return CDXFReinforcementPlan::Smooth(grade) ? 1 : 0;
}
