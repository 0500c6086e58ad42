// An engineer's own figures (totals, masses, lengths) checked against what the schedule computes or prints.
#pragma once

#include "CellValues.h"

#include <string>
#include <vector>

namespace dxfsheet {
namespace reading {

std::string Millimetres(double d);
// An engineer's figure agrees when, at the precision it is written with (never finer than the schedule
// prints), it is one of the values it may fairly be: what the schedule computes or prints, or what the
// unit masses of the printed tables give.
bool Agrees(const Cell& cell, double given, const std::vector<double>& fair, int printed);
// The schedule's printed figures are read back as numbers.
double Printed(const CString& text);

}  // namespace reading
}  // namespace dxfsheet
