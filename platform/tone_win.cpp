// The tone on Windows: Beep on the console, a plain wait without one. Beep blocks for the tone on
// Windows itself, but not everywhere it runs, so whatever is left of the time is waited out.
#define WIN32_LEAN_AND_MEAN 1
#define NOMINMAX 1
#include <windows.h>

#include <cstdint>

#include "platform/console.h"
#include "platform/tone.h"

namespace checker {

namespace {

std::int64_t Now() {
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

}  // namespace

void SoundTone(int hertz, int milliseconds) {
  if (!ConsoleIsTerminal()) {
    Sleep(static_cast<DWORD>(milliseconds));
    return;
  }
  LARGE_INTEGER frequency{};
  QueryPerformanceFrequency(&frequency);
  std::int64_t start = Now();
  Beep(static_cast<DWORD>(hertz), static_cast<DWORD>(milliseconds));
  std::int64_t elapsed = (Now() - start) * 1000 / frequency.QuadPart;
  if (elapsed < milliseconds) Sleep(static_cast<DWORD>(milliseconds - elapsed));
}

}  // namespace checker
