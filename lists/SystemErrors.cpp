#include "SystemErrors.h"

#include <cerrno>
#include <cstring>

namespace dxfsheet {

Argument SystemError(int error)
{
    struct Said
    {
        int error;
        const char* english;
        const char* polish;
    };
    static const Said kSaid[] = {
        {ENOENT, "No such file or directory", "nie ma takiego pliku ani katalogu"},
        {EACCES, "Permission denied", "brak uprawnie\xC5\x84"},
        {EISDIR, "Is a directory", "to jest katalog"},
        {ENOSPC, "No space left on device", "brak miejsca na dysku"},
        {EROFS, "Read-only file system", "system plik\xC3\xB3w tylko do odczytu"},
        {EMFILE, "Too many open files", "za du\xC5\xBCo otwartych plik\xC3\xB3w"},
        {EIO, "Input/output error", "b\xC5\x82\xC4\x85\x64 wej\xC5\x9B\x63ia-wyj\xC5\x9B\x63ia"},
        {ENAMETOOLONG, "File name too long", "za d\xC5\x82uga nazwa pliku"},
        {ELOOP, "Too many levels of symbolic links", "za du\xC5\xBCo poziom\xC3\xB3w dowi\xC4\x85za\xC5\x84 symbolicznych"},
        {ENOTDIR, "Not a directory", "to nie jest katalog"},
        {EEXIST, "File exists", "plik ju\xC5\xBC istnieje"},
        {EBUSY, "Device or resource busy", "urz\xC4\x85\x64zenie lub zas\xC3\xB3\x62 jest zaj\xC4\x99ty"},
    };
    for (const Said& s : kSaid)
        if (s.error == error)
            return Argument(s.english, s.polish);
    const std::string system = std::strerror(error);
    return Argument(system, system);
}

}  // namespace dxfsheet
