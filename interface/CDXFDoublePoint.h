// CDXFDoublePoint: the size the sheet-table operations return.
#pragma once

struct CDXFDoublePoint
{
    double x = 0;
    double y = 0;
    CDXFDoublePoint() = default;
    CDXFDoublePoint(double px, double py) : x(px), y(py) {}
};
