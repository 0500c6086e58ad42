#include "CDXFDrawing.h"

// Placeholder until hatching lands.
void CDXFDrawing::HatchPolyline(CArray<double, double>&) {}
void CDXFDrawing::HatchAfterCircle(double, double, double) {}
void CDXFDrawing::HatchAfterEllipse(double, double, double, double) {}
void CDXFDrawing::HatchAfterPolygon(const CArray<double, double>&) {}
void CDXFDrawing::HatchAfterRectangle(double, double, double, double) {}
void CDXFDrawing::PlaceHatch(CDXFHatch*) {}
