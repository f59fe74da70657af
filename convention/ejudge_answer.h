// ejudge's argument where the correct answer belongs: without use_corr ejudge puts the
// information file (use_info) or the test's directory (use_tgz) there. A directory is refused as
// a failure of the check that names use_corr = 1, never judged as an empty answer; an information
// file cannot be told from an answer. For checker-ejudge and for checker-testlib started by ejudge.
#pragma once

namespace checker {

// Ends the run with that failure when `answer` names a directory; returns otherwise.
void RefuseDirectoryAsAnswer(const char* answer);

}  // namespace checker
