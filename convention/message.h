// The verdict as one line of text, for the judges that show a message beside the outcome: the
// description, a blank and the comment, as the console shows them, with every run of line ends
// (CR, LF) made one blank. Shared by every convention but the checker's own.
#pragma once

#include "framework/report.h"
#include "framework/verdict.h"

namespace checker {

// Appends the message to `text` in the character set `to`.
void AppendVerdictMessage(const Verdict& verdict, CharacterSet to, ReportText* text);

// Writes the message in UTF-8 to standard error, after `prefix` and ended by a line feed.
void ReportOnStandardError(const char* prefix, const Verdict& verdict);

}  // namespace checker
