// The tone on Linux: the PC speaker of a virtual console where the console allows it, the
// terminal bell on any other terminal, silence without a terminal; the wait happens in every case.
#include "platform/large_files.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/console.h"
#include "platform/tone.h"
#include "platform/write_all.h"

#if defined(__linux__)
#include <linux/kd.h>
#endif

namespace checker {

namespace {

// Blocks for the whole time, going on after any signal that interrupts the wait.
void WaitFor(int milliseconds) {
  timespec left{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

void SoundTone(int hertz, int milliseconds) {
  if (!ConsoleIsTerminal()) {
    WaitFor(milliseconds);
    return;
  }
  int descriptor = ConsoleDescriptor();
#if defined(__linux__)
  constexpr int kTimerClock = 1193180;  // the PC timer that divides down to the tone
  if (ioctl(descriptor, KIOCSOUND, kTimerClock / hertz) == 0) {
    WaitFor(milliseconds);
    ioctl(descriptor, KIOCSOUND, 0);
    return;
  }
#endif
  WriteAll(descriptor, "\a", 1);
  WaitFor(milliseconds);
}

}  // namespace checker
