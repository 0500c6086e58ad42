// CDXFSolid: a filled area of four corners kept in the order given, written as a SOLID record.
#pragma once

#include "entities/CDXFEntity.h"

class CDXFSolid : public CDXFEntity
{
public:
    CDXFSolid(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
        : m_corner{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}
    {
    }

    CDXFBox GetBox() const override;
    void Write(CDXFWriter& w) override;

private:
    struct Corner
    {
        double x, y;
    };
    Corner m_corner[4];
};
