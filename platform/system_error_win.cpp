// The system's reasons on Windows: GetLastError and the system's English text for it.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include "platform/system_error.h"

namespace checker {

int LastSystemError() {
  return static_cast<int>(GetLastError());
}

std::size_t DescribeSystemError(int code, char* out, std::size_t capacity) {
  if (code == 0 || capacity == 0) return 0;
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  const DWORD size = capacity < 4096 ? static_cast<DWORD>(capacity) : 4096;
  DWORD length = FormatMessageA(kFlags, nullptr, static_cast<DWORD>(code),
                                MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), out, size, nullptr);
  if (length == 0) {
    length = FormatMessageA(kFlags, nullptr, static_cast<DWORD>(code),
                            MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), out, size, nullptr);
  }
  // The system's texts end in a full stop and a line end, which a message does not need.
  while (length > 0 && (out[length - 1] == '\r' || out[length - 1] == '\n' ||
                        out[length - 1] == ' ' || out[length - 1] == '.')) {
    --length;
  }
  return length;
}

}  // namespace checker
