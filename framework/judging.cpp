// The judging of one test: the files opened in order and the first verdict kept.
#include "framework/judging.h"

#include <algorithm>
#include <iterator>

namespace checker {

void Judging::Open(const char* inputName, const char* outputName, const char* answerName) {
  verdict_.reset();
  names_[0] = inputName;
  names_[1] = outputName;
  names_[2] = answerName;
  for (int i = 0; i < 3; ++i) {
    named_[i] = names_[i] != nullptr ? IdentifyFile(names_[i]) : FileIdentity{};
  }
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
  JudgedFiles files;
  const FileIdentity identities[JudgedFiles::kCount] = {
      named_[0], named_[1], named_[2], input.Identity(), output.Identity(), answer.Identity()};
  std::copy(std::begin(identities), std::end(identities), files.identities);
  std::copy(std::begin(names_), std::end(names_), files.names);
  return files;
}

}  // namespace checker
