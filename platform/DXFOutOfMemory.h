// The message of a request for more memory than there is, or than a string can hold.
#pragma once

namespace dxf {

// 14: a drawing call that could not get its memory, or a string that would grow past its limit.
extern const char* const kMessageOutOfMemory;

}  // namespace dxf
