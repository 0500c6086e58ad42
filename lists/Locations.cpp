/*
 * Writes column numbers as letters, with no zero digit: 28 gives AB, 0 nothing.
 */
#include "Locations.h"

namespace dxfsheet {

std::string ColumnLetters(int column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

}  // namespace dxfsheet
