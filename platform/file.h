// Files as the checker uses them: judged files read byte by byte through a buffer, and the result
// file written in one piece. Every operation records success or failure instead of reporting it.
#pragma once

#include <cstddef>
#include <cstdint>

// A judged file opened for reading only. A byte 26 ends it: that byte and all after it are never
// delivered.
class ReadOnlyFile {
 public:
  // Opens an existing file; false when it is missing, unreadable or a directory.
  bool Open(const char* path);
  void Close();
  // The size in bytes, taken from the open descriptor; false when it cannot be taken.
  bool MeasureSize(std::int64_t* size);
  // True when no byte is left or the next byte is 26. Sets `failed` on a read error.
  bool AtEnd();
  // The next byte; only after AtEnd() said false.
  unsigned char TakeByte() { return buffer_[position_++]; }
  bool Failed() const { return failed_; }

  // Scans for the first byte outside `set` (a 256-bit membership table) without delivering the
  // bytes one call at a time; stops at the end as AtEnd() does. Returns false at the end.
  bool SkipBytesIn(const std::uint64_t (&set)[4]);

 private:
  bool Fill();

  int descriptor_ = -1;
  bool failed_ = false;
  bool sawEnd_ = false;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  unsigned char buffer_[65536] = {};
};

// Creates or replaces the file at `path` and writes `bytes` to it. Returns false when the create,
// the write or the close failed; a failed write leaves the file empty, never partly written.
bool WriteWholeFile(const char* path, const char* bytes, std::size_t count);
