// CDXFReinforcingSteelRow: one bar row of the reinforcing-steel schedule, as the host entered it.
#pragma once

#include "DXFString.h"

class CDXFReinforcingSteelRow
{
public:
    CDXFReinforcingSteelRow(double diameter, double length, int count, const CString& grade)
        : m_diameter(diameter), m_length(length), m_count(count), m_grade(grade)
    {
    }

    double m_diameter;  // mm
    double m_length;    // length of one bar, cm
    int m_count;        // number of bars
    CString m_grade;    // steel grade, compared byte for byte
};
