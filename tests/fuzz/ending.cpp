// The process layer of the fuzz builds, in place of platform/process_posix.cpp: the command line
// as the product reads it, standard streams kept in memory for the run, and a Terminate that
// longjmps back to RunUntilTerminate. The frames it jumps over hold nothing that needs destroying
// when the run ends.
#include "tests/fuzz/ending.h"

#include <csetjmp>
#include <cstdlib>

#include "platform/process.h"

namespace {

std::jmp_buf* harness = nullptr;
int endStatus = -1;

std::string& StandardOutput() {
  static std::string bytes;
  return bytes;
}
std::string& StandardError() {
  static std::string bytes;
  return bytes;
}

}  // namespace

checker::CommandLine checker::StartProcess(int argc, char** argv) {
  static const char* const kNoArguments[] = {nullptr};
  CommandLine line;
  line.count = argc > 0 ? argc - 1 : 0;
  line.arguments = argv != nullptr ? argv : kNoArguments;
  return line;
}

bool checker::WriteStandardOutput(const char* bytes, std::size_t count) {
  StandardOutput().append(bytes, count);
  return true;
}
void checker::WriteStandardError(const char* bytes, std::size_t count) {
  StandardError().append(bytes, count);
}

const char* checker::EnvironmentValue(const char* name) {
  return std::getenv(name);
}

void checker::Terminate(int status) {
  if (harness == nullptr) std::abort();  // ended outside a harnessed run
  endStatus = status & 0xFF;
  std::longjmp(*harness, 1);
}

int RunUntilTerminate(void (*body)(void*), void* context) {
  std::jmp_buf here;
  endStatus = -1;
  StandardOutput().clear();
  StandardError().clear();
  harness = &here;
  if (setjmp(here) == 0) body(context);  // NOLINT(cert-err52-cpp): the jump is the point here
  harness = nullptr;
  return endStatus;
}

const std::string& CapturedStandardOutput() {
  return StandardOutput();
}
const std::string& CapturedStandardError() {
  return StandardError();
}
