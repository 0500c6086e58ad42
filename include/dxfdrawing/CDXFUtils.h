// CDXFUtils: the sheet tables of Polish structural drawings, drawn through a drawing's own operations.
#pragma once

#include "DXFExport.h"

#include "CDXFDoublePoint.h"
#include "CDXFSchedulePlan.h"
#include "DXFArray.h"
#include "DXFMap.h"
#include "DXFString.h"

class CDXFDrawing;

/// The title block, the steel-profile schedule and the reinforcing-steel schedule of one drawing.
///
/// Each table is drawn with its top-left corner at (x, y) and every length and text height multiplied
/// by the scale s; each returns its width and height multiplied by s once more (the size itself at s = 1).
/// The tables leave the current colour at 256 (by layer) and keep the caller's text style.
/// Once its drawing is destroyed, a CDXFUtils draws nothing, as one built on no drawing.
class DXFDRAWING_API CDXFUtils
{
public:
    /// Creates the sheet tables of a drawing, with no texts and no rows; when the drawing is destroyed first,
    /// later calls do nothing.
    /// \param drawing the drawing the tables are drawn into (not owned); nullptr draws nothing
    explicit CDXFUtils(CDXFDrawing* drawing);
    /// Deletes every row of both schedules.
    virtual ~CDXFUtils();
    CDXFUtils(const CDXFUtils&) = delete;
    CDXFUtils& operator=(const CDXFUtils&) = delete;

    // --- Title block -------------------------------------------------------------------------------
    static constexpr double kTitleBlockWidth = 11.2;   ///< the title block's width at s = 1
    static constexpr double kTitleBlockHeight = 5.28;  ///< the title block's height at s = 1
    /// Draws the title block (kTitleBlockWidth by kTitleBlockHeight at s = 1) with the stored texts.
    /// \param x, y the top-left corner
    /// \param s the scale of every length and text height
    /// \return the width and height of the table, multiplied by s once more
    CDXFDoublePoint RysujTabeleGlowna(double x, double y, double s);
    /// Replaces the eighteen texts of the title block.
    /// \param t1, t2 the design unit, two lines
    /// \param t3 the subject
    /// \param t4 the object
    /// \param t5 the address
    /// \param t6 the drawing title
    /// \param t7, t8, t9 the designer's title, first name and surname
    /// \param t10, t11, t12 the checker's title, first name and surname
    /// \param t13 the order number
    /// \param t14 the phase
    /// \param t15 the date
    /// \param t16 the issue
    /// \param t17 the drawing number
    /// \param t18 the scale
    void WprowadzDaneDoTabeliGlownej(dxf::CString t1, dxf::CString t2, dxf::CString t3, dxf::CString t4,
                                     dxf::CString t5, dxf::CString t6, dxf::CString t7, dxf::CString t8,
                                     dxf::CString t9, dxf::CString t10, dxf::CString t11, dxf::CString t12,
                                     dxf::CString t13, dxf::CString t14, dxf::CString t15, dxf::CString t16,
                                     dxf::CString t17, dxf::CString t18);

    // --- Steel-profile schedule --------------------------------------------------------------------
    /// Adds a row to the steel-profile schedule. A row whose numbers, or the totals they enter, would not be
    /// finite is not added (message 8).
    /// \param count the number of pieces
    /// \param profile the profile, such as "IPE 160"
    /// \param length the length of a piece in mm
    /// \param unitWeight the weight in kg/m
    /// \param material the material, such as "S235JR"
    /// \param remarks the remarks column
    void DodajWierszDoTabeliStaliProfilowej(int count, dxf::CString profile, double length, double unitWeight,
                                            dxf::CString material, dxf::CString remarks);
    /// Removes every row of the steel-profile schedule.
    void UsunWierszeZTabeliStaliProfilowej();
    /// Draws the steel-profile schedule with its totals and the steel-structure class under it.
    /// \param x, y the top-left corner
    /// \param structureClass the steel-structure class written under the table
    /// \param s the scale of every length and text height
    /// \return the width and height of the table, multiplied by s once more
    CDXFDoublePoint RysujWykazStaliProfilowej(double x, double y, dxf::CString structureClass, double s);
    /// Sets the number the steel-profile schedule's title ends with ("WYKAZ STALI PROFILOWEJ NR 3");
    /// empty, as it is at first, leaves the title as it stands.
    /// \param number the schedule's number
    void WprowadzNumerWykazuStaliProfilowej(dxf::CString number);
    /// Returns what the steel-profile schedule would print now, with its title's number.
    /// \return the plan, valid while the rows stay as they are
    CDXFProfilePlan PlanWykazuStaliProfilowej() const;

