// ejudge's environment, and the directory it puts where the correct answer belongs, refused.
#include "convention/ejudge_call.h"

#include "platform/file.h"
#include "platform/process.h"

namespace checker {

bool EjudgeSets(const char* name) {
  const char* value = EnvironmentValue(name);
  return value != nullptr && value[0] != '\0';
}

std::optional<Verdict> DirectoryAsAnswer(const char* answer) {
  if (!IsDirectory(answer)) return std::nullopt;
  Reason reason;
  reason.Add("the problem needs use_corr = 1: the correct answer is the directory ");
  reason.AddName(answer);
  return FailureVerdict(ShortString("use_corr = 1: ") + answer, reason);
}

}  // namespace checker
