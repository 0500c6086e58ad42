#include "interface/CDXFUtils.h"

// Placeholder until the sheet tables land.
CDXFUtils::CDXFUtils(CDXFDrawing* drawing) : m_drawing(drawing) {}
CDXFUtils::~CDXFUtils() {}
CDXFDoublePoint CDXFUtils::RysujTabeleGlowna(double, double, double) { return CDXFDoublePoint(); }
void CDXFUtils::WprowadzDaneDoTabeliGlownej(CString, CString, CString, CString, CString, CString, CString, CString,
                                            CString, CString, CString, CString, CString, CString, CString, CString,
                                            CString, CString) {}
void CDXFUtils::DodajWierszDoTabeliStaliProfilowej(int, CString, double, double, CString, CString) {}
void CDXFUtils::UsunWierszeZTabeliStaliProfilowej() {}
CDXFDoublePoint CDXFUtils::RysujWykazStaliProfilowej(double, double, CString, double) { return CDXFDoublePoint(); }
void CDXFUtils::DodajWierszDoTabeliStaliZbrojeniowej(double, double, int, CString) {}
void CDXFUtils::UsunWierszeZTabeliStaliZbrojeniowej() {}
CDXFDoublePoint CDXFUtils::RysujWykazStaliZbrojeniowej(double, double, CString, double, int, int) { return CDXFDoublePoint(); }
