// The process on Windows: the command line arrives as one text, split here by the checker's own
// rule rather than the C runtime's. An argument is a run of bytes 33 to 255; every byte 0 to 32
// separates, quotation marks are ordinary bytes and nothing is escaped. The first run names the
// program and is skipped; argument 0 is the program's path as the system knows it.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include <cstddef>
#include <cstdlib>

#include "platform/process.h"

namespace checker {

namespace {

// Windows limits the command text to 32767 characters, so no more runs than half of that fit.
constexpr std::size_t kCommandLineCapacity = 32767;
constexpr std::size_t kPathCapacity = 32768;

char commandText[kCommandLineCapacity + 1];
char programPath[kPathCapacity];
const char* arguments[kCommandLineCapacity / 2 + 2];

bool Separates(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// True when every byte was written.
bool WriteToHandle(DWORD which, const char* bytes, std::size_t count) {
  HANDLE handle = GetStdHandle(which);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  while (count > 0) {
    DWORD piece = count < MAXDWORD ? static_cast<DWORD>(count) : MAXDWORD;
    DWORD written = 0;
    if (WriteFile(handle, bytes, piece, &written, nullptr) == 0 || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

}  // namespace

CommandLine StartProcess(int /*argc*/, char** /*argv*/) {
  DWORD pathLength = GetModuleFileNameA(nullptr, programPath, kPathCapacity);
  if (pathLength == 0 || pathLength >= kPathCapacity) programPath[0] = '\0';
  arguments[0] = programPath;

  const char* source = GetCommandLineA();
  std::size_t length = 0;
  if (source != nullptr) {
    while (length < kCommandLineCapacity && source[length] != '\0') {
      commandText[length] = source[length];
      ++length;
    }
  }
  commandText[length] = '\0';

  int runs = 0;
  std::size_t i = 0;
  for (;;) {
    while (i < length && Separates(commandText[i])) commandText[i++] = '\0';
    if (i == length) break;
    if (runs > 0) arguments[runs] = commandText + i;
    ++runs;
    while (i < length && !Separates(commandText[i])) ++i;
  }
  CommandLine line;
  line.count = runs > 0 ? runs - 1 : 0;
  arguments[line.count + 1] = nullptr;
  line.arguments = arguments;
  return line;
}

bool WriteStandardOutput(const char* bytes, std::size_t count) {
  return WriteToHandle(STD_OUTPUT_HANDLE, bytes, count);
}

void WriteStandardError(const char* bytes, std::size_t count) {
  WriteToHandle(STD_ERROR_HANDLE, bytes, count);
}

const char* EnvironmentValue(const char* name) {
  return std::getenv(name);
}

void Terminate(int status) {
  ExitProcess(static_cast<UINT>(status & 0xFF));
}

}  // namespace checker
