// The checks of a file the fuzzer's drawings wrote. Built without the fuzzer's coverage
// instrumentation: they judge the library's output and should not steer the search themselves.
#pragma once

#include <cstdint>
#include <string>

namespace dxffuzz {

/// Reports a finding on standard error and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Finding(const std::string& what);

/// Checks the shape of a written DXF: code and value lines, sections in order, 0/EOF at the end,
/// unique hexadecimal handles, references that name a record, reals that are numbers and a handle
/// seed above every handle. Calls Finding on the first fault, naming the drawing by name.
void CheckFile(const std::string& bytes, const std::string& name);

/// Returns a 64-bit digest of the bytes and their length, never 0.
std::uint64_t Digest(const std::string& bytes);

}  // namespace dxffuzz
