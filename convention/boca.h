// BOCA, as a problem's compare step:
//   checker-boca <team output> <correct output> <input>
// BOCA runs compare/<language> of the problem package with these three paths, standard output
// and error merged into one file. Exit status 4 is YES, 5 a presentation error, 6 a wrong answer
// (a partial score too: BOCA has none); a failure of the check exits with 1, which BOCA takes for
// a fault of the compare step. Of the output BOCA shows its judges the last line after its
// answer, escaped for HTML and cut with its prefix to 200 bytes; the other lines it stores in
// the run's error output. So the last line is the jury's message on one line, cut to what
// survives the escaping and the cut whole: no character, entity or escape of the message's own
// (\xNN, \uNNNN, \t, ...) is split. The whole message, a reason line each, comes on the lines
// before it wherever the last line cannot carry it all, and always for a failure, whose last line
// BOCA replaces with its own text.
// Executable: checker-boca
// Judges: BOCA, as the compare step of a problem package (compare/<language>)
#pragma once

#include "framework/convention.h"

namespace checker {

// Nothing besides the judged files.
struct BocaSettings {};

namespace conventions {
extern const Convention<BocaSettings> boca;
}  // namespace conventions

}  // namespace checker
