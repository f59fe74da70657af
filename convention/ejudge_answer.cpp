// The directory ejudge puts where the correct answer belongs, refused.
#include "convention/ejudge_answer.h"

#include "framework/verdict.h"
#include "platform/file.h"

namespace checker {

void RefuseDirectoryAsAnswer(const char* answer) {
  if (!IsDirectory(answer)) return;
  Reason reason;
  reason.Add("the problem needs use_corr = 1: the correct answer is the directory ");
  reason.AddName(answer);
  Conclude(ShortString("use_corr = 1: ") + answer, ResultFailure, reason);
}

}  // namespace checker
