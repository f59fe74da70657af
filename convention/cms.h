// CMS: checker-cms <input> <correct output> <contestant output> [batch | outputonly]
// The score goes to the first line of standard output, 1.0 for an accepted answer and 0.0 for
// any other verdict. The first line of standard error, which the contestant sees, is CMS's stock
// "translate:success" or "translate:wrong"; the jury's message follows on ADMIN_MESSAGE: lines,
// which CMS shows to administrators only. A failure of the check exits with a non-zero status
// and writes no score, which CMS takes as an evaluation error; its message stays on standard
// error, every line an ADMIN_MESSAGE: line.
// Executable: checker-cms
// Judges: CMS, as the task's checker (output comparison by a checker)
#pragma once

#include "framework/convention.h"

namespace checker {

// Nothing besides the judged files.
struct CmsSettings {};

namespace conventions {
extern const Convention<CmsSettings> cms;
}  // namespace conventions

}  // namespace checker
