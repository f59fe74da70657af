// A console that keeps the code page 866 text in memory, with no terminal and no colours.
#include "tests/fuzz/console_capture.h"

#include "platform/console.h"

namespace {

std::string& Captured() {
  static std::string bytes;
  return bytes;
}

}  // namespace

const std::string& CapturedConsole() {
  return Captured();
}
void ClearConsole() {
  Captured().clear();
}

void checker::SetConsoleColour(int /*colour*/) {}
void checker::ShowOnConsole(const char* bytes, std::size_t count) {
  Captured().append(bytes, count);
}
int checker::ConsoleDescriptor() {
  return -1;
}
bool checker::ConsoleIsTerminal() {
  return false;
}
