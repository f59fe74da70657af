// Files on a POSIX system: plain descriptors with a read buffer of our own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/file.h"

bool ReadOnlyFile::Open(const char* path) {
  int descriptor = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return false;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    close(descriptor);  // a directory opens on Linux, but it is no file to judge
    return false;
  }
  descriptor_ = descriptor;
  failed_ = false;
  sawEnd_ = false;
  position_ = length_ = 0;
  return true;
}

void ReadOnlyFile::Close() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

bool ReadOnlyFile::MeasureSize(std::int64_t* size) {
  struct stat status {};
  if (fstat(descriptor_, &status) != 0) return false;
  *size = status.st_size;
  return true;
}

bool ReadOnlyFile::Fill() {
  if (sawEnd_) return false;
  for (;;) {
    ssize_t count = read(descriptor_, buffer_, sizeof buffer_);
    if (count > 0) {
      position_ = 0;
      length_ = static_cast<std::size_t>(count);
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) failed_ = true;
    sawEnd_ = true;
    return false;
  }
}

bool WriteWholeFile(const char* path, const char* bytes, std::size_t count) {
  // A file size limit then makes the write fail instead of killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
  int descriptor = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) return false;
  bool written = true;
  while (count > 0) {
    ssize_t n = write(descriptor, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
  if (!written && ftruncate(descriptor, 0) != 0) {
    // Nothing more can be done: the failure is reported all the same.
  }
  if (close(descriptor) != 0) {
    if (written && truncate(path, 0) != 0) {
      // As above: the verdict becomes a failure whatever is left.
    }
    written = false;
  }
  return written;
}
