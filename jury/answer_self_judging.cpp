/*
 * Puts each test's own answer through the check as if it were an output, and turns any verdict but
 * acceptance into a note on that test. On the way every readable answer file is streamed into a
 * fingerprint, which is compared only with the first test's, so a set of equal files is found
 * without holding a file or a list of hashes. Missing and unreadable answers are not judged, and
 * one of them is enough to rule out the warning about equal files. The findings go into the
 * report, whose test set must be filled in before.
 */
#include "jury/answer_self_judging.h"

#include <cstdint>
#include <memory>

#include "jury/file_pieces.h"
#include "jury/pair_check.h"

namespace checker::jury {

namespace {

// A file's bytes as a size and a 64-bit FNV-1a hash, to tell files of the same bytes.
struct Fingerprint {
  std::uint64_t size = 0;
  std::uint64_t hash = 14695981039346656037ULL;
  bool operator==(const Fingerprint&) const = default;
};

void AddBytes(std::string_view piece, Fingerprint* print) {
  print->size += piece.size();
  for (const char c : piece) {
    // The cast keeps a byte from 0x80 up from being sign-extended into the hash's upper bits. The
    // hash carries over from piece to piece, so where the file is split does not change it.
    print->hash = (print->hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  }
}

// What the check said of the answer as its own output, or nothing when it accepted it.
void AddOwnVerdict(const PairResult& row, std::vector<AnswerNote>* notes) {
  switch (row.outcome) {
    case Outcome::Accepted:
      return;
    case Outcome::Failure:
      notes->push_back({true,
                        "the check fails on this test: " + row.reason,
                        Severity::Fault,
                        "check-fails",
                        {}});
      return;
    case Outcome::WrongAnswer:
    case Outcome::PresentationError:
      break;
  }
  notes->push_back({false,
                    std::string("the answer judged as its own output is ") +
                        OutcomeName(row.outcome) + ": " + row.reason,
                    Severity::Warning,
                    "answer-rejected",
                    {}});
}

}  // namespace

void JudgeAnswersAsOutputs(const ReportedCheck& check, Report* report) {
  const std::vector<TestCase>& tests = report->set.tests;
  // Notes are indexed by test from here on, so each test needs its entry, even one that ends with
  // no finding.
  report->notes.resize(tests.size());
  auto judging = std::make_unique<Judging>();
  Fingerprint first;
  bool same = true;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    Fingerprint print;
    if (tests[i].answerFault) {
      // The set's faults name the answer that is missing or no file.
      same = false;
      continue;
    }
    if (!ReadInPieces(tests[i].answer, [&](std::string_view piece) { AddBytes(piece, &print); })) {
      report->notes[i].push_back(
          {true, "the answer file cannot be read", Severity::Fault, "unreadable", {}});
      same = false;
      continue;
    }
    // A test that is not to be judged still counts in the comparison of the files below.
    if (tests[i].unjudged.empty()) {
      AddOwnVerdict(CheckPair(check, judging.get(), tests[i], tests[i].answer), &report->notes[i]);
    }
    // If test 0 was skipped, this stays a default fingerprint, but `same` is already false then
    // and cannot become true again.
    if (i == 0) first = print;
    same = same && print == first;
  }
  if (same && tests.size() >= 3) {
    report->setWarnings.push_back({false,
                                   "all " + std::to_string(tests.size()) +
                                       " tests have the same answer file: a likely copy mistake",
                                   Severity::Warning,
                                   "same-answer",
                                   {}});
  }
}

}  // namespace checker::jury
