// The ascending sort of the schedules' diameters.
#pragma once

#include <algorithm>
#include <cmath>

/// Sorts values ascending in the order a bubble sort leaves, in n log n: stable, and a NaN, which
/// compares false with everything, stays where it is with no value passing it, so each stretch between
/// NaNs is sorted on its own.
inline void DXFSheetSort(double* values, int count)
{
    double* end = values + (count > 0 ? count : 0);
    for (double* first = values; first < end;) {
        double* last = std::find_if(first, end, [](double v) { return std::isnan(v); });
        std::stable_sort(first, last);
        first = last < end ? last + 1 : end;
    }
}
