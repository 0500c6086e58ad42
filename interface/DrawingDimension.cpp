#include "CDXFDrawing.h"

// Placeholder until dimension lines land.
void CDXFDrawing::DimensionLine(CString, double, double, double, double, long, double, double, double, double, long, int) {}
double CDXFDrawing::CalcRotAngle(double, double, double, double) { return 0; }
double CDXFDrawing::RX(double x, double) { return x; }
double CDXFDrawing::RY(double, double y) { return y; }
