// A new file made with O_EXCL beside the target (so no planted link is followed), written,
// closed, then renamed over the target in the same folder.
#include "jury/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "jury/test_set.h"

namespace checker::jury {

namespace fs = std::filesystem;

void KeptFiles::AddTree(const fs::path& folder) {
  for (const auto& [relative, kind] : ListEntries(folder)) AddFile(folder / relative);
  AddFile(folder);
}

void KeptFiles::AddFile(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) == 0) identities_.emplace(status.st_dev, status.st_ino);
  if (stat(file.c_str(), &status) == 0) identities_.emplace(status.st_dev, status.st_ino);
}

bool KeptFiles::Holds(const fs::path& path, bool followLinks) const {
  struct stat status {};
  const int found = followLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status);
  return found == 0 && identities_.count({status.st_dev, status.st_ino}) != 0;
}

bool WriteWhole(const fs::path& path, std::string_view bytes, const KeptFiles& kept,
                std::string* why) {
  struct stat status {};
  if (path.filename().empty() || (stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) {
    *why = "it is a folder, not a file to write the report to";
    return false;
  }
  if (kept.Holds(path, false) || kept.Holds(path, true)) {
    *why = kKeptFileReason;
    return false;
  }
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) {
    *why = std::string("no new file can be made in its folder: ") + std::strerror(errno);
    return false;
  }
  // The mode a new file gets from the process's mask, as fopen would have made it.
  const mode_t mask = umask(0);
  umask(mask);
  bool written = fchmod(descriptor, 0666 & ~mask) == 0;
  for (std::size_t at = 0; written && at < bytes.size();) {
    const ssize_t count = write(descriptor, bytes.data() + at, bytes.size() - at);
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) at += static_cast<std::size_t>(count);
  }
  int error = written ? 0 : errno;
  if (close(descriptor) != 0 && written) {
    error = errno;
    written = false;
  }
  // Looked at again just before: the name may have been taken since.
  if (written && (kept.Holds(path, false) || kept.Holds(path, true))) {
    unlink(temporary.c_str());
    *why = kKeptFileReason;
    return false;
  }
  if (written && rename(temporary.c_str(), path.c_str()) != 0) {
    error = errno;
    written = false;
  }
  if (!written) {
    unlink(temporary.c_str());
    *why = std::strerror(error);
  }
  return written;
}

}  // namespace checker::jury
