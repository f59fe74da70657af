// Files that fail on demand, for the tests: the system's own files, except that with
// READ_FAILS_AT=<offset> in the environment a read that starts at that offset or beyond fails as
// an I/O error would, and with CLOSE_FAILS=1 closing a file open for writing (the result file)
// closes it and then fails as a delayed write error would; with REREAD_FAILS=1 every read at an
// offset (a file read again) fails. The system's ReadBytes, ReadBytesAt and CloseFile are compiled
// beside this file under the names SystemReadBytes, SystemReadBytesAt and SystemCloseFile;
// everything else is the system's as it stands.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/file.h"

namespace checker {

std::ptrdiff_t SystemReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity);
std::ptrdiff_t SystemReadBytesAt(FileHandle file, std::int64_t offset, unsigned char* bytes,
                                 std::size_t capacity);
bool SystemCloseFile(FileHandle file);

std::ptrdiff_t ReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity) {
  const char* failAt = std::getenv("READ_FAILS_AT");
  if (failAt != nullptr &&
      lseek(static_cast<int>(file.system), 0, SEEK_CUR) >= std::strtoll(failAt, nullptr, 10)) {
    return -1;
  }
  return SystemReadBytes(file, bytes, capacity);
}

std::ptrdiff_t ReadBytesAt(FileHandle file, std::int64_t offset, unsigned char* bytes,
                           std::size_t capacity) {
  if (std::getenv("REREAD_FAILS") != nullptr) return -1;
  return SystemReadBytesAt(file, offset, bytes, capacity);
}

bool CloseFile(FileHandle file) {
  const int flags = fcntl(static_cast<int>(file.system), F_GETFL);
  const bool written = flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
  const bool closed = SystemCloseFile(file);
  return closed && !(written && std::getenv("CLOSE_FAILS") != nullptr);
}

}  // namespace checker
