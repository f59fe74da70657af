// PC^2's judgement names for a verdict. PC^2 takes a validator's text for the judgement whose name
// it equals, ignoring case ("accepted" always for Yes), and any other text for a run-time error,
// so the text must be the contest's own name: PC^2's default list, or the names of the contest's
// reject.ini ("Name|ACRONYM" a line), found there by acronym. Used by checker-pc2 and by
// checker-package with --pc2 or --reject-ini=.
#pragma once

#include "framework/short_string.h"
#include "framework/verdict.h"

namespace checker {

// What a command-line argument says about PC^2's names.
enum class Pc2Setting : std::uint8_t {
  None,       // not a PC^2 setting
  Defaults,   // --pc2: PC^2's default names
  RejectIni,  // --reject-ini=PATH: the names of that reject.ini
  Faulty,     // --reject-ini without a path, or with something else than '='
};

// Reads one argument; for RejectIni `*path` is the file's name.
Pc2Setting ReadPc2Setting(const char* argument, const char** path);

// The contest's names for the judgements a check can give; an empty name: the contest has none.
struct Pc2Names {
  ShortString wrongAnswer;
  ShortString outputFormat;
  ShortString contactStaff;
};

// PC^2's default names.
void Pc2DefaultNames(Pc2Names* names);

// The verdict to report to PC^2 and the contest's names: the names of the reject.ini at
// `rejectIni`, or PC^2's defaults where it is null. A faulty setting (`faultySetting`, the
// argument; null: none), a reject.ini that cannot be read or names no wrong answer make the
// verdict a failure of the check saying so, unless it is one already (the first cause first);
// the names found are kept, so a contact-staff name may still be known.
Verdict Pc2Verdict(const char* rejectIni, const char* faultySetting, const Verdict& verdict,
                   Pc2Names* names);

// The text that gives the verdict's judgement: "accepted", the wrong answer's name, the output
// format's (the wrong answer's where the contest has none) or, for a failure of the check, the
// contact staff's; empty where the contest has no such judgement.
ShortString Pc2JudgementText(const Pc2Names& names, const Verdict& verdict);

}  // namespace checker
