// The console on a POSIX system: the controlling terminal, with ANSI colours and the text
// converted from code page 866 to the locale's encoding; standard error where there is no
// terminal. Set up on first use, so a run that reports to a result file pays nothing for it.
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdint>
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
  bool utf8 = false;         // converted by the table below, without loading a converter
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

// Whether the locale the environment names (LC_ALL, LC_CTYPE, LANG, the first one set) is sure
// to come out below as UTF-8: its name says UTF-8, or it is the C locale, whose ASCII is taken
// as UTF-8. A locale so named that is not installed falls back to the C locale: UTF-8 again.
bool LocaleNamesUtf8() {
  const char* name = "";
  static const char* const kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  for (const char* variable : kVariables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      name = value;
      break;
    }
  }
  if (*name == '\0' || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return true;
  const char* dot = std::strchr(name, '.');
  if (dot == nullptr) return false;
  std::size_t length = std::strcspn(dot + 1, "@");
  return (length == 5 && strncasecmp(dot + 1, "UTF-8", 5) == 0) ||
         (length == 4 && strncasecmp(dot + 1, "UTF8", 4) == 0);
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
  if (LocaleNamesUtf8()) {  // the same outcome as below, without loading the locale
    console.utf8 = true;
    return;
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
  static const char* const kUtf8[] = {"UTF-8", "UTF8", nullptr};
  if (Named(codeset, kUtf8)) {
    console.utf8 = true;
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

// The characters of code page 866 from 128 on, as Unicode code points.
constexpr std::uint16_t kCodePage866High[128] = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// Converts code page 866 to UTF-8 by the table: the terminal encoding nearly every run meets,
// done without iconv, whose converter is a library loaded at run time and costs more than the
// rest of a run.
void WriteUtf8(const char* bytes, std::size_t count) {
  char out[1024];
  std::size_t used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (used > sizeof out - 3) {
      WriteAll(out, used);
      used = 0;
    }
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 128) {
      out[used++] = static_cast<char>(c);
      continue;
    }
    unsigned point = kCodePage866High[c - 128];
    if (point < 0x800) {
      out[used++] = static_cast<char>(0xC0 | point >> 6);
    } else {
      out[used++] = static_cast<char>(0xE0 | point >> 12);
      out[used++] = static_cast<char>(0x80 | (point >> 6 & 0x3F));
    }
    out[used++] = static_cast<char>(0x80 | (point & 0x3F));
  }
  WriteAll(out, used);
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
  } else if (console.utf8) {
    WriteUtf8(bytes, count);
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