    // --- Reinforcing-steel schedule ----------------------------------------------------------------
    /// Adds a bar row to the reinforcing-steel schedule. A schedule holds three grades; a row of a further
    /// grade is dropped and reported when the schedule is drawn. A row whose numbers, or the totals they
    /// enter, would not be finite is not added (message 8).
    /// \param diameter the bar diameter in mm
    /// \param length the length of a bar in cm
    /// \param count the number of bars
    /// \param grade the steel grade, such as "RB500W"
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade);
    /// Adds a bar row with its own mark; when every row has a mark and no two are alike, the schedule's NR
    /// column prints them in the order of the rows, else it numbers the rows 1, 2, 3 ...
    /// \param diameter the bar diameter in mm
    /// \param length the length of a bar in cm
    /// \param count the number of bars
    /// \param grade the steel grade, such as "RB500W"
    /// \param mark the bar's mark on the drawing, such as "12" or "12a"
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade,
                                              dxf::CString mark);
    /// Removes every bar row and forgets the grades.
    void UsunWierszeZTabeliStaliZbrojeniowej();
    /// Draws the reinforcing-steel schedule with the concrete class under it. A grade has four diameter
    /// columns (three when the schedule has three grades); bars of further diameters are listed, left out
    /// of the totals and reported through AfxMessageBox, unless the options ask for wide groups.
    /// \param x, y the top-left corner
    /// \param concrete the concrete class written under the table
    /// \param s the scale of every length and text height
    /// \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
    /// \param b the number of identical elements
    /// \return the width and height of the table, multiplied by s once more
    CDXFDoublePoint RysujWykazStaliZbrojeniowej(double x, double y, dxf::CString concrete, double s, int a, int b);
    /// Sets what the reinforcing-steel schedule is drawn with beyond its standard layout, for every later
    /// drawing and plan; the defaults, as at first, draw the standard layout.
    /// \param options the options
    void WprowadzOpcjeWykazuStaliZbrojeniowej(const CDXFReinforcementOptions& options) { m_barOptions = options; }
    /// Returns what the reinforcing-steel schedule would print if it were drawn now, with its options; valid
    /// while the rows stay as they are.
    /// \param a non-zero adds a row of the masses for b identical elements (not when b is 1)
    /// \param b the number of identical elements
    /// \return the plan
    CDXFReinforcementPlan PlanWykazuStaliZbrojeniowej(int a, int b) const;
    /// Returns the bar rows and their grades.
    /// \return the rows as the schedule keeps them
    const CDXFReinforcementRows& WierszeStaliZbrojeniowej() const { return m_bars; }

protected:
    /// Returns the mass of a bar per metre.
    /// \param diameter the bar diameter in mm
    /// \return the mass in kg/m, 0 for a diameter not in the table
    double MasaJednostkowa(double diameter);
    /// Tells a smooth steel grade from a ribbed one (letter case ignored).
    /// \param grade the steel grade
    /// \return 1 for a smooth grade, else 0
    int StalGladka(dxf::CString grade);
    /// Sorts values ascending in place; equal values keep their order.
    /// \param values the values
    /// \param count how many there are
    void BubbleSort(double* values, int count);

private:
    /// Shows message 8 (once per drawing) for a row that was not added.
    void ReportNotFinite();

    dxf::CString m_titleTexts[18];
    friend class CDXFDrawing;

    CDXFProfileRows m_profiles;
    dxf::CString m_profileNumber;
    CDXFReinforcementRows m_bars;
    CDXFReinforcementOptions m_barOptions;
    CDXFDrawing* m_drawing;
    bool m_nonFiniteShown = false;
    CDXFUtils* m_nextAttached = nullptr;  // the next CDXFUtils of the same drawing
    CDXFUtils* m_previousAttached = nullptr;
};
