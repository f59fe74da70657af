// Files on Windows: Win32 handles with a read buffer of our own (platform/file.cpp), so no
// runtime translates CR LF or stops at byte 26 on its own. A handle is kept in the descriptor
// field: Windows handles are 32-bit values even in a 64-bit process, and INVALID_HANDLE_VALUE is
// -1 either way.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstdint>

#include "platform/file.h"

namespace {

HANDLE AsHandle(int descriptor) {
  return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(descriptor));
}

int AsDescriptor(HANDLE handle) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

}  // namespace

bool ReadOnlyFile::Open(const char* path) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a directory does not open, so it counts as missing.
  HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  descriptor_ = AsDescriptor(handle);
  failed_ = false;
  sawEnd_ = false;
  position_ = length_ = 0;
  return true;
}

void ReadOnlyFile::Close() {
  if (descriptor_ != -1) CloseHandle(AsHandle(descriptor_));
  descriptor_ = -1;
}

bool ReadOnlyFile::MeasureSize(std::int64_t* size) {
  LARGE_INTEGER bytes{};
  if (GetFileSizeEx(AsHandle(descriptor_), &bytes) == 0) return false;
  *size = bytes.QuadPart;
  return true;
}

bool ReadOnlyFile::Fill() {
  if (sawEnd_) return false;
  DWORD count = 0;
  if (ReadFile(AsHandle(descriptor_), buffer_, sizeof buffer_, &count, nullptr) == 0) {
    failed_ = true;
    count = 0;
  }
  if (count > 0) {
    position_ = 0;
    length_ = count;
    return true;
  }
  sawEnd_ = true;
  return false;
}

bool WriteWholeFile(const char* path, const char* bytes, std::size_t count) {
  HANDLE handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool whole = count <= MAXDWORD &&
               WriteFile(handle, bytes, static_cast<DWORD>(count), &written, nullptr) != 0 &&
               written == count;
  if (!whole) {
    // Back to empty: the verdict becomes a failure, and no partial report is left behind.
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
  }
  if (CloseHandle(handle) == 0) {
    if (whole) {
      HANDLE again = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
      if (again != INVALID_HANDLE_VALUE) CloseHandle(again);
    }
    whole = false;
  }
  return whole;
}
