// Finds the tests of a set by the files' names, whatever the layout. The folders are walked by
// hand, so that a link to a folder is followed once, a loop is seen, and every entry keeps what
// it is: a file named like part of a test that is no usable file is a fault, never skipped.
#include "jury/test_set.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "jury/package_flags.h"
#include "jury/quoting.h"

namespace checker::jury {

namespace fs = std::filesystem;

namespace {

constexpr const char* kRegular = "";
constexpr const char* kDirectory = "a directory";

bool IsDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

bool AllDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

using Identity = std::pair<dev_t, ino_t>;

// Every entry under a folder, relative to it with '/' between folders: "" for a regular file,
// otherwise what it is.
using Listing = std::map<std::string, std::string>;

// What an entry that is no regular file is, in words.
std::string Kind(const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return kDirectory;
  if (S_ISFIFO(status.st_mode)) return "a FIFO";
  if (S_ISSOCK(status.st_mode)) return "a socket";
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return "a device";
  return "not a regular file";
}

struct Walk {
  Listing listing;
  std::vector<FileFault> faults;
  // The folders being read, from the root down, with their relative names: a link back to one
  // of them is a loop.
  std::vector<std::pair<Identity, std::string>> path;
  std::map<Identity, std::string> seen;  // every folder read, once
};

void WalkFolder(const fs::path& folder, const std::string& prefix, Walk* walk) {
  DIR* stream = opendir(folder.c_str());
  if (stream == nullptr) {
    walk->faults.push_back({prefix.empty() ? "." : prefix.substr(0, prefix.size() - 1),
                            std::string("the folder cannot be read: ") + std::strerror(errno),
                            "unreadable-folder"});
    return;
  }
  // The names with the type the listing gives, so that a regular file costs no look of its own.
  std::vector<std::pair<std::string, unsigned char>> entries;
  // readdir is safe on a stream of one's own (readdir_r is deprecated for it).
  // cppcheck-suppress readdirCalled
  while (const dirent* entry = readdir(stream)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") entries.emplace_back(name, entry->d_type);
  }
  closedir(stream);
  std::sort(entries.begin(), entries.end());
  for (const auto& [name, type] : entries) {
    const std::string relative = prefix + name;
    if (type == DT_REG) {
      walk->listing[relative] = kRegular;
      continue;
    }
    const fs::path path = folder / name;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) continue;  // gone since it was listed
    const bool link = S_ISLNK(status.st_mode);
    if (link && stat(path.c_str(), &status) != 0) {
      std::error_code linkError;
      const fs::path target = fs::read_symlink(path, linkError);
      walk->listing[relative] = "a broken link (to " + Shown(target.string()) + ")";
      continue;
    }
    if (S_ISREG(status.st_mode)) {
      walk->listing[relative] = kRegular;
      continue;
    }
    walk->listing[relative] = Kind(status);
    if (!S_ISDIR(status.st_mode)) continue;
    const Identity identity(status.st_dev, status.st_ino);
    const auto ancestor = std::find_if(walk->path.begin(), walk->path.end(),
                                       [&](const auto& entry) { return entry.first == identity; });
    if (ancestor != walk->path.end()) {
      walk->faults.push_back({relative,
                              "a loop of links: it leads back to " +
                                  (ancestor->second.empty() ? std::string("the set's folder")
                                                            : Shown(ancestor->second)) +
                                  ", which is read once",
                              "link-loop"});
      continue;
    }
    const auto seen = walk->seen.find(identity);
    if (seen != walk->seen.end()) {
      walk->faults.push_back(
          {relative, "the same folder as " + Shown(seen->second) + ", whose tests are counted once",
           "same-folder"});
      continue;
    }
    walk->seen.emplace(identity, relative);
    walk->path.emplace_back(identity, relative);
    WalkFolder(path, relative + "/", walk);
    walk->path.pop_back();
  }
}

Walk WalkTree(const fs::path& root) {
  Walk walk;
  struct stat status {};
  if (stat(root.c_str(), &status) == 0) {
    const Identity identity(status.st_dev, status.st_ino);
    walk.seen.emplace(identity, "the set's folder");
    walk.path.emplace_back(identity, "");
  }
  WalkFolder(root, "", &walk);
  return walk;
}

// Whether a regular file may be opened for reading; why not in `why`.
bool Readable(const fs::path& path, std::string* why) {
  if (access(path.c_str(), R_OK) == 0) return true;
  *why = std::strerror(errno);
  return false;
}

// The files of one stem ("secret/01"), by their part in a test.
struct Stem {
  const std::string* ans = nullptr;   // NAME.ans: its kind
  const std::string* a = nullptr;     // NN.a (Polygon)
  const std::string* in = nullptr;    // NAME.in
  const std::string* dat = nullptr;   // NAME.dat (ejudge)
  const std::string* bare = nullptr;  // NN (Polygon's input)
  const std::string* out = nullptr;   // NAME.out (a validator case's output)
};

// The file of one part of a test: its name as shown, its kind (none: no such file) and path.
struct Part {
  std::string relative;
  const std::string* kind = nullptr;
  fs::path path;
};

// Checks one file a test needs: a fault where it is missing or unusable; whether the check may
// open it (a FIFO or a device would hold it up, an unreadable file fail it) goes to `unjudged`.
void CheckPart(const Part& part, const std::string& role, const std::string& test,
               const std::string& other, TestSet* set, std::string* unjudged, bool* fault) {
  std::string why;
  const char* code = "missing-file";
  if (part.kind == nullptr) {
    why = "no such file: test " + Shown(test) + " has its " + Shown(other) + " but no " + role;
  } else if (!part.kind->empty()) {
    why = *part.kind + ", not a file: test " + Shown(test) + " has no " + role + " to read";
    code = "not-a-file";
    if (*part.kind != kDirectory && part.kind->rfind("a broken link", 0) != 0 &&
        unjudged->empty()) {
      *unjudged = "not judged: its " + role + " " + Shown(part.relative) + " is " + *part.kind;
    }
  } else if (std::string error; !Readable(part.path, &error)) {
    why = "cannot be read (" + error + "): test " + Shown(test) + " has no " + role + " to read";
    code = "unreadable-file";
    if (unjudged->empty()) {
      *unjudged = "not judged: its " + role + " " + Shown(part.relative) + " cannot be read";
    }
  } else {
    return;
  }
  *fault = true;
  set->faults.push_back({part.relative, why, code});
}

bool IsValidatorCase(const std::string& relative) {
  return relative.rfind("valid_output/", 0) == 0 || relative.rfind("invalid_output/", 0) == 0;
}

// The stems of the listing, each with its files; a name's kind points into the listing.
std::map<std::string, Stem> Stems(const Listing& listing) {
  std::map<std::string, Stem> stems;
  for (const auto& [relative, kind] : listing) {
    const std::size_t slash = relative.rfind('/');
    const std::string last = relative.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = last.rfind('.');
    if (dot == std::string::npos || dot == 0) {
      if (AllDigits(last)) stems[relative].bare = &kind;
      continue;
    }
    const std::string stem = relative.substr(0, relative.size() - (last.size() - dot));
    const std::string extension = last.substr(dot);
    if (extension == ".ans") {
      stems[stem].ans = &kind;
    } else if (extension == ".in") {
      stems[stem].in = &kind;
    } else if (extension == ".dat") {
      stems[stem].dat = &kind;
    } else if (extension == ".a" && AllDigits(last.substr(0, dot))) {
      stems[stem].a = &kind;
    } else if (extension == ".out" && IsValidatorCase(relative)) {
      stems[stem].out = &kind;
    }
  }
  return stems;
}

std::string ShownName(const std::string& prefix, const std::string& relative) {
  return prefix.empty() ? relative : prefix + "/" + relative;
}

// The output validator's own cases from their stems: each needs its answer and its output.
void CollectValidatorCase(const fs::path& root, const std::string& prefix, const std::string& stem,
                          const Stem& files, TestSet* set) {
  if (files.ans == nullptr && files.out == nullptr && files.in == nullptr) return;
  std::string name = stem;
  if (name.size() > 3 && name.compare(name.size() - 3, 3, "/tc") == 0) name.resize(name.size() - 3);
  ValidatorCase validatorCase;
  validatorCase.mustAccept = stem.rfind("valid_output/", 0) == 0;
  validatorCase.test.name = name;
  validatorCase.test.input = root / (stem + ".in");
  validatorCase.test.answer = root / (stem + ".ans");
  validatorCase.output = root / (stem + ".out");
  const std::string shown = ShownName(prefix, stem);
  const std::string label = "case " + name;
  bool fault = false;
  std::string unjudged;
  CheckPart({shown + ".in", files.in, validatorCase.test.input}, "input", label, "files", set,
            &unjudged, &fault);
  CheckPart({shown + ".ans", files.ans, validatorCase.test.answer}, "answer", label, "files", set,
            &unjudged, &fault);
  CheckPart({shown + ".out", files.out, validatorCase.output}, "output", label, "files", set,
            &unjudged, &fault);
  validatorCase.test.unjudged = unjudged;
  validatorCase.test.answerFault = fault;
  set->validatorCases.push_back(validatorCase);
}

// Every test under `root`: NAME.ans with NAME.in (or, as ejudge keeps them, NAME.dat), NN.a with
// NN (Polygon); a stem with only one of its files is a test with a fault. The names shown in
// faults start with `prefix` (data/ of a package). What kind of names were seen goes to `kinds`.
void Collect(const fs::path& root, const std::string& prefix, TestSet* set, int (&kinds)[3]) {
  Walk walk = WalkTree(root);
  for (FileFault& fault : walk.faults) fault.path = ShownName(prefix, fault.path);
  set->faults = std::move(walk.faults);
  const std::map<std::string, Stem> stems = Stems(walk.listing);
  const bool polygon = std::any_of(stems.begin(), stems.end(),
                                   [](const auto& entry) { return entry.second.a != nullptr; });
  for (const auto& [stem, files] : stems) {
    if (IsValidatorCase(stem)) {
      CollectValidatorCase(root, prefix, stem, files, set);
      continue;
    }
    Part answer;
    Part input;
    const std::string shown = ShownName(prefix, stem);
    if (files.ans != nullptr || files.in != nullptr || files.dat != nullptr) {
      answer = {shown + ".ans", files.ans, {}};
      if (files.in != nullptr || files.dat == nullptr) {
        input = {shown + ".in", files.in, {}};
        ++kinds[0];
      } else {
        input = {shown + ".dat", files.dat, {}};
        ++kinds[2];
      }
    } else if (files.a != nullptr ||
               (files.bare != nullptr && polygon && *files.bare != kDirectory)) {
      // A folder named by digits is a group, unless its NN.a makes it a test's input.
      answer = {shown + ".a", files.a, {}};
      input = {shown, files.bare, {}};
      ++kinds[1];
    } else {
      continue;
    }
    TestCase test;
    test.name = stem;
    test.answer = answer.path =
        root / answer.relative.substr(prefix.empty() ? 0 : prefix.size() + 1);
    test.input = input.path = root / input.relative.substr(prefix.empty() ? 0 : prefix.size() + 1);
    bool inputFault = false;
    CheckPart(answer, "answer", stem, "input " + input.relative, set, &test.unjudged,
              &test.answerFault);
    CheckPart(input, "input", stem, "answer " + answer.relative, set, &test.unjudged, &inputFault);
    set->tests.push_back(test);
  }
}

// BOCA's problem: input/NAME with output/NAME, the names alike.
void CollectBoca(const fs::path& root, TestSet* set) {
  Walk walk = WalkTree(root);
  std::map<std::string, Stem> stems;
  for (const auto& [relative, kind] : walk.listing) {
    if (relative.rfind("input/", 0) == 0) stems[relative.substr(6)].in = &kind;
    if (relative.rfind("output/", 0) == 0) stems[relative.substr(7)].ans = &kind;
  }
  for (FileFault& fault : walk.faults) {
    if (fault.path.rfind("input/", 0) == 0 || fault.path.rfind("output/", 0) == 0) {
      set->faults.push_back(fault);
    }
  }
  for (const auto& [name, files] : stems) {
    if (name.find('/') != std::string::npos) continue;  // only the folders' own files count
    if ((files.in != nullptr && *files.in == kDirectory) ||
        (files.ans != nullptr && *files.ans == kDirectory && files.in == nullptr)) {
      continue;
    }
    TestCase test;
    test.name = name;
    test.input = root / "input" / name;
    test.answer = root / "output" / name;
    bool inputFault = false;
    CheckPart({"output/" + name, files.ans, test.answer}, "answer", name, "input input/" + name,
              set, &test.unjudged, &test.answerFault);
    CheckPart({"input/" + name, files.in, test.input}, "input", name, "answer output/" + name, set,
              &test.unjudged, &inputFault);
    set->tests.push_back(test);
  }
}

}  // namespace

