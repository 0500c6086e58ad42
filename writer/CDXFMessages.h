// Every message text the library shows, in code page 1250, by its own number.
#pragma once

#include "platform/DXFOutOfMemory.h"  // 14: kMessageOutOfMemory

namespace dxf {

// File messages 1 to 7, chosen by the cause of a failed open or write.
extern const char* const kFileMessages[7];

/// Returns the file message (1 to 7) for a CFileException cause.
const char* FileMessageForCause(int cause);

/// Returns the number (1 to 7) of the file message for a CFileException cause.
int FileMessageNumberForCause(int cause);

// Messages of the drawing operations, numbered after the file messages.
extern const char* const kMessageNonFinite;      // 8: a coordinate, size or angle that is not a number
extern const char* const kMessageTooManyDiameters; // 9: a schedule with more diameters than columns
extern const char* const kMessageFourthGrade;    // 10: a fourth steel grade in the schedule

}  // namespace dxf
