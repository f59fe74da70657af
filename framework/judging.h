// The judging of one test: its three judged files and its decision. A fault met in reading a
// judged file comes first, whatever the check decides after it; otherwise the check's decision
// is the judging's, once the rest of the output is checked. One judging serves test after test:
// each Open starts anew.
#pragma once

#include <optional>

#include "framework/decision.h"
#include "framework/fault_record.h"
#include "framework/judge_arguments.h"
#include "framework/report.h"
#include "framework/stream.h"

namespace checker {

class Judging;

// A problem's check: reads the judged files of an open judging and returns what it decided.
using Check = Decision (*)(Judging* judging);

// Whether a check may be run without an answer file: a missing one is a failure of the check
// unless the check reads it as empty.
enum class AnswerFile : std::uint8_t { Required, MayBeMissing };

class Judging {
 public:
  JudgeStream input;
  JudgeStream output;
  JudgeStream answer;
  // What the judge passes beyond the files, for the check.
  JudgeArguments arguments;

  // Opens the input, output and answer files in that order (a null output is standard input),
  // with nothing decided; a fault met on the way leaves the rest unopened. Each named file is
  // identified by its name first, so that the report files spare all three whatever verdict
  // comes first.
  void Open(const char* inputName, const char* outputName, const char* answerName);
  // Closes the files that are open.
  void Close();

  // Runs `check` on the opened files unless a fault decided already (a missing answer file is
  // one unless `answerFile` says it may be missing), then checks the rest of the output.
  void Judge(Check check, AnswerFile answerFile = AnswerFile::Required);
  // Takes the check's decision, unless one is taken already.
  void Decide(const Decision& decision);
  // The step after the check: an accepted answer must be followed by nothing but blanks in the
  // output, or it is a presentation error (its measure kept); a read error there is a failure.
  void CheckRestOfOutput();

  // Whether a fault was met or the check decided.
  bool Decided() const { return faults_.Met() || decision_.has_value(); }
  // The decision: the first fault's verdict, or the check's decision. Only once Decided().
  Decision Outcome() const;
  // The judged files as the system identified them, by name and as opened, for the report files
  // that must never replace one of them.
  JudgedFiles Files() const;

 private:
  FaultRecord faults_;
  // Empty until decided, so that a judging with static storage needs no code to initialise it.
  std::optional<Decision> decision_;
  // The input, output and answer as named (a null output is standard input), and as their names
  // denoted them before any was opened.
  const char* names_[3] = {};
  FileIdentity named_[3];
};

}  // namespace checker
