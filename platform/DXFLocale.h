/// @file
/// The language of the user's locale, for the programs that speak Polish or English.
#pragma once

namespace dxf {

/// True when LC_ALL, LC_MESSAGES or LANG (the first of them that is set) starts with "pl", or, with none
/// of them set on Windows, when the user interface is Polish.
bool LocaleIsPolish();

}  // namespace dxf
