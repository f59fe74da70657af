// PC^2's judgement names for a verdict. PC^2 takes a validator's text for the last judgement of
// its list whose name equals it ignoring case ("accepted", or the Yes judgement's name, always for
// Yes), and any other text for the third judgement of its list, so the text must be the contest's
// own name: PC^2's default list, or the judgements of the contest's reject.ini ("Name|ACRONYM" a
// line), found there by acronym, or by the names PC^2 holds for each judgement where a line gives
// only a name. The name written is checked against PC^2's matching over the whole list, so that a
// name PC^2 would take for another judgement is a failure of the check, never a wrong judgement.
// PC^2's server reads reject.ini one byte a character (Latin-1), so a name is kept here as its
// bytes and written as the characters PC^2 made of them. Used by checker-pc2 and by
// checker-package with --pc2 or --reject-ini=.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/report.h"
#include "framework/verdict.h"
#include "platform/process.h"

namespace checker {

// PC^2's settings on a validator's command line.
struct Pc2Settings {
  // Whether any is given (--pc2, --reject-ini...).
  bool given = false;
  // --reject-ini=PATH: the contest's reject.ini; null: PC^2's default names.
  const char* rejectIni = nullptr;
  // The first argument not understood, reported as a failure of the check; null: none.
  const char* faulty = nullptr;
};

// What becomes of an argument that is none of PC^2's settings.
enum class OtherArguments : std::uint8_t { Ignored, Faulty };

// Reads the arguments from `first` on: --pc2 (PC^2's default names), --reject-ini=PATH, and
// PC^2's own flags -pc2 and -appes, which change nothing. A --reject-ini without '=' and a path
// is not understood, and so is any other argument where `others` says Faulty.
Pc2Settings ReadPc2Settings(const CommandLine& line, int first, OtherArguments others);

// How the name reaches PC^2: in the PC2 interface's XML result (XML 1.0, which cannot carry the
// control bytes but tab), or in the CLICS interface's judgement.txt, read back byte for byte.
enum class Pc2Interface : std::uint8_t { Validator, Clics };

// A judgement's name, the bytes of its line in the reject.ini, up to kCapacity of them; the
// blanks (bytes up to ' ', as Java's trim() drops them) at its end are left out of its text.
class Pc2Name {
 public:
  static constexpr std::size_t kCapacity = 2048;

  void Append(char c);
  bool IsEmpty() const { return end_ == 0; }
  // Whether a byte but a trailing blank was left out for want of room.
  bool Overflowed() const { return overflowed_; }
  std::string_view Text() const { return {bytes_, end_}; }

 private:
  std::size_t length_ = 0;
  std::size_t end_ = 0;  // past the last byte that is no blank
  bool overflowed_ = false;
  // cppcheck-suppress uninitMemberVarPrivate
  char bytes_[kCapacity];
};

// The contest's names for the judgements a check can give; an empty name: the contest has none.
struct Pc2Names {
  Pc2Name wrongAnswer;
  Pc2Name outputFormat;
  Pc2Name contactStaff;
};

// PC^2's default names.
void Pc2DefaultNames(Pc2Names* names);

// The verdict to report to PC^2 and the contest's names: those of the settings' reject.ini, or
// PC^2's defaults where it names none or holds no judgement (empty, or comments only), as PC^2
// takes it. A setting not understood leaves every name unknown. A reject.ini that cannot be read,
// names no wrong answer, gives a name longer than Pc2Name holds or an acronym of PC^2's in
// another case, or a name that PC^2 would take for another judgement (or that the interface
// cannot carry) makes the verdict a failure of the check saying so, unless it is one already (the
// first cause first); the usable names found are kept, so a contact-staff name may still be known.
Verdict Pc2Verdict(const Pc2Settings& settings, Pc2Interface interface, const Verdict& verdict,
                   Pc2Names* names);

// The name that gives the verdict's judgement: "accepted", the wrong answer's, the output
// format's (the wrong answer's where the contest has none) or, for a failure of the check, the
// contact staff's; empty where the contest has no such judgement.
std::string_view Pc2JudgementText(const Pc2Names& names, const Verdict& verdict);

// Appends the name as the characters PC^2 made of its bytes, in UTF-8: each byte from 0x80 up as
// the character U+0080 to U+00FF, the others as they are.
void AppendAsPc2ReadIt(std::string_view name, ReportText* text);

}  // namespace checker
