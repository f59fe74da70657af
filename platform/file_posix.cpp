// Judged files on a POSIX system: plain descriptors.
#include "platform/large_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "platform/file.h"

namespace checker {

namespace {

int DescriptorOf(FileHandle file) {
  return static_cast<int>(file.system);
}

FileFacts FactsOf(const struct stat& status) {
  FileFacts facts;
  facts.size = status.st_size;
  facts.identity.volume = static_cast<std::uint64_t>(status.st_dev);
  facts.identity.index = static_cast<std::uint64_t>(status.st_ino);
  facts.identity.known = true;
  facts.regular = S_ISREG(status.st_mode);
  return facts;
}

}  // namespace

OpenOutcome OpenFile(const char* path, FileHandle* file, FileFacts* facts) {
  int descriptor = open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    // Only a name that leads nowhere is a missing file; every other refusal is the system's.
    return errno == ENOENT || errno == ENOTDIR ? OpenOutcome::Missing : OpenOutcome::Failed;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0) {
    const int error = errno;  // the reason, which close must not replace
    close(descriptor);
    errno = error;
    return OpenOutcome::Failed;
  }
  if (S_ISDIR(status.st_mode)) {
    close(descriptor);  // a directory opens on Linux, but it is no file to judge
    return OpenOutcome::Missing;
  }
  file->system = static_cast<std::uintptr_t>(descriptor);
  *facts = FactsOf(status);
  return OpenOutcome::Opened;
}

OpenOutcome OpenStandardInput(FileHandle* file, FileFacts* facts) {
  const int flags = fcntl(STDIN_FILENO, F_GETFL);
  if (flags == -1) return OpenOutcome::Failed;
  if ((flags & O_ACCMODE) == O_WRONLY) {  // closed at start, and held for its number since
    errno = EBADF;
    return OpenOutcome::Failed;
  }
  struct stat status {};
  if (fstat(STDIN_FILENO, &status) != 0) return OpenOutcome::Failed;
  file->system = STDIN_FILENO;
  *facts = FactsOf(status);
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

std::int64_t ReadPosition(FileHandle file) {
  const off_t position = lseek(DescriptorOf(file), 0, SEEK_CUR);
  return position < 0 ? -1 : static_cast<std::int64_t>(position);
}

std::ptrdiff_t ReadBytesAt(FileHandle file, std::int64_t offset, unsigned char* bytes,
                           std::size_t capacity) {
  // An offset that the system's offsets cannot hold is never reached.
  if (offset < 0 || offset > std::numeric_limits<off_t>::max()) return -1;
  for (;;) {
    ssize_t count = pread(DescriptorOf(file), bytes, capacity, static_cast<off_t>(offset));
    if (count >= 0) return count;
    if (errno != EINTR) return -1;
  }
}

bool CloseFile(FileHandle file) {
  return close(DescriptorOf(file)) == 0;
}

FileIdentity IdentifyFile(const char* path) {
  struct stat status {};
  if (stat(path, &status) != 0) return {};
  return FactsOf(status).identity;
}

bool IsDirectory(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace checker
