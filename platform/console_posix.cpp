// The console on a POSIX system: the controlling terminal, with ANSI colours and the text
// converted from code page 866 to the terminal's character set by a built-in table; standard
// error where there is no terminal. Set up on first use, so a run that reports to a result file
// pays nothing for it.
#include "platform/large_files.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/code_page.h"
#include "platform/console.h"
#include "platform/write_all.h"

namespace checker {

namespace {

struct Console {
  bool ready = false;
  int descriptor = STDERR_FILENO;
  bool terminal = false;
  bool colours = false;
  CharacterSet characterSet = CharacterSet::Utf8;
};

Console console;

// The locale the environment names: LC_ALL, LC_CTYPE or LANG, the first one set.
const char* LocaleName() {
  static const char* const kVariables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
  for (const char* variable : kVariables) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

// The usual Russian, Ukrainian and Belarusian locale names without a codeset, with the
// character sets the C library's locale sources give them, so these load no locale file.
struct KnownLocale {
  const char* name;
  CharacterSet characterSet;
};
constexpr KnownLocale kKnownLocales[] = {
    {"ru_RU", CharacterSet::Iso8859_5},  {"ru_UA", CharacterSet::Koi8U},
    {"uk_UA", CharacterSet::Koi8U},      {"be_BY", CharacterSet::Windows1251},
    {"be_BY@latin", CharacterSet::Utf8}, {"russian", CharacterSet::Koi8R},
};

// The terminal's character set: the codeset the locale's name gives (ru_RU.KOI8-R), else the
// built-in one of a known name (ru_RU), else the one the C library has for the locale, UTF-8 for
// C and POSIX. Only a name that is none of these loads the locale.
CharacterSet TerminalCharacterSet() {
  const char* name = LocaleName();
  if (*name == '\0' || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) {
    return CharacterSet::Utf8;
  }
  if (const char* dot = std::strchr(name, '.')) {
    return CharacterSetNamed(dot + 1, std::strcspn(dot + 1, "@"));
  }
  for (const KnownLocale& known : kKnownLocales) {
    if (std::strcmp(name, known.name) == 0) return known.characterSet;
  }
  std::setlocale(LC_CTYPE, "");  // a locale that is not there leaves C, taken as UTF-8
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr) return CharacterSet::Utf8;
  return CharacterSetNamed(codeset, std::strlen(codeset));
}

void SetUp() {
  console.ready = true;
  int tty = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    console.descriptor = tty;
    console.terminal = true;
  } else if (isatty(STDERR_FILENO) == 1) {
    console.terminal = true;  // no /dev to find it by (a bare chroot), but standard error is one
  }
  if (console.terminal) {
    const char* term = std::getenv("TERM");
    console.colours = term == nullptr || std::strcmp(term, "dumb") != 0;
  }
  console.characterSet = TerminalCharacterSet();
}

// The console never fails: what cannot be shown is dropped.
void WriteToConsole(const char* bytes, std::size_t count) {
  WriteAll(console.descriptor, bytes, count);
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
  WriteToConsole(sequence, std::strlen(sequence));
}

void ShowOnConsole(const char* bytes, std::size_t count) {
  if (!console.ready) SetUp();
  constexpr std::size_t kPiece = 256;
  char converted[kMaxConvertedBytes * kPiece];
  while (count > 0) {
    std::size_t piece = count < kPiece ? count : kPiece;
    WriteToConsole(converted, ConvertCodePage866(console.characterSet, bytes, piece, converted));
    bytes += piece;
    count -= piece;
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

}  // namespace checker
