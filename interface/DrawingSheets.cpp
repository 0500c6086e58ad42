/*
 * Lets the sheet-table calls be made on a drawing whose m_utils is null, as it is after Release.
 * Calls that add, remove or set something then do nothing, and those that draw give a default
 * CDXFDoublePoint. The getters answer from the two constant row sets below. No member here opens a
 * Transaction of its own.
 */
#include "CDXFDrawing.h"

#include "CDXFUtils.h"

// The sheet-table members pass their arguments unchanged to the drawing's CDXFUtils.
namespace {
// What the getters give of a drawing without tables (one that could not be made): no rows.
const CDXFProfileRows kNoProfiles;
// Must outlive every call: WierszeStaliZbrojeniowej hands out a reference to it, which a local
// object would leave dangling.
const CDXFReinforcementRows kNoBars;
}  // namespace

CDXFDoublePoint CDXFDrawing::RysujTabeleGlowna(double x, double y, double s)
{
    return m_utils ? m_utils->RysujTabeleGlowna(x, y, s) : CDXFDoublePoint();
}

void CDXFDrawing::WprowadzDaneDoTabeliGlownej(CString t1, CString t2, CString t3, CString t4, CString t5, CString t6,
                                              CString t7, CString t8, CString t9, CString t10, CString t11,
                                              CString t12, CString t13, CString t14, CString t15, CString t16,
                                              CString t17, CString t18)
{
    if (m_utils)
        m_utils->WprowadzDaneDoTabeliGlownej(t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16,
                                             t17, t18);
}

void CDXFDrawing::DodajWierszDoTabeliStaliProfilowej(int count, CString profile, double length, double unitWeight,
                                                     CString material, CString remarks)
{
    if (m_utils)
        m_utils->DodajWierszDoTabeliStaliProfilowej(count, profile, length, unitWeight, material, remarks);
}

void CDXFDrawing::UsunWierszeZTabeliStaliProfilowej()
{
    if (m_utils)
        m_utils->UsunWierszeZTabeliStaliProfilowej();
}

CDXFDoublePoint CDXFDrawing::RysujWykazStaliProfilowej(double x, double y, CString structureClass, double s)
{
    return m_utils ? m_utils->RysujWykazStaliProfilowej(x, y, structureClass, s) : CDXFDoublePoint();
}

void CDXFDrawing::WprowadzNumerWykazuStaliProfilowej(CString number)
{
    if (m_utils)
        m_utils->WprowadzNumerWykazuStaliProfilowej(number);
}

CDXFProfilePlan CDXFDrawing::PlanWykazuStaliProfilowej() const
{
    // Without m_utils the plan is still a real object, worked out from no rows, so callers need no
    // null check.
    return m_utils ? m_utils->PlanWykazuStaliProfilowej() : CDXFProfilePlan(kNoProfiles);
}

void CDXFDrawing::DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade)
{
    if (m_utils)
        m_utils->DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, grade);
}

// The two overloads are forwarded apart: a call without a mark reaches the CDXFUtils overload
// without one, and no default is filled in here.
void CDXFDrawing::DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade,
                                                       CString mark)
{
    if (m_utils)
        m_utils->DodajWierszDoTabeliStaliZbrojeniowej(diameter, length, count, grade, mark);
}

void CDXFDrawing::UsunWierszeZTabeliStaliZbrojeniowej()
{
    if (m_utils)
        m_utils->UsunWierszeZTabeliStaliZbrojeniowej();
}

CDXFDoublePoint CDXFDrawing::RysujWykazStaliZbrojeniowej(double x, double y, CString concrete, double s, int a, int b)
{
    return m_utils ? m_utils->RysujWykazStaliZbrojeniowej(x, y, concrete, s, a, b) : CDXFDoublePoint();
}

void CDXFDrawing::WprowadzOpcjeWykazuStaliZbrojeniowej(const CDXFReinforcementOptions& options)
{
    if (m_utils)
        m_utils->WprowadzOpcjeWykazuStaliZbrojeniowej(options);
}

CDXFReinforcementPlan CDXFDrawing::PlanWykazuStaliZbrojeniowej(int a, int b) const
{
    // The empty plan gets the same a and b as the real one would.
    return m_utils ? m_utils->PlanWykazuStaliZbrojeniowej(a, b) : CDXFReinforcementPlan(kNoBars, a, b);
}

const CDXFReinforcementRows& CDXFDrawing::WierszeStaliZbrojeniowej() const
{
    // Do not keep this reference past Release, which destroys m_utils together with what it holds.
    return m_utils ? m_utils->WierszeStaliZbrojeniowej() : kNoBars;
}
