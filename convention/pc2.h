// PC^2's validator interface:
//   checker-pc2 <input> <output> <answer> <result file> [-pc2|-appes] [--reject-ini=<reject.ini>]
// PC^2 reads the verdict from the XML result file alone: <result outcome="..." security="...">,
// the outcome matched to the contest's judgement names ignoring case, the security attribute
// equal to the result file's name as PC^2 passed it, or PC^2 refuses the result. The outcome is
// "accepted" or the contest's name for the judgement (PC^2's defaults, or found in the contest's
// reject.ini, written as PC^2 read that file: one byte a character); a failure of the check is
// the contact-staff judgement. Where the contact-staff name is unknown (a setting not understood,
// a reject.ini that cannot be read, has none or one PC^2 would take for another judgement, or
// with a control byte XML cannot carry) the result is written without security, so that PC^2
// gives no judgement and returns the run. The jury's message is the
// element's text. -pc2 and -appes, PC^2's own flags, change nothing; any other setting is a
// failure of the check. A result that does not fit whole is a failure of the check too. Exit
// status 0, or 1 where the result file cannot be written (PC^2 then judges a run-time error:
// nothing else reaches it).
// Executable: checker-pc2
// Judges: PC^2, as a problem's custom validator in its PC2 validator interface
#pragma once

#include "convention/pc2_judgement.h"
#include "framework/convention.h"

namespace checker {

// What the command line says besides the judged files.
struct Pc2ValidatorSettings {
  const char* resultFile = nullptr;
  Pc2Settings pc2;
};

namespace conventions {
extern const Convention<Pc2ValidatorSettings> pc2;
}  // namespace conventions

}  // namespace checker
