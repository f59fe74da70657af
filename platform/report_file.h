// The files a verdict is written to: made anew in one piece, never over a file being judged.
#pragma once

#include <cstddef>

#include "platform/file.h"

namespace checker {

// Creates or replaces the file at `path` with `bytes`. Refused, leaving everything as it was,
// when the file is one of the `judged` files however it is named, or a FIFO that no one reads.
// A write that fails leaves the file empty, never partly written. True when the whole file was
// written and closed.
bool WriteReportFile(const char* path, const char* bytes, std::size_t count,
                     const FileIdentity* judged, std::size_t judgedCount);

}  // namespace checker
