// The end of a run: the convention delivers the verdict and names the exit status.
#include "framework/conclusion.h"

#include "framework/convention.h"
#include "platform/process.h"

namespace checker {

void EndRunWith(const Verdict& verdict) {
  // No judged file is named yet, nor any report file that could be one.
  Terminate(DeliverVerdict(verdict, JudgedFiles{}));
}

void EndRun(Judging* judging) {
  judging->CheckRestOfOutput();
  const int status = DeliverVerdict(judging->Outcome().verdict, judging->Files());
  judging->Close();
  Terminate(status);
}

}  // namespace checker
