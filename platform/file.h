// Judged files as the system offers them: opened for reading only, read in blocks (a regular file
// again at any offset), measured and closed through an opaque handle. Nothing here fails loudly:
// each operation says how it went.
#pragma once

#include <cstddef>
#include <cstdint>

namespace checker {

// An open file of the system's; what it holds is the system layer's business.
struct FileHandle {
  std::uintptr_t system = 0;
};

// Which file an open handle is, whatever name it was opened by (device and inode, or volume
// and file index); `known` is false when the system would not say.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool known = false;
};

// What opening a file found out about it, in the one look the system takes: its size in bytes
// (0 where the system gives none, as for a pipe), which file it is, and whether it is a regular
// file, whose bytes can be read again at any offset (no pipe, terminal or device).
struct FileFacts {
  std::int64_t size = 0;
  FileIdentity identity;
  bool regular = false;
};

// How opening a file went. Missing: no such name, a missing directory on the path, or a
// directory. Failed: the file exists but cannot be opened (no permission, no descriptors left,
// an I/O error, a name too long, a loop of links, or it cannot be measured).
enum class OpenOutcome : std::uint8_t { Opened, Missing, Failed };

// Opens an existing file for reading only, creating and truncating nothing, and measures it.
OpenOutcome OpenFile(const char* path, FileHandle* file, FileFacts* facts);
// The process's standard input as a judged file: Failed when it is not open for reading (the
// process started without one, for instance).
OpenOutcome OpenStandardInput(FileHandle* file, FileFacts* facts);
// Reads up to `capacity` bytes: the number read, 0 at the end, or -1 on a read error. Where no
// data is there yet it waits, a non-blocking pipe as a blocking one.
std::ptrdiff_t ReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity);
// The offset in a regular file where the next ReadBytes starts, from the file's first byte; -1
// where the system will not say.
std::int64_t ReadPosition(FileHandle file);
// Reads up to `capacity` bytes of a regular file from `offset` on, leaving where ReadBytes goes
// on unchanged: the number read, 0 past the end, or -1 on a read error.
std::ptrdiff_t ReadBytesAt(FileHandle file, std::int64_t offset, unsigned char* bytes,
                           std::size_t capacity);
// Closes the file; false when the system reports an error in closing it, as a file written to
// may (a delayed write error, a quota): the report files are closed here too.
bool CloseFile(FileHandle file);

// Which file the name denotes, through symbolic links, without opening it; unknown where the name
// leads nowhere or the system would not say. Taken for a judged file before any is opened, so that
// no report written later replaces one, whatever ends the run first.
FileIdentity IdentifyFile(const char* path);

// Whether the name denotes a directory (through symbolic links); false for anything else, and
// where the system cannot tell.
bool IsDirectory(const char* path);

}  // namespace checker
