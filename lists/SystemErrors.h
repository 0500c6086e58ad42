// What the system said when a file could not be read or written, in each language.
#pragma once

#include "Message.h"

namespace dxfsheet {

/// The common errno values in words of our own, the same on every system, in English and Polish; the
/// system's own text (strerror) in both for any other.
Argument SystemError(int error);

}  // namespace dxfsheet
