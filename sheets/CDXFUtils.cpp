// The sheet-tables object: its life and the texts of the title block.
#include "CDXFUtils.h"

#include "CDXFDrawing.h"
#include "DXFMessageBox.h"

#include <cmath>

// The drawing tells every CDXFUtils built on it when it goes, which then draws nothing.
CDXFUtils::CDXFUtils(CDXFDrawing* drawing) : m_drawing(drawing)
{
    if (m_drawing)
        m_drawing->Attach(this);
}

CDXFUtils::~CDXFUtils()
{
    if (m_drawing)
        m_drawing->Detach(this);
}

void CDXFUtils::WprowadzDaneDoTabeliGlownej(CString t1, CString t2, CString t3, CString t4, CString t5, CString t6,
                                            CString t7, CString t8, CString t9, CString t10, CString t11,
                                            CString t12, CString t13, CString t14, CString t15, CString t16,
                                            CString t17, CString t18)
{
    const CString texts[18] = {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16, t17, t18};
    for (int i = 0; i < 18; ++i)
        m_titleTexts[i] = texts[i];
}

void CDXFUtils::ReportNotFinite()
{
    // The drawing reports a number that is not finite once for all its calls; its point call, given the
    // value, draws nothing and says so. Sheet tables of no drawing say it once themselves.
    if (m_drawing) {
        m_drawing->Point(std::nan(""), 0);
    } else if (!m_nonFiniteShown) {
        m_nonFiniteShown = true;
        DXFShowMessage(DXFMessageOf(DXFMessageId::NonFinite));
    }
}
