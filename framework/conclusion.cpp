// The end of a run: the convention delivers the verdict and names the exit status.
#include "framework/conclusion.h"

#include "framework/convention.h"
#include "framework/startup.h"
#include "platform/process.h"

namespace checker {

void Conclude(const ShortString& comment, ResultNumber n) {
  Reason reason;
  reason.AddCodePage866(comment);
  Conclude(comment, n, reason);
}

void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason) {
  Terminate(DeliverVerdict(invocation, DecideVerdict(comment, n, reason), JudgedFiles{}));
}

void EndJudging(Judging* judging) {
  const int status = DeliverVerdict(invocation, judging->Outcome(), judging->Files());
  judging->Close();
  Terminate(status);
}

}  // namespace checker
