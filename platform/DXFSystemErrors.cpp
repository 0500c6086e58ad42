/*
 * Looks up an errno value in a fixed table and gives its description in English and Polish, the
 * latter in UTF-8.
 */
#include "DXFSystemErrors.h"

#include <cerrno>

namespace dxf {

const SystemErrorWords* SystemErrorWordsOf(int error)
{
    struct Said
    {
        int error;
        SystemErrorWords words;
    };
    // Some plain letters are written as escapes, such as \x64 for d, because a hex escape takes in
    // every hex digit that follows: \x85 followed by d would be read as one number.
    static const Said kSaid[] = {
        {ENOENT, {"No such file or directory", "nie ma takiego pliku ani katalogu"}},
        {EACCES, {"Permission denied", "brak uprawnie\xC5\x84"}},
        {EISDIR, {"Is a directory", "to jest katalog"}},
        {ENOSPC, {"No space left on device", "brak miejsca na dysku"}},
        {EROFS, {"Read-only file system", "system plik\xC3\xB3w tylko do odczytu"}},
        {EMFILE, {"Too many open files", "za du\xC5\xBCo otwartych plik\xC3\xB3w"}},
        {EIO, {"Input/output error", "b\xC5\x82\xC4\x85\x64 wej\xC5\x9B\x63ia-wyj\xC5\x9B\x63ia"}},
        {ENAMETOOLONG, {"File name too long", "za d\xC5\x82uga nazwa pliku"}},
        {ELOOP, {"Too many levels of symbolic links", "za du\xC5\xBCo poziom\xC3\xB3w dowi\xC4\x85za\xC5\x84 symbolicznych"}},
        {ENOTDIR, {"Not a directory", "to nie jest katalog"}},
        {EEXIST, {"File exists", "plik ju\xC5\xBC istnieje"}},
        {EBUSY, {"Device or resource busy", "urz\xC4\x85\x64zenie lub zas\xC3\xB3\x62 jest zaj\xC4\x99ty"}},
        {ENOMEM, {"Cannot allocate memory", "brak pami\xC4\x99\x63i"}},
        {EFBIG, {"File too large", "plik jest za du\xC5\xBCy"}},
    };
    // The result points into the static table, so it stays valid for the whole run and must not be
    // freed.
    for (const Said& s : kSaid)
        if (s.error == error)
            return &s.words;
    return nullptr;
}

}  // namespace dxf