std::map<std::string, std::string> ListEntries(const fs::path& folder) {
  return WalkTree(folder).listing;
}

bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[j]);
    if (std::isdigit(ca) != 0 && std::isdigit(cb) != 0) {
      std::size_t ei = i;
      std::size_t ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei])) != 0) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej])) != 0) ++ej;
      std::string da = a.substr(i, ei - i);
      std::string db = b.substr(j, ej - j);
      da.erase(0, std::min(da.find_first_not_of('0'), da.size()));
      db.erase(0, std::min(db.find_first_not_of('0'), db.size()));
      if (da.size() != db.size()) return da.size() < db.size();
      if (da != db) return da < db;
      i = ei;
      j = ej;
      continue;
    }
    if (ca != cb) return ca < cb;
    ++i;
    ++j;
  }
  if (i != a.size() || j != b.size()) return i == a.size();  // a proper prefix comes first
  // Equal by value ("1", "01"): the shorter first, then by bytes, so no two names are equal.
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

TestSet FindTests(const fs::path& directory) {
  TestSet set;
  const bool package = IsDirectory(directory / "data");
  if (!package && IsDirectory(directory / "input") && IsDirectory(directory / "output")) {
    set.layout = "BOCA";
    CollectBoca(directory, &set);
  } else {
    int kinds[3] = {0, 0, 0};  // .in or plain pairs, Polygon's, ejudge's
    Collect(package ? directory / "data" : directory, package ? "data" : "", &set, kinds);
    const fs::path root = package ? directory / "data" : directory;
    const bool groups = IsDirectory(root / "sample") || IsDirectory(root / "secret");
    if (package || groups) {
      set.layout = "problem package";
    } else if (kinds[1] > kinds[0] && kinds[1] >= kinds[2]) {
      set.layout = "Polygon";
    } else if (kinds[2] > kinds[0]) {
      set.layout = "ejudge";
    } else {
      set.layout = "pairs";
    }
  }
  const auto byName = [](const auto& x, const auto& y) { return NaturalLess(x.name, y.name); };
  std::sort(set.tests.begin(), set.tests.end(), byName);
  std::sort(set.validatorCases.begin(), set.validatorCases.end(),
            [](const ValidatorCase& x, const ValidatorCase& y) {
              return NaturalLess(x.test.name, y.test.name);
            });
  if (package) AddPackageFlags(directory, &set);
  return set;
}

