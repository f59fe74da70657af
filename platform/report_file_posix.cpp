// Report files on a POSIX system. The file is opened without truncating it and without waiting
// for a reader, so it can be checked before anything is written: a judged file opened under
// another name, a FIFO no one reads, or a link where links are refused, is left as it stands.
#include "platform/large_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "platform/report_file.h"
#include "platform/write_all.h"

namespace checker {

namespace {

bool IsJudged(const struct stat& status, const FileIdentity* judged, std::size_t judgedCount) {
  for (std::size_t i = 0; i < judgedCount; ++i) {
    if (judged[i].known && judged[i].volume == static_cast<std::uint64_t>(status.st_dev) &&
        judged[i].index == static_cast<std::uint64_t>(status.st_ino)) {
      return true;
    }
  }
  return false;
}

// Empties the file that was written, once its descriptor is gone: opened again by the same name,
// and only when that still is the same file.
void EmptyAgain(const char* path, const struct stat& written, int noFollow) {
  const int descriptor = open(path, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow);
  if (descriptor < 0) return;
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && status.st_dev == written.st_dev &&
      status.st_ino == written.st_ino && ftruncate(descriptor, 0) != 0) {
    // Nothing more can be done: the failure is reported all the same.
  }
  close(descriptor);
}

}  // namespace

bool WriteReportFile(const char* path, const char* bytes, std::size_t count,
                     const FileIdentity* judged, std::size_t judgedCount, Links links,
                     ReportFailure* failure) {
  *failure = {};
  // O_NOFOLLOW makes a symbolic link fail to open (ELOOP), a dangling one too, creating nothing.
  const int noFollow = links == Links::Refused ? O_NOFOLLOW : 0;
  int descriptor =
      open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | noFollow, 0666);
  if (descriptor < 0) {
    failure->systemError = errno;  // ENXIO for a FIFO without a reader, ELOOP for a link refused
    return false;
  }
  struct stat status {};
  bool usable = fstat(descriptor, &status) == 0;
  if (!usable) failure->systemError = errno;
  failure->judgedFile = usable && IsJudged(status, judged, judgedCount);
  const bool regular = S_ISREG(status.st_mode);
  failure->notPlainFile = usable && links == Links::Refused && (!regular || status.st_nlink != 1);
  usable = usable && !failure->judgedFile && !failure->notPlainFile;
  // Writes wait for a reader to make room again, as they would on any FIFO.
  if (usable) {
    const int flags = fcntl(descriptor, F_GETFL);
    usable = flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0;
    if (usable && regular) usable = ftruncate(descriptor, 0) == 0;
    if (!usable) failure->systemError = errno;
  }
  if (!usable) {
    close(descriptor);
    return false;
  }
  bool written = WriteAll(descriptor, bytes, count);
  if (!written) {
    failure->systemError = errno;
    if (regular && ftruncate(descriptor, 0) != 0) {
      // Nothing more can be done: the failure is reported all the same.
    }
  }
  // A close can still fail (a delayed write error, a quota): then the verdict in the file is lost
  // as much as one not written.
  if (!CloseFile(FileHandle{static_cast<std::uintptr_t>(descriptor)})) {
    if (written) failure->systemError = errno;
    if (written && regular) EmptyAgain(path, status, noFollow);
    written = false;
  }
  return written;
}

}  // namespace checker
