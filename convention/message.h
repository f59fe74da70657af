// The jury's message, for the judges that show one beside the outcome: why the verdict was
// reached, in English and UTF-8, in at most three short lines made from the verdict's
// explanation: the numbers as the files wrote them, the difference and the tolerance as computed
// and stored, each exact to 21 significant digits; the fault, the file and the system's reason.
// Shared by every convention but the checker's own.
#pragma once

#include "framework/report.h"
#include "framework/verdict.h"

namespace checker {

// Appends the message to `text`, its lines joined by `separator`, with nothing after the last.
// With `withOutcome` the first line starts with the outcome ("wrong answer: "); testlib writes
// its own word instead.
void AppendJuryMessage(const Verdict& verdict, bool withOutcome, const char* separator,
                       ReportText* text);

// Writes the message to standard error, one line each.
void ReportOnStandardError(const Verdict& verdict);

// The failure of the check that a report file could not be written: the verdict to report in
// its place, naming the file.
Verdict CannotWriteReport(const char* path);

}  // namespace checker
