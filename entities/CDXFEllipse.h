// CDXFEllipse: a full or partial ellipse inscribed in an axis-parallel box, written as an ELLIPSE record
// with its major axis along the longer side of the box.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFEllipse : public CDXFEntity
{
public:
    /// Takes the box corners, (x1, y1) top-left and (x2, y2) bottom-right, and the angles in degrees.
    /// The box must give a drawable ellipse (dxf::Drawable).
    CDXFEllipse(double x1, double y1, double z1, double x2, double y2, double z2, double start, double end)
        : m_x1(x1), m_y1(y1), m_x2(x2), m_y2(y2), m_z(z2 + (z1 - z2) / 2), m_start(start), m_end(end)
    {
    }

    CDXFBox GetBox() const override;
    void Write(CDXFWriter& w) override;

private:
    // The corners are kept and centre, axis and ratio derived when written: the box stays exact.
    double m_x1, m_y1, m_x2, m_y2;
    double m_z;             // centre z
    double m_start, m_end;  // degrees
};
