// Unpacked with libzip, member by member in blocks; a build without libzip says it reads no zip.
#include "jury/zip_set.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#ifdef CHECKER_REPORT_ZIP
#include <zip.h>
#endif

namespace checker::jury {

namespace fs = std::filesystem;

// Goes by the first four bytes, not by the file's name. A file shorter than that, a folder or one
// that cannot be opened gives false.
bool IsZip(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return false;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char magic[4] = {};
  const bool zip = std::fread(magic, 1, 4, file) == 4 && std::memcmp(magic, "PK\x03\x04", 4) == 0;
  std::fclose(file);
  return zip;
}

// Unpack sets folder_ only once mkdtemp has made the folder, so an empty one means there is
// nothing to delete. The error_code overload keeps a failed removal from throwing out of the
// destructor.
UnpackedZip::~UnpackedZip() {
  if (folder_.empty()) return;
  std::error_code error;
  fs::remove_all(folder_, error);
}

#ifdef CHECKER_REPORT_ZIP

namespace {

// Whether a member's name stays inside the folder: relative, no "..", no empty part.
bool SafeName(const std::string& name) {
  if (name.empty() || name[0] == '/') return false;
  std::size_t at = 0;
  while (at <= name.size()) {
    std::size_t end = name.find('/', at);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(at, end - at);
    // An empty part passes only at the very end: "a/" is accepted, "a//b" is not.
    if (part == ".." || part == "." || (part.empty() && end != name.size())) return false;
    at = end + 1;
  }
  return true;
}

bool CopyMember(zip_t* archive, zip_uint64_t index, const fs::path& to) {
  zip_file_t* member = zip_fopen_index(archive, index, 0);
  if (member == nullptr) return false;
  // The "x" makes fopen fail on an existing file, so a second member of the same name becomes a
  // fault instead of overwriting the first.
  std::FILE* file = std::fopen(to.c_str(), "wbx");
  bool copied = file != nullptr;
  char buffer[65536];
  zip_int64_t count = 0;
  while (copied && (count = zip_fread(member, buffer, sizeof buffer)) > 0) {
    copied = std::fwrite(buffer, 1, static_cast<std::size_t>(count), file) ==
             static_cast<std::size_t>(count);
  }
  // The loop also ends on a failed read, where count is negative; only 0 means the member was read
  // to its end.
  copied = copied && count == 0;
  // fclose writes out what is still buffered, so a full disk may show only here.
  if (file != nullptr && std::fclose(file) != 0) copied = false;
  zip_fclose(member);
  return copied;
}

}  // namespace

// False means that nothing was unpacked and `why` is set. A single bad member only adds to
// faults_, and the others are still unpacked.
bool UnpackedZip::Unpack(const fs::path& zip, std::string* why) {
  int error = 0;
  zip_t* archive = zip_open(zip.c_str(), ZIP_RDONLY, &error);
  if (archive == nullptr) {
    zip_error_t zipError;
    zip_error_init_with_code(&zipError, error);
    *why = std::string("it cannot be read as a zip: ") + zip_error_strerror(&zipError);
    zip_error_fini(&zipError);
    return false;
  }
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && temporary[0] != '\0' ? temporary : "/tmp") +
      "/checker-report.XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards `pattern` is the folder's real name.
  if (mkdtemp(pattern.data()) == nullptr) {
    *why = std::string("no folder to unpack it in: ") + std::strerror(errno);
    zip_close(archive);
    return false;
  }
  folder_ = pattern;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* rawName = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (rawName == nullptr) continue;
    std::string name = rawName;
    const bool folder = !name.empty() && name.back() == '/';
    if (folder) name.pop_back();
    // The resource forks a Mac's archiver adds are no part of the set.
    if (name == "__MACOSX" || name.rfind("__MACOSX/", 0) == 0) continue;
    if (!SafeName(name)) {
      faults_.push_back(
          {name, "a member whose name leads out of the zip's folder, not unpacked", "zip-member"});
      continue;
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // Unix archivers keep the file's mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
    // 120777, a link.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)) {
      faults_.push_back({name, "a link inside the zip, not unpacked", "zip-member"});
      continue;
    }
    std::error_code made;
    const fs::path to = folder_ / name;
    // A zip may lack entries for its folders, so a file's parents are made here. If that fails,
    // CopyMember cannot open the file and the member is reported.
    fs::create_directories(folder ? to : to.parent_path(), made);
    if (folder) continue;
    if (!CopyMember(archive, index, to)) {
      faults_.push_back({name, "a member that cannot be unpacked", "zip-member"});
    }
  }
  zip_close(archive);
  // A zip made from outside the set's folder holds that one folder at its top.
  root_ = folder_;
  std::error_code listed;
  for (;;) {
    fs::directory_iterator it(root_, listed);
    if (listed || it == fs::directory_iterator()) break;
    const fs::path only = it->path();
    // Goes down only while the folder holds a single entry that is itself a folder. `only` is
    // copied beforehand because ++it moves on to look for a second entry.
    if (!it->is_directory(listed) || ++it != fs::directory_iterator()) break;
    const std::string name = only.filename().string();
    // These names are part of a set's layout: FindTests looks for data/ beneath the folder it is
    // given, and stepping into secret/ would turn the test "secret/01" into "01".
    if (name == "data" || name == "input" || name == "output" || name == "sample" ||
        name == "secret" || name == "tests") {
      break;
    }
    root_ = only;
  }
  return true;
}

#else

// folder_ stays empty here, so the destructor has nothing to remove.
bool UnpackedZip::Unpack(const fs::path& zip, std::string* why) {
  (void)zip;
  *why = "this build of checker-report reads no zip (it was built without libzip)";
  return false;
}

#endif

}  // namespace checker::jury
