// A sample judge's convention, the smallest a new judge can be: tests/sample_judge builds it in
// a copy of the sources to show that a judge is its own files.
//   checker-sample <input> <output> <answer>
// Exit status 0 for an accepted answer, 1 for any other verdict, 2 for a failure of the check;
// the jury's message on standard output, a line each.
// Executable: checker-sample
// Judges: no judge, the sample of a new one (tests/sample_judge)
#pragma once

#include "framework/convention.h"

namespace checker {

// Nothing besides the judged files.
struct SampleSettings {};

namespace conventions {
extern const Convention<SampleSettings> sample;
}  // namespace conventions

}  // namespace checker
