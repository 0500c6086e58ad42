/*
 * Looks an errno value up in the platform's word table first; strerror's text serves only values
 * absent there.
 */
#include "SystemErrors.h"

#include "platform/DXFSystemErrors.h"

#include <cstring>

namespace dxfsheet {

Argument SystemError(int error)
{
    if (const dxf::SystemErrorWords* words = dxf::SystemErrorWordsOf(error))
        return Argument(words->english, words->polish);
    const std::string system = std::strerror(error);
    return Argument(system, system);
}

}  // namespace dxfsheet
