// ejudge: checker-ejudge <input> <output> <correct> [<info>] [<tgzdir> <workdir>]
// The problem must pass the correct answer (use_corr); the information file and the two
// directories, each passed only with its own option, are ignored. Without use_corr ejudge puts
// the information file or the test's directory where the correct answer belongs: a directory
// there is a failure of the check (an information file cannot be told from an answer), and so is
// nothing there at all, the usage failure, which names use_corr too. Exit status 0 OK, 4
// presentation error, 5 wrong answer (a partial score too: this checker gives no score), 6 a
// failure of the check; the message goes to standard error, which ejudge keeps in the check log.
// As a scoring checker (EJUDGE_SCORING_CHECKER set and not empty) it prints the score on standard
// output: the test's maximum (EJUDGE_MAX_SCORE, when it is a maximum ejudge writes) for an
// accepted answer, 0 for any other verdict, nothing on a failure of the check.
// single/checker-testlib.cpp compiled with -DEJUDGE, as ejudge builds a Polygon package's
// checker, is this convention.
// Executable: checker-ejudge
// Judges: ejudge, as the problem's check_cmd with use_corr = 1
#pragma once

#include "framework/convention.h"

namespace checker {

// What the environment says, read with the command line.
struct EjudgeSettings {
  // A scoring checker (EJUDGE_SCORING_CHECKER set and not empty), and the test's maximum score
  // as ejudge gave it (EJUDGE_MAX_SCORE; null when unset).
  bool scoringChecker = false;
  const char* maximumScore = nullptr;
};

namespace conventions {
extern const Convention<EjudgeSettings> ejudge;
}  // namespace conventions

}  // namespace checker
