// A test set kept in a zip: its files unpacked into a private folder for the run, each member's
// name checked first, so that none is written outside that folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "jury/test_set.h"

namespace checker::jury {

// Whether `path` names a zip file (by its first bytes, not its name).
bool IsZip(const std::filesystem::path& path);

// A zip unpacked for the run and removed again when this goes.
class UnpackedZip {
 public:
  UnpackedZip() = default;
  UnpackedZip(const UnpackedZip&) = delete;
  UnpackedZip& operator=(const UnpackedZip&) = delete;
  ~UnpackedZip();
  // Unpacks `zip`; false with why in `why` when it cannot be read (or this build reads no zip).
  // Members that are not unpacked (a link, a name that leads out of the folder) are faults.
  bool Unpack(const std::filesystem::path& zip, std::string* why);
  // The set's folder inside: the top folder, or the one folder the zip holds at its top.
  const std::filesystem::path& Root() const { return root_; }
  const std::vector<FileFault>& Faults() const { return faults_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path root_;
  std::vector<FileFault> faults_;
};

}  // namespace checker::jury
