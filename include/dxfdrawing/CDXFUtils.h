// CDXFUtils: the sheet tables of Polish structural drawings, drawn through a drawing's own operations.
#pragma once

#include "DXFExport.h"

#include "CDXFDoublePoint.h"
#include "DXFArray.h"
#include "DXFMap.h"
#include "DXFString.h"

#include <initializer_list>
#include <vector>

class CDXFDrawing;
class CDXFProfileSteelRow;
class CDXFReinforcingSteelRow;

/// The title block, the steel-profile schedule and the reinforcing-steel schedule of one drawing.
///
/// Each table is drawn with its top-left corner at (x, y) and every length and text height multiplied
/// by the scale s; each returns its width and height multiplied by s once more (the size itself at s = 1).
/// The tables leave the current colour at 256 (by layer) and keep the caller's text style.
/// Once its drawing is destroyed, a CDXFUtils draws nothing, as one built on no drawing.
class DXFDRAWING_API CDXFUtils
{
public:
    /// Creates the sheet tables of a drawing (not owned, may be nullptr), with no texts and no rows.
    explicit CDXFUtils(CDXFDrawing* drawing);
    /// Deletes every row of both schedules.
    virtual ~CDXFUtils();
    CDXFUtils(const CDXFUtils&) = delete;
    CDXFUtils& operator=(const CDXFUtils&) = delete;

    // --- Title block -------------------------------------------------------------------------------
    /// Draws the title block (11.2 by 5.28 at s = 1) with the stored texts.
    CDXFDoublePoint RysujTabeleGlowna(double x, double y, double s);
    /// Replaces the eighteen texts of the title block: design unit (two lines), subject, object, address,
    /// drawing title, designer's title, first name and surname, the checker's three, order number, phase,
    /// date, issue, drawing number and scale.
    void WprowadzDaneDoTabeliGlownej(dxf::CString t1, dxf::CString t2, dxf::CString t3, dxf::CString t4,
                                     dxf::CString t5, dxf::CString t6, dxf::CString t7, dxf::CString t8,
                                     dxf::CString t9, dxf::CString t10, dxf::CString t11, dxf::CString t12,
                                     dxf::CString t13, dxf::CString t14, dxf::CString t15, dxf::CString t16,
                                     dxf::CString t17, dxf::CString t18);

    // --- Steel-profile schedule --------------------------------------------------------------------
    /// Adds a row: number of pieces, profile, length of a piece (mm), weight (kg/m), material, remarks. A row
    /// whose numbers, or the totals they enter, would not be finite is not added (message 8).
    void DodajWierszDoTabeliStaliProfilowej(int count, dxf::CString profile, double length, double unitWeight,
                                            dxf::CString material, dxf::CString remarks);
    /// Removes every row of the steel-profile schedule.
    void UsunWierszeZTabeliStaliProfilowej();
    /// Draws the steel-profile schedule with its totals and the steel-structure class under it.
    CDXFDoublePoint RysujWykazStaliProfilowej(double x, double y, dxf::CString structureClass, double s);

    // --- Reinforcing-steel schedule ----------------------------------------------------------------
    /// Adds a bar row: diameter (mm), length of a bar (cm), number of bars, steel grade. A schedule holds
    /// three grades; a row of a further grade is dropped and reported when the schedule is drawn. A row whose
    /// numbers, or the totals they enter, would not be finite is not added (message 8).
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, dxf::CString grade);
    /// Removes every bar row and forgets the grades.
    void UsunWierszeZTabeliStaliZbrojeniowej();
    /// Draws the reinforcing-steel schedule with the concrete class under it; a non-zero a adds the
    /// masses for b identical elements (not when b is 1). A grade has four diameter columns (three when
    /// the schedule has three grades); bars of further diameters are listed, left out of the totals and
    /// reported through AfxMessageBox.
    CDXFDoublePoint RysujWykazStaliZbrojeniowej(double x, double y, dxf::CString concrete, double s, int a, int b);

protected:
    /// Returns the mass of a bar in kg per metre by its diameter in mm, 0 for a diameter not in the table.
    double MasaJednostkowa(double diameter);
    /// Returns 1 when the grade is a smooth steel (letter case ignored), else 0.
    int StalGladka(dxf::CString grade);
    /// Sorts count values ascending in place; equal values keep their order.
    void BubbleSort(double* values, int count);

private:
    /// Enters a grade into the bookkeeping unless it is there; returns false when it would be a fourth.
    bool TakeGrade(const dxf::CString& grade);
    /// Puts smooth grades before ribbed ones in the grade names.
    void SmoothGradesFirst();
    /// Returns true when a row's numbers, and the running sum of magnitudes it adds to, are finite; else
    /// shows message 8 (once per drawing) and the row is not to be added.
    bool FiniteRow(std::initializer_list<double> values, double& sum, double addend, double sumFactor);

    dxf::CString m_titleTexts[18];
    friend class CDXFDrawing;

    std::vector<CDXFProfileSteelRow> m_profileRows;
    std::vector<CDXFReinforcingSteelRow> m_reinforcementRows;
    int m_gradeCount = 1;
    dxf::CMapStringToString m_grades{10};
    CDXFDrawing* m_drawing;
    dxf::CString m_gradeNames[3];
    int m_droppedRows = 0;  // rows of a fourth grade since the rows were last removed
    double m_profileWeightSum = 0;  // magnitudes of the profile rows' weights, kg
    double m_barMetreSum = 0;       // magnitudes of the bar rows' total lengths, m
    bool m_nonFiniteShown = false;
    CDXFUtils* m_nextAttached = nullptr;  // the next CDXFUtils of the same drawing
    CDXFUtils* m_previousAttached = nullptr;
};
