// The console on Windows: the console screen itself (CONOUT$), never standard output, so a
// redirected standard output takes no part in the report. Colours are the console's own text
// attributes over the background found when the report began; code page 866 text is shown
// through UTF-16, leaving the console's code page as the user set it. Without a console the text
// goes to standard error as UTF-8, without colours. Set up on first use.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include "platform/console.h"
#include "platform/process.h"

namespace checker {

namespace {

constexpr UINT kCodePage866 = 866;
constexpr WORD kBackgroundBits = 0xF0;
constexpr WORD kForegroundBits = 0x0F;
constexpr int kStandardErrorDescriptor = 2;
constexpr std::size_t kConsolePiece = 256;

struct Console {
  bool ready = false;
  HANDLE screen = INVALID_HANDLE_VALUE;  // the console screen buffer, when there is one
  WORD background = 0;
};

Console console;

void SetUp() {
  console.ready = true;
  HANDLE screen =
      CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (screen == INVALID_HANDLE_VALUE) return;
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (GetConsoleScreenBufferInfo(screen, &info) == 0) {  // a file or device, not a console
    CloseHandle(screen);
    return;
  }
  console.screen = screen;
  console.background = info.wAttributes & kBackgroundBits;
}

void WriteScreen(const wchar_t* text, DWORD count) {
  while (count > 0) {
    DWORD written = 0;
    if (WriteConsoleW(console.screen, text, count, &written, nullptr) == 0 || written == 0) return;
    text += written;
    count -= written;
  }
}

// Code page 866 has one byte per character, so the text converts piece by piece.
void WritePiece(const char* bytes, int count) {
  wchar_t wide[kConsolePiece];
  int length = MultiByteToWideChar(kCodePage866, 0, bytes, count, wide, kConsolePiece);
  if (length <= 0) return;
  if (console.screen != INVALID_HANDLE_VALUE) {
    WriteScreen(wide, static_cast<DWORD>(length));
    return;
  }
  char utf8[3 * kConsolePiece];
  int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8, static_cast<int>(sizeof utf8),
                                 nullptr, nullptr);
  if (size > 0) WriteStandardError(utf8, static_cast<std::size_t>(size));
}

}  // namespace

void SetConsoleColour(int colour) {
  if (!console.ready) SetUp();
  if (console.screen == INVALID_HANDLE_VALUE) return;
  WORD foreground = static_cast<WORD>(colour) & kForegroundBits;
  SetConsoleTextAttribute(console.screen, static_cast<WORD>(console.background | foreground));
}

void ShowOnConsole(const char* bytes, std::size_t count) {
  if (!console.ready) SetUp();
  while (count > 0) {
    std::size_t piece = count < kConsolePiece ? count : kConsolePiece;
    WritePiece(bytes, static_cast<int>(piece));
    bytes += piece;
    count -= piece;
  }
}

// The console screen has no C descriptor; -1 stands for it.
int ConsoleDescriptor() {
  if (!console.ready) SetUp();
  return console.screen != INVALID_HANDLE_VALUE ? -1 : kStandardErrorDescriptor;
}

bool ConsoleIsTerminal() {
  if (!console.ready) SetUp();
  return console.screen != INVALID_HANDLE_VALUE;
}

}  // namespace checker
