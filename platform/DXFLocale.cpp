/*
 * Chooses between Polish and the other language from the environment first and, on Windows, from
 * the user interface language.
 */
#include "platform/DXFLocale.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace dxf {

bool LocaleIsPolish()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset; the first non-empty one decides alone, so LC_ALL=C
        // hides LANG=pl_PL.
        if (value && *value)
            return std::strncmp(value, "pl", 2) == 0;
    }
#if defined(_WIN32)
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_POLISH;
#else
    return false;
#endif
}

}  // namespace dxf
