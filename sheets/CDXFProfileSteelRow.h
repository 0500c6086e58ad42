// CDXFProfileSteelRow: one item of the steel-profile schedule, as the host entered it.
#pragma once

#include "DXFString.h"

class CDXFProfileSteelRow
{
public:
    CDXFProfileSteelRow(int count, const CString& profile, double length, double unitWeight,
                        const CString& material, const CString& remarks)
        : m_count(count), m_profile(profile), m_length(length), m_unitWeight(unitWeight), m_material(material),
          m_remarks(remarks)
    {
    }

    int m_count;           // number of pieces
    CString m_profile;     // profile designation
    double m_length;       // length of one piece, mm
    double m_unitWeight;   // weight per running metre, kg/m
    CString m_material;    // steel grade
    CString m_remarks;
};
