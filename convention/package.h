// The problem package format (Kattis problemtools, DOMjudge):
//   checker-package <input> <answer> <feedback dir> [flags...] < output
// The contestant's output arrives on standard input. Exit status 42 accepts, 43 rejects (a wrong
// answer, a presentation error, a partial score alike: the format knows nothing else), and any
// other status is a judge error: 1 for a failure of the check. The message goes to
// judgemessage.txt in the feedback directory (to standard error only where it cannot be written,
// since the judge appends standard error to that file); nothing goes to the team,
// since failure messages name the jury's files. Flags after the directory are ignored, but for
// PC^2's: with --pc2 (PC^2's default judgement names) or --reject-ini=<reject.ini> (the names of
// the contest's reject.ini) judgement.txt also gets the judgement's name as PC^2's CLICS
// interface reads it and judgementdetails.txt the message, and a failure of the check is PC^2's
// contact-staff judgement, exit 43.
// Executable: checker-package
// Judges: problemtools and DOMjudge, as the output validator of a problem package
#pragma once

#include "convention/pc2_judgement.h"
#include "framework/convention.h"

namespace checker {

// What the command line says besides the judged files.
struct PackageSettings {
  const char* feedbackDirectory = nullptr;
  Pc2Settings pc2;
};

namespace conventions {
extern const Convention<PackageSettings> package;
}  // namespace conventions

}  // namespace checker
