#include "CDXFDrawing.h"

// Placeholder until the entity kinds land.
void CDXFDrawing::Line(double, double, double, double) {}
void CDXFDrawing::Point(double, double) {}
void CDXFDrawing::Solid(double, double, double, double, double, double, double, double) {}
void CDXFDrawing::Circle(double, double, double) {}
void CDXFDrawing::Arc(double, double, double, double, double, double) {}
void CDXFDrawing::Ellipse(double, double, double, double) {}
void CDXFDrawing::Polyline(CArray<double, double>&, long) {}
void CDXFDrawing::Polygon(CArray<double, double>&) {}
void CDXFDrawing::Rectangle(double, double, double, double) {}
void CDXFDrawing::Text(double, double, CString, long, long, double) {}
void CDXFDrawing::Text(double, double, double, CString, long, long, double) {}
void CDXFDrawing::BeginBlock(CString) {}
void CDXFDrawing::EndBlock() {}
void CDXFDrawing::InsertBlock(CString, double, double) {}
