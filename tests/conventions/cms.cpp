// checker-cms as CMS runs a task's checker: its rows for the shared tables, and its own escapes
// of what CMS refuses in a message.
#include <gtest/gtest.h>

#include "tests/conventions/judge.h"

namespace {

const std::string kCmsLine = "\nADMIN_MESSAGE: ";

// The files in the order CMS passes them: the correct output before the contestant's.
void Call(const Case& c, RunOptions* options) {
  options->argv.insert(options->argv.end(), {c.input, c.answer, c.output});
}

const Judge kCms{
    .name = "checker-cms",
    .path = CMS_PATH,
    .driver = CMS_DRIVER_PATH,
    .heard =
        {
            {0, {0, "1.0\n", "translate:success\nADMIN_MESSAGE: ok: <why>\n", ""}, kCmsLine},
            {1,
             {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: wrong answer: <why>\n", ""},
             kCmsLine},
            {2,
             {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: presentation error: <why>\n", ""},
             kCmsLine},
            {5, {1, "", "ADMIN_MESSAGE: check failed: <why>\n", ""}, kCmsLine},
            {6,
             {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 0: <why>\n", ""},
             kCmsLine},
            {7,
             {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 1: <why>\n", ""},
             kCmsLine},
            {16,
             {0, "0.0\n", "translate:wrong\nADMIN_MESSAGE: partial score 10: <why>\n", ""},
             kCmsLine},
        },
    .call = Call,
    .accepted = {{"in", "ans", "out"}, {"in", "ans", "out", "batch"}},
    .refused = {{"in", "ans"}, {"in", "ans", "out", "outputonly", "extra"}},
    .parameters = " <input> <correct output> <contestant output> [batch | outputonly]",
    // U+00A0 to U+00BF, which the quoting rule leaves and CMS refuses, as \u00NN: of QuotedLines
    // the row of a C1 control and bidirectional controls and the row of CMS's edge, then of
    // MisleadingLines the soft hyphen's.
    // NOLINTNEXTLINE(misc-misleading-bidirectional)
    .quoted = {{"\xC2\x9B\xE2\x80\xAE\xE2\x80\xA8\xD8\x9C\xE2\x81\xA6\xC2\xAB",
                NoNumber("'\\u009B\\u202E\\u2028\\u061C\\u2066\\u00AB'")},
               {"\xC2\x80\xC2\xA0\xC2\xBF\xC3\x80", NoNumber("'\\u0080\\u00A0\\u00BF\xC3\x80'")},
               {"\xC2\xAC\xC2\xAD\xC2\xAE",
                "expected 12.5, found no number: '\\u00AC\\u00AD\\u00AE', read as 0;\ndifference "
                "12.5 is not below the tolerance 0.000999999999999999999958"}},
};
const bool kAdded = AddJudge(&kCms);

// CMS refuses messages with control characters, or U+007F to U+00BF: the quoting rule escapes
// the controls, CMS's own rule the rest as \u00NN.
TEST(CmsMessage, EscapesWhatCmsRefuses) {
  Case c;
  c.Output("").Answer("");
  c.Environment("DRIVER_RESULT=1");
  c.Environment("DRIVER_COMMENT=" + ToCodePage866("a\tb\x7f\x01°·¤ ¤\r\nЁz"));
  const RunResult run = RunProgram(JudgeCall(kCms, c, CMS_DRIVER_PATH));
  EXPECT_EQ(run.standardOutput, "0.0\n");
  EXPECT_EQ(run.standardError,
            "translate:wrong\nADMIN_MESSAGE: wrong answer: "
            "a\\tb\\x7F\\x01\\u00B0\\u00B7\\u00A4 \\u00A4 Ёz\n");
}

}  // namespace
