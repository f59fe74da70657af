// Judged files whose reads fail on demand, for the tests: the system's own files, except that
// with READ_FAILS_AT=<offset> in the environment a read that starts at that offset or beyond
// fails as an I/O error would. The system's ReadBytes is compiled beside this file under the
// name SystemReadBytes; everything else is the system's as it stands.
#include <unistd.h>

#include <cstdlib>

#include "platform/file.h"

namespace checker {

std::ptrdiff_t SystemReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity);

std::ptrdiff_t ReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity) {
  const char* failAt = std::getenv("READ_FAILS_AT");
  if (failAt != nullptr &&
      lseek(static_cast<int>(file.system), 0, SEEK_CUR) >= std::strtoll(failAt, nullptr, 10)) {
    return -1;
  }
  return SystemReadBytes(file, bytes, capacity);
}

}  // namespace checker
