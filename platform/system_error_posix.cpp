// The system's reasons on a POSIX system: errno and the C library's text for it, which is English
// in the C locale the checker never leaves.
#include "platform/large_files.h"

#include <cerrno>
#include <cstring>

#include "platform/system_error.h"

namespace checker {

namespace {

// strerror_r returns the text (GNU) or fills the buffer and returns a status (XSI).
[[maybe_unused]] const char* TextOf(const char* result, const char* /*buffer*/) {
  return result;
}
[[maybe_unused]] const char* TextOf(int result, const char* buffer) {
  return result == 0 ? buffer : "";
}

}  // namespace

int LastSystemError() {
  return errno;
}

std::size_t DescribeSystemError(int code, char* out, std::size_t capacity) {
  if (code == 0) return 0;
  char buffer[256] = {};
  const char* text = TextOf(strerror_r(code, buffer, sizeof buffer), buffer);
  std::size_t length = 0;
  for (; length < capacity && text[length] != '\0'; ++length) out[length] = text[length];
  return length;
}

}  // namespace checker
