// The file message of a failed open or write, chosen by its cause; the texts are the table's
// (platform/DXFMessageTable.cpp).
#pragma once

#include "DXFMessage.h"

namespace dxf {

/// Returns the file message (1 to 7) for a CFileException cause.
DXFMessageId FileMessageForCause(int cause);

}  // namespace dxf
