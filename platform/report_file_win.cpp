// Report files on Windows. The file is opened without truncating it, so it can be checked
// before anything is written: a judged file opened under another name, or a link where links are
// refused, is left as it stands.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include "platform/report_file.h"

namespace checker {

bool WriteReportFile(const char* path, const char* bytes, std::size_t count,
                     const FileIdentity* judged, std::size_t judgedCount, Links links,
                     ReportFailure* failure) {
  *failure = {};
  // With FILE_FLAG_OPEN_REPARSE_POINT a symbolic link or junction opens as itself, to be refused.
  const DWORD noFollow = links == Links::Refused ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
  HANDLE handle = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | noFollow, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    failure->systemError = static_cast<int>(GetLastError());
    return false;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  bool usable = GetFileInformationByHandle(handle, &information) != 0;
  if (!usable) failure->systemError = static_cast<int>(GetLastError());
  const bool disk = GetFileType(handle) == FILE_TYPE_DISK;
  if (usable && links == Links::Refused &&
      !(disk && information.nNumberOfLinks == 1 &&
        (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)) {
    failure->notPlainFile = true;
    usable = false;
  }
  const std::uint64_t index =
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
  for (std::size_t i = 0; usable && i < judgedCount; ++i) {
    failure->judgedFile = judged[i].known && judged[i].volume == information.dwVolumeSerialNumber &&
                          judged[i].index == index;
    usable = !failure->judgedFile;
  }
  if (usable && disk) {
    usable = SetEndOfFile(handle) != 0;  // the pointer is at the start
    if (!usable) failure->systemError = static_cast<int>(GetLastError());
  }
  if (!usable) {
    CloseHandle(handle);
    return false;
  }
  DWORD written = 0;
  bool whole = count <= MAXDWORD &&
               WriteFile(handle, bytes, static_cast<DWORD>(count), &written, nullptr) != 0 &&
               written == count;
  if (!whole) failure->systemError = static_cast<int>(GetLastError());
  if (!whole && disk) {
    // Back to empty: the verdict becomes a failure, and no partial report is left behind.
    SetFilePointer(handle, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(handle);
  }
  if (CloseHandle(handle) == 0) {
    if (whole) failure->systemError = static_cast<int>(GetLastError());
    if (whole && disk) {
      HANDLE again = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, TRUNCATE_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | noFollow, nullptr);
      if (again != INVALID_HANDLE_VALUE) CloseHandle(again);
    }
    whole = false;
  }
  return whole;
}

}  // namespace checker
