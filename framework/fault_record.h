// The first fault met in reading the judged files of one judging: a stream that meets bad data
// records the verdict it gives here and goes on at its end, and the judging takes the fault for
// its verdict. Later faults are dropped.
#pragma once

#include <optional>

#include "framework/verdict.h"

namespace checker {

class FaultRecord {
 public:
  void Reset() { fault_.reset(); }
  // Keeps `verdict` unless a fault is recorded already.
  void Record(const Verdict& verdict) {
    if (!fault_.has_value()) fault_ = verdict;
  }
  bool Met() const { return fault_.has_value(); }
  // The verdict of the first fault; only once Met().
  const Verdict& First() const { return *fault_; }

 private:
  // Empty until a fault is met, so that a judging with static storage needs no code to
  // initialise it.
  std::optional<Verdict> fault_;
};

}  // namespace checker
