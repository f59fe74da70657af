// Start-up: the usage failure.
#include "framework/startup.h"

#include "framework/verdict_texts.h"

namespace checker {

Verdict UsageFailure(const CommandLine& line, const char* parameters) {
  const char* program = ProgramName(line.arguments[0]);
  Reason usage;
  usage.Add("usage: ");
  usage.AddBareName(line.arguments[0]);  // the program as it was started, its directory kept
  usage.Add(parameters);
  return FailureVerdict(messages::kUsage + ShortString(program) + parameters, usage);
}

}  // namespace checker
