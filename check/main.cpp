// The checker's entry point: start-up opens the judged files, the answer check decides unless a
// fault met in opening them did, and the calling convention delivers the verdict.
#include "check/answer_check.h"
#include "framework/conclusion.h"
#include "framework/startup.h"

// The fuzz builds compile this file with -Dmain=CheckerMain, to call it for each input.
int main(int argc, char** argv) {
  // Static and constant-initialised: its buffers lie zeroed in the program's image, so start-up
  // writes none of them.
  static checker::Judging judging;
  checker::StartJudging(argc, argv, &judging);
  if (!judging.Decided()) judging.Decide(checker::CheckAnswer(&judging));
  checker::EndRun(&judging);
}
