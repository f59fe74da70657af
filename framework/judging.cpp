// The judging of one test: the files opened in order, the first fault kept before the check's
// decision, and the rest of the output checked after it.
#include "framework/judging.h"

#include <algorithm>
#include <iterator>

#include "framework/verdict_texts.h"

namespace checker {

void Judging::Open(const char* inputName, const char* outputName, const char* answerName) {
  faults_.Reset();
  decision_.reset();
  names_[0] = inputName;
  names_[1] = outputName;
  names_[2] = answerName;
  for (int i = 0; i < 3; ++i) {
    named_[i] = names_[i] != nullptr ? IdentifyFile(names_[i]) : FileIdentity{};
  }
  input.Open(inputName, InputRole, &faults_);
  if (!Decided()) output.Open(outputName, OutputRole, &faults_);
  if (!Decided()) answer.Open(answerName, AnswerRole, &faults_);
}

void Judging::Close() {
  input.Close();
  output.Close();
  answer.Close();
}

void Judging::Judge(Check check, AnswerFile answerFile) {
  if (!Decided() && answerFile == AnswerFile::Required && !answer.Exists()) {
    Reason reason;
    reason.Add("the answer file ");
    reason.AddName(names_[2]);
    reason.Add(" does not exist");
    faults_.Record(FailureVerdict(messages::kMissingFile + ShortString(names_[2]), reason));
  }
  if (!Decided()) Decide(check(this));
  CheckRestOfOutput();
}

void Judging::Decide(const Decision& decision) {
  if (!decision_.has_value()) decision_ = decision;
}

void Judging::CheckRestOfOutput() {
  if (faults_.Met() || !decision_.has_value()) return;
  if (decision_->verdict.kind != VerdictKind::Accepted) return;
  // A read error in what is left of the output is a fault, which comes first.
  if (output.AtEndAfterBlanks() || faults_.Met()) return;
  decision_->verdict = MoreOutputVerdict(output.MoreOutputReason());
}

Decision Judging::Outcome() const {
  if (!faults_.Met()) return *decision_;
  Decision fault;
  fault.verdict = faults_.First();
  return fault;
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
