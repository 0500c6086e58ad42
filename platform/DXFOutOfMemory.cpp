#include "platform/DXFOutOfMemory.h"

namespace dxf {

// "Błąd" keeps the spelling of the file messages.
const char* const kMessageOutOfMemory =
    "B\xB3""ad nr 15(Wektorys): Za ma\xB3""o pami\xEA""ci! Operacja nie zosta\xB3""a wykonana.";

}  // namespace dxf