OutputFolder::OutputFolder(const fs::path& folder)
    : folder_(folder), entries_(WalkTree(folder).listing) {}

std::vector<std::string> OutputFolder::Candidates(const TestCase& test) {
  std::vector<std::string> names = {test.name, test.name + ".out"};
  const std::string last = fs::path(test.name).filename().string();
  if (last != test.name) {
    names.push_back(last);
    names.push_back(last + ".out");
  }
  return names;
}

OutputMatch OutputFolder::Find(const TestCase& test) const {
  OutputMatch match;
  const std::vector<std::string> names = Candidates(test);
  for (const std::string& name : names) {
    const auto entry = entries_.find(name);
    if (entry != entries_.end() && entry->second.empty()) {
      match.file = folder_ / name;
      match.found = true;
      return match;
    }
  }
  // The check is pointed at a name that holds nothing it would wait on: one that is free, else
  // a directory or a broken link, else a path through the first name, which is no folder.
  match.file = folder_ / (names[0] + "/");
  for (const bool free : {true, false}) {
    const auto usable = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
      const auto entry = entries_.find(name);
      if (free) return entry == entries_.end();
      return entry->second == kDirectory || entry->second.rfind("a broken link", 0) == 0;
    });
    if (usable != names.end()) {
      match.file = folder_ / *usable;
      break;
    }
  }
  for (const std::string& name : names) {
    if (!match.tried.empty()) match.tried += ", ";
    match.tried += Shown((folder_ / name).string());
    const auto entry = entries_.find(name);
    if (entry != entries_.end()) match.tried += " (" + entry->second + ")";
  }
  return match;
}

