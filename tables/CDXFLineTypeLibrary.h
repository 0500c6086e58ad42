// The built-in line types 0 to 31: names, descriptions and dash patterns, shared by the LTYPE table
// and by every entity that is stamped with a line type.
#pragma once

#include "DXFString.h"

/// A library line type at a scale: a positive element is a dash, a negative one a gap, 0.0 a dot.
class CDXFLineTypePattern
{
public:
    static constexpr int kMaxElements = 6;

    /// Looks the number up (nothing for a number outside 0 to 31) and multiplies every element by the scale.
    CDXFLineTypePattern(long number, double scale);
    /// A line type of another file: its first kMaxElements elements.
    CDXFLineTypePattern(const CString& name, const CString& description, const double* elements, int count);

    const CString& GetName() const { return m_name; }
    const CString& GetDescription() const { return m_description; }
    int GetCount() const { return m_count; }
    double GetElement(int index) const { return m_elements[index]; }

private:
    CString m_name;
    CString m_description;
    int m_count = 0;
    double m_elements[kMaxElements] = {};
};

/// Returns the library name of a line type number (0 to 31), or an empty string outside the library.
const CString& DXFLineTypeName(long number);
/// Returns the library description of a line type number, or an empty string outside the library.
const CString& DXFLineTypeDescription(long number);
