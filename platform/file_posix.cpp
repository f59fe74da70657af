// Judged files on a POSIX system: plain descriptors.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file.h"

namespace checker {

namespace {

int DescriptorOf(FileHandle file) {
  return static_cast<int>(file.system);
}

}  // namespace

OpenOutcome OpenFile(const char* path, FileHandle* file) {
  int descriptor = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    // Only a name that leads nowhere is a missing file; every other refusal is the system's.
    return errno == ENOENT || errno == ENOTDIR ? OpenOutcome::Missing : OpenOutcome::Failed;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    close(descriptor);
    return OpenOutcome::Failed;
  }
  if (S_ISDIR(status.st_mode)) {
    close(descriptor);  // a directory opens on Linux, but it is no file to judge
    return OpenOutcome::Missing;
  }
  file->system = static_cast<std::uintptr_t>(descriptor);
  return OpenOutcome::Opened;
}

OpenOutcome OpenStandardInput(FileHandle* file) {
  const int flags = fcntl(STDIN_FILENO, F_GETFL);
  if (flags == -1 || (flags & O_ACCMODE) == O_WRONLY) return OpenOutcome::Failed;
  file->system = STDIN_FILENO;
  return OpenOutcome::Opened;
}

std::ptrdiff_t ReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity) {
  for (;;) {
    ssize_t count = read(DescriptorOf(file), bytes, capacity);
    if (count >= 0) return count;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // A non-blocking pipe or terminal with nothing in it yet: wait for data or its end.
      pollfd data{DescriptorOf(file), POLLIN, 0};
      if (poll(&data, 1, -1) < 0 && errno != EINTR) return -1;
    } else if (errno != EINTR) {
      return -1;
    }
  }
}

bool MeasureFile(FileHandle file, std::int64_t* size) {
  struct stat status {};
  if (fstat(DescriptorOf(file), &status) != 0) return false;
  *size = status.st_size;
  return true;
}

FileIdentity IdentifyFile(FileHandle file) {
  struct stat status {};
  FileIdentity identity;
  if (fstat(DescriptorOf(file), &status) != 0) return identity;
  identity.volume = static_cast<std::uint64_t>(status.st_dev);
  identity.index = static_cast<std::uint64_t>(status.st_ino);
  identity.known = true;
  return identity;
}

bool CloseFile(FileHandle file) {
  return close(DescriptorOf(file)) == 0;
}

}  // namespace checker
