// The judging of one test: the files opened in order and the first verdict kept.
#include "framework/judging.h"

namespace checker {

void Judging::Open(const char* inputName, const char* outputName, const char* answerName) {
  verdict_.reset();
  input.Open(inputName, InputRole, this);
  if (!Decided()) output.Open(outputName, OutputRole, this);
  if (!Decided()) answer.Open(answerName, AnswerRole, this);
}

void Judging::Close() {
  input.Close();
  output.Close();
  answer.Close();
}

void Judging::Conclude(const ShortString& comment, ResultNumber n) {
  Reason reason;
  reason.AddCodePage866(comment);
  Conclude(comment, n, reason);
}

void Judging::Conclude(const ShortString& comment, ResultNumber n, const Reason& reason) {
  if (Decided()) return;
  // A read error in what is left of the output decides a failure of its own first.
  const bool moreOutput = n == ResultOk && !output.AtEndAfterBlanks();
  if (Decided()) return;
  verdict_ =
      moreOutput ? MoreOutputVerdict(output.MoreOutputReason()) : DecideVerdict(comment, n, reason);
  input.SetEndState(true);
  output.SetEndState(true);
  answer.SetEndState(true);
}

JudgedFiles Judging::Files() const {
  return {{input.Identity(), output.Identity(), answer.Identity()}};
}

}  // namespace checker
