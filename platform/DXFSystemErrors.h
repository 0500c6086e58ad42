// The common errno values in words of our own, the same on every system, in English and Polish: the
// programs (the renderer, dxfsheet) say a file's failure in either language from this one table.
#pragma once

namespace dxf {

struct SystemErrorWords
{
    const char* english;
    const char* polish;
};

/// The words for error, or nullptr for a value the table does not hold (the caller says strerror's).
const SystemErrorWords* SystemErrorWordsOf(int error);

}  // namespace dxf
