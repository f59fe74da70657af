// The end of a run: the convention delivers the verdict and names the exit status.
#include "framework/conclusion.h"

#include "framework/convention.h"
#include "platform/process.h"

namespace checker {

void Conclude(const ShortString& comment, ResultNumber n) {
  Reason reason;
  reason.AddCodePage866(comment);
  Conclude(comment, n, reason);
}

void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason) {
  // No judged file is named yet, nor any report file that could be one.
  Terminate(DeliverVerdict(DecideVerdict(comment, n, reason), JudgedFiles{}));
}

void EndJudging(Judging* judging) {
  const int status = DeliverVerdict(judging->Outcome(), judging->Files());
  judging->Close();
  Terminate(status);
}

}  // namespace checker
