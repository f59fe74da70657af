// Judged files on Windows: Win32 handles, read in binary, so no runtime translates CR LF or
// stops at byte 26 on its own.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include "platform/file.h"

namespace checker {

namespace {

HANDLE HandleOf(FileHandle file) {
  return reinterpret_cast<HANDLE>(file.system);
}

// The size and identity of an open handle; false when the size of a disk file cannot be taken.
// A pipe or a device has no size, and no identity that a report file could share; a disk file
// whose identity the system will not give has none either (the size check stays).
bool MeasureHandle(HANDLE handle, FileFacts* facts) {
  *facts = {};
  if (GetFileType(handle) != FILE_TYPE_DISK) return true;
  facts->regular = true;
  LARGE_INTEGER bytes{};
  if (GetFileSizeEx(handle, &bytes) == 0) return false;
  facts->size = bytes.QuadPart;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) == 0) return true;
  facts->identity.volume = information.dwVolumeSerialNumber;
  facts->identity.index =
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
  facts->identity.known = true;
  return true;
}

}  // namespace

OpenOutcome OpenFile(const char* path, FileHandle* file, FileFacts* facts) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open: it counts as missing.
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                   error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME;
    if (!missing && error == ERROR_ACCESS_DENIED) {  // also what a directory gives
      DWORD attributes = GetFileAttributesA(path);
      missing = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    }
    return missing ? OpenOutcome::Missing : OpenOutcome::Failed;
  }
  if (!MeasureHandle(handle, facts)) {
    CloseHandle(handle);
    return OpenOutcome::Failed;
  }
  file->system = reinterpret_cast<std::uintptr_t>(handle);
  return OpenOutcome::Opened;
}

OpenOutcome OpenStandardInput(FileHandle* file, FileFacts* facts) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (input == nullptr || input == INVALID_HANDLE_VALUE) return OpenOutcome::Failed;
  HANDLE copy = INVALID_HANDLE_VALUE;
  if (DuplicateHandle(GetCurrentProcess(), input, GetCurrentProcess(), &copy, 0, FALSE,
                      DUPLICATE_SAME_ACCESS) == 0) {
    return OpenOutcome::Failed;
  }
  if (!MeasureHandle(copy, facts)) {
    CloseHandle(copy);
    return OpenOutcome::Failed;
  }
  file->system = reinterpret_cast<std::uintptr_t>(copy);
  return OpenOutcome::Opened;
}

std::ptrdiff_t ReadBytes(FileHandle file, unsigned char* bytes, std::size_t capacity) {
  DWORD count = 0;
  DWORD asked = capacity < MAXDWORD ? static_cast<DWORD>(capacity) : MAXDWORD;
  if (::ReadFile(HandleOf(file), bytes, asked, &count, nullptr) == 0) {
    // The writer of a pipe closing it is its end, not a fault.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
  }
  return static_cast<std::ptrdiff_t>(count);
}

std::int64_t ReadPosition(FileHandle file) {
  LARGE_INTEGER position{};
  if (SetFilePointerEx(HandleOf(file), LARGE_INTEGER{}, &position, FILE_CURRENT) == 0) return -1;
  return position.QuadPart;
}

std::ptrdiff_t ReadBytesAt(FileHandle file, std::int64_t offset, unsigned char* bytes,
                           std::size_t capacity) {
  // A read at an offset moves the position of a handle opened for synchronous reads, so it is
  // put back where it was.
  const std::int64_t position = ReadPosition(file);
  if (position < 0 || offset < 0) return -1;
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(offset));
  at.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(offset) >> 32);
  DWORD count = 0;
  DWORD asked = capacity < MAXDWORD ? static_cast<DWORD>(capacity) : MAXDWORD;
  const bool read = ::ReadFile(HandleOf(file), bytes, asked, &count, &at) != 0;
  const bool pastEnd = !read && GetLastError() == ERROR_HANDLE_EOF;
  LARGE_INTEGER back{};
  back.QuadPart = position;
  if (SetFilePointerEx(HandleOf(file), back, nullptr, FILE_BEGIN) == 0) return -1;
  if (pastEnd) return 0;
  return read ? static_cast<std::ptrdiff_t>(count) : -1;
}

bool CloseFile(FileHandle file) {
  return CloseHandle(HandleOf(file)) != 0;
}

FileIdentity IdentifyFile(const char* path) {
  // No access asked for: the handle serves to identify the file, a directory included.
  HANDLE handle = CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  FileIdentity identity;
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileInformationByHandle(handle, &information) != 0) {
    identity.volume = information.dwVolumeSerialNumber;
    identity.index = (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
    identity.known = true;
  }
  CloseHandle(handle);
  return identity;
}

bool IsDirectory(const char* path) {
  const DWORD attributes = GetFileAttributesA(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace checker
