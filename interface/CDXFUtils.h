// CDXFUtils: the sheet tables of Polish structural drawings, drawn through a drawing's own operations.
#pragma once

#include "CDXFDoublePoint.h"
#include "DXFString.h"

// Draws sheet tables through a drawing that it reaches by a plain pointer. The drawing's
// constructor creates this helper with itself as the argument, after its document and first line
// types exist, so each refers to the other.
class CDXFDrawing;

class CDXFUtils
{
public:
    /// Creates the sheet tables of a drawing (not owned).
    explicit CDXFUtils(CDXFDrawing* drawing);
    virtual ~CDXFUtils();
    // A copy would hold the same drawing pointer without being tied to that drawing's lifetime.
    CDXFUtils(const CDXFUtils&) = delete;
    CDXFUtils& operator=(const CDXFUtils&) = delete;

    CDXFDoublePoint RysujTabeleGlowna(double x, double y, double s);
    void WprowadzDaneDoTabeliGlownej(CString t1, CString t2, CString t3, CString t4, CString t5, CString t6,
                                     CString t7, CString t8, CString t9, CString t10, CString t11, CString t12,
                                     CString t13, CString t14, CString t15, CString t16, CString t17, CString t18);
    void DodajWierszDoTabeliStaliProfilowej(int count, CString profile, double length, double unitWeight,
                                            CString material, CString remarks);
    void UsunWierszeZTabeliStaliProfilowej();
    CDXFDoublePoint RysujWykazStaliProfilowej(double x, double y, CString structureClass, double s);
    void DodajWierszDoTabeliStaliZbrojeniowej(double diameter, double length, int count, CString grade);
    void UsunWierszeZTabeliStaliZbrojeniowej();
    CDXFDoublePoint RysujWykazStaliZbrojeniowej(double x, double y, CString concrete, double s, int a, int b);

private:
    // Must outlive this object. It arrives while the drawing is still being constructed: the
    // "Symbol" style, for one, is added only after the helper exists.
    CDXFDrawing* m_drawing;
};
