// Every message text the library shows, in code page 1250, by its own number.
#pragma once

#include "platform/DXFOutOfMemory.h"  // 15: kMessageOutOfMemory

namespace dxf {

// File messages 1 to 7, chosen by the cause of a failed open or write.
extern const char* const kFileMessages[7];

/// Returns the number (1 to 7) of the file message for a CFileException cause.
int FileMessageNumberForCause(int cause);

// Messages of the drawing operations, numbered after the file messages.
extern const char* const kMessageNonFinite;      // 8: a coordinate, size or angle that is not a number
extern const char* const kMessageTooManyDiameters; // 9: a schedule with more diameters than columns
extern const char* const kMessageFourthGrade;    // 10: a fourth steel grade in the schedule
extern const char* const kMessageNameChanged;    // 11: a layer, style or block name a table may not hold
extern const char* const kMessageNoBlock;        // 12: an insertion of a block that is never defined
extern const char* const kMessageNoStyle;        // 13: a text in a style that is never added
extern const char* const kMessageBadColor;       // 14: a colour index outside 0 to 256
// 15 is platform/DXFOutOfMemory.h's. 16 is also shown by the C interface (capi/), for a character outside
// code page 1250, in the same words.
extern const char* const kMessageNotInCodePage;  // 16: a byte code page 1250 leaves undefined, written as '?'
extern const char* const kMessageBlockDefinedAgain;  // 17: a block defined under a name already defined
// 18 and 19 begin texts that name the file and what was found in it.
extern const char* const kMessageImportFailed;   // 18: a DXF file that could not be read into the drawing
extern const char* const kMessageImportLeftOut;  // 19: what a file read into the drawing held that it cannot carry

}  // namespace dxf
