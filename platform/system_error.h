// The system's own reason for a failed operation: its error code, taken right after the failure,
// and the system's text for it, in English.
#pragma once

#include <cstddef>

namespace checker {

// The error code of the operation that failed last on this thread (errno, GetLastError).
int LastSystemError();

// Writes the system's text for `code` into `out` (at most `capacity` bytes, no terminating zero)
// and returns its length; 0 for code 0 or a code the system has no text for.
std::size_t DescribeSystemError(int code, char* out, std::size_t capacity);

}  // namespace checker
