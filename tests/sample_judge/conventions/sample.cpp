// checker-sample, the sample judge of tests/sample_judge: its rows for the shared tables, and its
// own test of the message on standard output.
#include <gtest/gtest.h>

#include "tests/conventions/judge.h"

namespace {

// The files in the order of its command line.
void Call(const Case& c, RunOptions* options) {
  options->argv.insert(options->argv.end(), {c.input, c.output, c.answer});
}

const Judge kSample{
    .name = "checker-sample",
    .path = SAMPLE_PATH,
    .driver = SAMPLE_DRIVER_PATH,
    .heard = {{0, {0, "ok: <why>\n", "", ""}, "\n"},
              {1, {1, "wrong answer: <why>\n", "", ""}, "\n"},
              {2, {1, "presentation error: <why>\n", "", ""}, "\n"},
              {5, {2, "check failed: <why>\n", "", ""}, "\n"},
              {6, {1, "partial score 0: <why>\n", "", ""}, "\n"},
              {7, {1, "partial score 1: <why>\n", "", ""}, "\n"},
              {16, {1, "partial score 10: <why>\n", "", ""}, "\n"}},
    .call = Call,
    .accepted = {{"in", "out", "ans"}},
    .refused = {{}, {"in", "out"}, {"in", "out", "ans", "extra"}},
    .parameters = " <input> <output> <answer>",
    .messageOnStandardOutput = true,
};
const bool kAdded = AddJudge(&kSample);

// Every line of the reason on a line of its own, nothing on standard error.
TEST(SampleMessage, ALineForEachLineOfTheReason) {
  Case c;
  c.Output("12.6").Answer("12.5");
  const RunResult run = RunProgram(JudgeCall(kSample, c, SAMPLE_PATH));
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardOutput,
            "wrong answer: expected 12.5, found 12.6;\ndifference 0.100000000000000000347 is not "
            "below the tolerance 0.000999999999999999999958\n");
  EXPECT_EQ(run.standardError, "");
}

}  // namespace
