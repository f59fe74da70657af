// The report file written as a jury's files must be kept: never over a file of the test set or of
// a folder of outputs, whatever name or link leads to it, and whole or not at all.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace checker::jury {

// Why a file of the jury's is not written over, as the jury is told.
inline constexpr const char* kKeptFileReason =
    "it is a file of the test set or of a folder of outputs, which is never written over";

// Which files must never be written over: every file under the given folders (links to folders
// followed once), and the given files themselves, by device and inode.
class KeptFiles {
 public:
  void AddTree(const std::filesystem::path& folder);
  void AddFile(const std::filesystem::path& file);
  bool Holds(const std::filesystem::path& path, bool followLinks) const;

 private:
  std::set<std::pair<unsigned long long, unsigned long long>> identities_;
};

// Writes `bytes` as the file `path`: into a new file beside it, then renamed over it, so the file
// is whole or as it was. Refused, with why in `why`, when `path` is a folder or is (or is a link
// to) one of the `kept` files; a link at `path` is replaced, never written through.
bool WriteWhole(const std::filesystem::path& path, std::string_view bytes, const KeptFiles& kept,
                std::string* why);

}  // namespace checker::jury
