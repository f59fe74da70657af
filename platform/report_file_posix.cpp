// Report files on a POSIX system. The file is opened without truncating it and without waiting
// for a reader, so it can be checked before anything is written: a judged file opened under
// another name, or a FIFO no one reads, is refused as it stands.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/report_file.h"

namespace checker {

namespace {

bool WriteWhole(int descriptor, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t n = write(descriptor, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteReportFile(const char* path, const char* bytes, std::size_t count,
                     const FileIdentity* judged, std::size_t judgedCount) {
  // A file size limit then makes the write fail instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  int descriptor = open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;  // ENXIO for a FIFO without a reader
  struct stat status {};
  bool usable = fstat(descriptor, &status) == 0;
  for (std::size_t i = 0; usable && i < judgedCount; ++i) {
    usable = !(judged[i].known && judged[i].volume == static_cast<std::uint64_t>(status.st_dev) &&
               judged[i].index == static_cast<std::uint64_t>(status.st_ino));
  }
  int flags = usable ? fcntl(descriptor, F_GETFL) : -1;
  usable = flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
  const bool regular = S_ISREG(status.st_mode);
  if (usable && regular) usable = ftruncate(descriptor, 0) == 0;
  if (!usable) {
    close(descriptor);
    return false;
  }
  bool written = WriteWhole(descriptor, bytes, count);
  if (!written && regular && ftruncate(descriptor, 0) != 0) {
    // Nothing more can be done: the failure is reported all the same.
  }
  if (close(descriptor) != 0) {
    if (written && regular && truncate(path, 0) != 0) {
      // As above: the verdict becomes a failure whatever is left.
    }
    written = false;
  }
  return written;
}

}  // namespace checker