std::vector<std::string> OutputFolder::Errors(const std::vector<TestCase>& tests) const {
  std::vector<std::string> errors;
  std::map<std::string, std::vector<const TestCase*>> claims;  // file: the tests it fits
  for (const TestCase& test : tests) {
    std::vector<std::string> present;
    for (const std::string& name : Candidates(test)) {
      const auto entry = entries_.find(name);
      if (entry != entries_.end() && entry->second.empty()) present.push_back(name);
    }
    if (present.size() > 1) {
      std::string text = "two files for test " + Shown(test.name) + ": ";
      for (std::size_t k = 0; k < present.size(); ++k) {
        text += (k == 0 ? "" : " and ") + Shown((folder_ / present[k]).string());
      }
      errors.push_back(text);
    }
    if (!present.empty()) claims[present[0]].push_back(&test);
  }
  for (const auto& [file, claimants] : claims) {
    if (claimants.size() < 2) continue;
    std::string text = Shown((folder_ / file).string()) + " fits two tests: ";
    for (std::size_t k = 0; k < claimants.size(); ++k) {
      text += (k == 0 ? "" : " and ") + Shown(claimants[k]->name);
    }
    errors.push_back(text);
  }
  if (claims.empty() && !tests.empty()) {
    std::string text = Shown(folder_.string()) +
                       " holds no output of any test: it looked for each test's "
                       "NAME or NAME.out, by its path or by its last part (such as ";
    const std::vector<std::string> names = Candidates(tests[0]);
    for (std::size_t k = 0; k < names.size(); ++k) {
      text += (k == 0 ? "" : ", ") + Shown(names[k]);
    }
    text += ")";
    errors.push_back(text);
  }
  return errors;
}

}  // namespace checker::jury
