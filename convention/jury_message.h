// The jury's message of the judge executables (all but checker): the outcome in a word and the
// verdict's reason, framed for the judge's channel. The reason is the check's or the framework's
// own, in UTF-8 with every byte from outside already quoted; what is added here is the judge's
// frame: the outcome, the separator between the reason's lines, and the channel's own rules.
#pragma once

#include <cstdint>

#include "framework/report.h"
#include "framework/verdict.h"

namespace checker {

// The outcome in the jury's words: "ok", "wrong answer", "presentation error", "partial score
// 3", "check failed".
void AppendOutcome(const Verdict& verdict, ReportText* text);

// Appends the message to `text`: with `withOutcome` the outcome and ": " first (testlib writes
// its own word instead), then the reason with `separator` between its lines and nothing after
// the last. A verdict without a reason gives the outcome alone.
void AppendJuryMessage(const Verdict& verdict, bool withOutcome, const char* separator,
                       ReportText* text);

// The entity a character is written as in XML text or an attribute value in double quotes
// (testlib's report, PC^2's result): &amp; &lt; &gt; &quot;, or null for any other.
const char* XmlEntity(std::uint32_t point);

// Writes the message to standard error, one line each and a line end after the last.
void ReportOnStandardError(const Verdict& verdict);

// The failure of the check that the report file at `path` could not be written, and why.
Verdict CannotWriteReport(const char* path, const ReportFailure& failure);

}  // namespace checker
