// The files a verdict is written to: made anew in one piece, never over a file being judged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/file.h"

namespace checker {

// Whether the name of a report file may lead elsewhere. Followed: a symbolic link is followed
// and a file with other names too is written, as the judge that named it wants. Refused, for a
// file in a directory that others may write to: a symbolic link in the name's last part, a file
// that has other names (hard links) and anything but a regular file are refused as they stand.
enum class Links : std::uint8_t { Followed, Refused };

// Why a report file was not written: the system's error code of the operation that failed, or
// the refusal of a file the checker must not write.
struct ReportFailure {
  int systemError = 0;
  bool judgedFile = false;    // it is one of the judged files
  bool notPlainFile = false;  // a link or anything but a regular file, where links are refused
};

// Creates or replaces the file at `path` with `bytes`. Refused, leaving everything as it was,
// when the file is one of the `judged` files however it is named, a FIFO that no one reads, or
// a link that `links` refuses. A write that fails leaves the file empty, never partly written.
// True when the whole file was written and closed; otherwise `failure` says why.
bool WriteReportFile(const char* path, const char* bytes, std::size_t count,
                     const FileIdentity* judged, std::size_t judgedCount, Links links,
                     ReportFailure* failure);

}  // namespace checker
