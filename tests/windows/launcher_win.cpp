// Test tool: starts a Windows program with an exact command text, which a Linux process cannot
// hand over through Wine (Wine quotes and escapes the arguments it is given). The text comes
// from CHECKER_COMMAND_LINE; CHECKER_PROGRAM, when set, names the program file apart from the
// text; CHECKER_ATTRIBUTE, when set, is the console text attribute (hex) set before the start;
// CHECKER_HOLD, when set, is a file the launcher keeps open while the program runs: "w:NAME"
// open for writing as a program still writing it would (sharing reads and writes), "r:NAME" open
// for reading with writers shut out, "x:NAME" open for reading with every other opener shut out.
// The program's exit status becomes the launcher's.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace {

char text[32768];
char program[32768];
char attribute[16];
char hold[32768];

}  // namespace

int main() {
  DWORD length = GetEnvironmentVariableA("CHECKER_COMMAND_LINE", text, sizeof text);
  if (length == 0 || length >= sizeof text) return 101;
  length = GetEnvironmentVariableA("CHECKER_PROGRAM", program, sizeof program);
  const char* application = length > 0 && length < sizeof program ? program : nullptr;
  length = GetEnvironmentVariableA("CHECKER_ATTRIBUTE", attribute, sizeof attribute);
  if (length > 0 && length < sizeof attribute) {
    HANDLE screen =
        CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE) return 102;
    WORD value = 0;
    for (const char* p = attribute; *p != '\0'; ++p) {
      int digit = *p <= '9' ? *p - '0' : (*p | 0x20) - 'a' + 10;
      value = static_cast<WORD>(value * 16 + digit);
    }
    SetConsoleTextAttribute(screen, value);
    CloseHandle(screen);
  }
  length = GetEnvironmentVariableA("CHECKER_HOLD", hold, sizeof hold);
  if (length > 2 && length < sizeof hold) {
    // The handle stays open until the launcher ends, after the program.
    bool writing = hold[0] == 'w';
    DWORD sharing = writing ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    if (hold[0] == 'x') sharing = 0;
    HANDLE held = CreateFileA(hold + 2, writing ? GENERIC_WRITE : GENERIC_READ, sharing, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) return 104;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessA(application, text, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                     &process) == 0) {
    return 103;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  return static_cast<int>(status);
}
