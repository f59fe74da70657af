// The judging of one test: its three judged files and its verdict. The first verdict decided is
// the one kept, whether the check reaches it or a stream meets a fault; deciding it puts every
// stream at its end, so the rest of the check reads nothing more and cannot change it. One
// judging serves test after test: each Open starts anew.
#pragma once

#include <optional>

#include "framework/report.h"
#include "framework/stream.h"
#include "framework/verdict.h"

namespace checker {

class Judging {
 public:
  JudgeStream input;
  JudgeStream output;
  JudgeStream answer;

  // Opens the input, output and answer files in that order (a null output is standard input),
  // with no verdict decided; a verdict decided on the way leaves the rest unopened. Each named
  // file is identified by its name first, so that the report files spare all three whatever
  // verdict comes first.
  void Open(const char* inputName, const char* outputName, const char* answerName);
  // Closes the files that are open.
  void Close();

  // Decides the verdict for comment `comment` and result number `n`, unless one is decided
  // already: for an accepted answer it first checks that only blanks are left in the output.
  // Without a reason the comment is the reason.
  void Conclude(const ShortString& comment, ResultNumber n);
  // The same, with why the verdict was reached in the jury's words.
  void Conclude(const ShortString& comment, ResultNumber n, const Reason& reason);

  bool Decided() const { return verdict_.has_value(); }
  // The verdict decided; only once Decided().
  const Verdict& Outcome() const { return *verdict_; }
  // The judged files as the system identified them, by name and as opened, for the report files
  // that must never replace one of them.
  JudgedFiles Files() const;

 private:
  // The input, output and answer as named (a null output is standard input), and as their names
  // denoted them before any was opened.
  const char* names_[3] = {};
  FileIdentity named_[3];
  // Empty until decided, so that a judging with static storage needs no code to initialise it.
  std::optional<Verdict> verdict_;
};

}  // namespace checker
