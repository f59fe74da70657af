// Writing a whole buffer to a POSIX descriptor: the one write loop of the POSIX system files
// (standard streams, report files, the console, the bell). Nothing of it exists on Windows; the
// guard keeps the single-file sources, which place every header outside the system guards,
// compiling there.
#pragma once

#if !defined(_WIN32)

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace checker {

// Writes all `count` bytes, going on after a write that a signal interrupts or that takes only
// part, and waiting for room where the descriptor is non-blocking and full. True when every byte
// went out; false at the first write that fails or takes nothing, with what came before it sent.
inline bool WriteAll(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd room{descriptor, POLLOUT, 0};
      if (poll(&room, 1, -1) < 0 && errno != EINTR) return false;
      continue;
    }
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace checker

#endif
