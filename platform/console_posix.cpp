// The console on a POSIX system: the controlling terminal, with ANSI colours and the text
// converted from code page 866 to the locale's encoding; standard error where there is no
// terminal. Set up on first use, so a run that reports to a result file pays nothing for it.
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"

namespace {

struct Console {
  bool ready = false;
  int descriptor = STDERR_FILENO;
  bool terminal = false;
  bool colours = false;
  bool passThrough = false;  // the terminal itself shows code page 866
  bool converting = false;
  iconv_t converter{};
};

Console console;

bool Named(const char* codeset, const char* const* names) {
  for (; *names != nullptr; ++names) {
    if (strcasecmp(codeset, *names) == 0) return true;
  }
  return false;
}

void SetUp() {
  console.ready = true;
  int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    console.descriptor = tty;
    console.terminal = true;
    const char* term = std::getenv("TERM");
    console.colours = term == nullptr || std::strcmp(term, "dumb") != 0;
  }
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  static const char* const kAscii[] = {"ANSI_X3.4-1968", "ASCII", "US-ASCII", "", nullptr};
  static const char* const kCodePage866[] = {"IBM866", "CP866", "866", "CSIBM866", nullptr};
  if (codeset == nullptr || Named(codeset, kAscii)) codeset = "UTF-8";
  if (Named(codeset, kCodePage866)) {
    console.passThrough = true;
    return;
  }
  console.converter = iconv_open(codeset, "CP866");
  // NOLINTNEXTLINE(performance-no-int-to-ptr): iconv_open reports failure as the descriptor -1
  console.converting = console.converter != reinterpret_cast<iconv_t>(-1);
}

void WriteAll(const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = write(console.descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the console never fails: what cannot be shown is dropped
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
}

// Converts code page 866 to the terminal's encoding; a character it cannot show becomes '?'.
void WriteConverted(const char* bytes, std::size_t count) {
  char out[1024];
  char* in = const_cast<char*>(bytes);
  std::size_t left = count;
  while (left > 0) {
    char* next = out;
    std::size_t room = sizeof out;
    std::size_t result = iconv(console.converter, &in, &left, &next, &room);
    if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
      if (room > 0) {  // an unconvertible byte: show '?' and go on after it
        *next++ = '?';
        ++in;
        --left;
      }
    }
    WriteAll(out, static_cast<std::size_t>(next - out));
  }
}

// ANSI foreground codes for the PC palette; light grey is the terminal's own default colour.
const char* ColourSequence(int colour) {
  switch (colour) {
    case 10:
      return "\x1b[92m";
    case 11:
      return "\x1b[96m";
    case 12:
      return "\x1b[91m";
    case 14:
      return "\x1b[93m";
    default:
      return "\x1b[39m";
  }
}

}  // namespace

void SetConsoleColour(int colour) {
  if (!console.ready) SetUp();
  if (!console.colours) return;
  const char* sequence = ColourSequence(colour);
  WriteAll(sequence, std::strlen(sequence));
}

void WriteConsole(const char* bytes, std::size_t count) {
  if (!console.ready) SetUp();
  if (console.passThrough) {
    WriteAll(bytes, count);
  } else if (console.converting) {
    WriteConverted(bytes, count);
  } else {  // no converter for this encoding: plain ASCII survives, the rest shows as '?'
    for (std::size_t i = 0; i < count; ++i) {
      char c = static_cast<unsigned char>(bytes[i]) < 128 ? bytes[i] : '?';
      WriteAll(&c, 1);
    }
  }
}

int ConsoleDescriptor() {
  if (!console.ready) SetUp();
  return console.descriptor;
}

bool ConsoleIsTerminal() {
  if (!console.ready) SetUp();
  return console.terminal;
}
