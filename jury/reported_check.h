// The check a checker-report judges with: the problem's own check, as its executables run it, and
// how the tool looks at the answer files before any output. One value per problem, made by the
// tool's entry point (jury/report_main.cpp) from what the build names.
#pragma once

#include "framework/judging.h"

namespace checker::jury {

struct Report;
struct ReportedCheck;

// Checks every answer file of the report's set, filling its notes and set warnings.
using AnswerFilesCheck = void (*)(const ReportedCheck& check, Report* report);

struct ReportedCheck {
  const char* program = "checker-report";  // the tool's name, in its messages and its report
  // What the tool does, the first lines of its --help, each ending in a line end.
  const char* about = "";
  Check check = nullptr;
  AnswerFile answerFile = AnswerFile::Required;
  AnswerFilesCheck checkAnswers = nullptr;
};

}  // namespace checker::jury
