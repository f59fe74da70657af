// The testlib convention (Polygon and Codeforces, Yandex.Contest, DMOJ's testlib bridge,
// ejudge's testlib mode):
//   checker-testlib [--testset T] [--group G] <input> <output> <answer> [<report> [-appes]]
// As testlib.h reads it: --testset and --group with their values are taken out wherever they
// stand (a missing or empty testset, or a missing group, is the usage failure), and only -appes
// or -APPES selects the XML report; an empty report name names none. A first argument --help
// (after those pairs) prints the help on standard error and exits 3, judging nothing. Exit
// status 0 ok, 1 wrong answer, 2 presentation error, 3 a failure of the check, 7 points. Without
// a report standard error gets the outcome's word and the message; with one the report gets the
// message (for points after the score), or with -appes the XML result in windows-1251, and
// standard error what testlib writes there then.
// Started by ejudge (EJUDGE set in the environment) the arguments after the answer are ejudge's
// (the information file, the tgz directory and the work directory), never a report: the message
// goes to standard error, which ejudge keeps in its check log. Started by DMOJ (argument 0 is
// DMOJ's "_aux_file") a failure's message goes to standard output too, which DMOJ makes the text
// of its internal error.
// Executable: checker-testlib
// Judges: Polygon and Codeforces, Yandex.Contest, DMOJ and ejudge in testlib mode
//   (a testlib checker)
#pragma once

#include "framework/convention.h"

namespace checker {

// What the command line says besides the judged files.
struct TestlibSettings {
  // The report (null or empty: none), and -appes: the report as XML.
  const char* report = nullptr;
  bool xmlReport = false;
  // Started by DMOJ: a failure's message goes to standard output too, where DMOJ reads the text
  // of its internal error.
  bool failureOnStandardOutput = false;
};

namespace conventions {
extern const Convention<TestlibSettings> testlib;
}  // namespace conventions

}  // namespace checker
