// PC^2's judgement names, its defaults or a reject.ini's read as PC^2's server reads the file,
// and checked against PC^2's matching of a validator's text.
#include "convention/pc2_judgement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/file.h"
#include "platform/system_error.h"
#include "platform/utf8.h"

namespace checker {

namespace {

constexpr char kRejectIni[] = "--reject-ini";

// The judgements a check gives.
enum Role : std::uint8_t { kWrongAnswer, kOutputFormat, kContactStaff, kRoles };

constexpr const char* kRoleWords[kRoles] = {"the wrong answer", "the output format error",
                                            "the contact staff"};

// The acronyms that stand for each, the preferred first within a role: PC^2's own, then those
// of the CLICS judgement types (IOF incorrect output format, PE presentation error, CS contact
// staff, JE judging error). A kind is a place in this table.
enum Kind : int { kWA, kOFE, kIOF, kPE, kOCS, kCS, kJE, kNoKind };
struct Acronym {
  const char* text;
  Role role;
};
constexpr Acronym kAcronyms[kNoKind] = {
    {"WA", kWrongAnswer},   {"OFE", kOutputFormat}, {"IOF", kOutputFormat}, {"PE", kOutputFormat},
    {"OCS", kContactStaff}, {"CS", kContactStaff},  {"JE", kContactStaff}};

// The names PC^2 holds for these judgements, and the acronym each stands for: its default list's,
// then its table of judgement names (CLICSJudgementType), matched ignoring case. They give a line
// without acronym, to which PC^2 gives a made-up one, its meaning.
struct KnownName {
  const char* name;
  int kind;
};
constexpr KnownName kKnownNames[] = {{"No - Wrong Answer", kWA},
                                     {"No - Output Format Error", kOFE},
                                     {"No - Other - Contact Staff", kOCS},
                                     {"Wrong Answer", kWA},
                                     {"Incorrect Output Format", kIOF},
                                     {"No - Incorrect Output Format", kIOF},
                                     {"Presentation Error", kPE},
                                     {"Output Format Error", kPE},
                                     {"No - Presentation Error", kPE},
                                     {"Contact Staff", kCS},
                                     {"Other Contact Staff", kCS},
                                     {"Other - Contact Staff", kCS},
                                     {"Judging Error", kJE}};

// PC^2's default names, in its list's words.
constexpr const char* kDefaultNames[kRoles] = {"No - Wrong Answer", "No - Output Format Error",
                                               "No - Other - Contact Staff"};

// The name of PC^2's Yes without a line of the acronym AC.
constexpr char kYes[] = "Yes";

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';  // what Java's trim() drops
}

bool Equal(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

// A character PC^2 read as one byte, in the case Java's equalsIgnoreCase compares: the Latin-1
// letters with an upper case of their own in Latin-1 taken to it.
unsigned char Upper(char c) {
  const auto byte = static_cast<unsigned char>(c);
  const bool lower = (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
  return lower ? static_cast<unsigned char>(byte - 0x20) : byte;
}

// Java's equalsIgnoreCase on the characters PC^2 made of the bytes.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

void SetName(Pc2Name* name, const char* text) {
  *name = {};
  for (const char* c = text; *c != '\0'; ++c) name->Append(*c);
}

// One line of a reject.ini as PC^2's loader takes it, read a byte at a time: the line trimmed,
// skipped when blank or starting with '#', split at '|' as Java's split does (trailing empty
// fields dropped). With a field after the first it has an acronym: its name is the first field
// trimmed, its acronym the second trimmed; without one its name is the whole trimmed line, bars
// included.
class RejectLine {
 public:
  void Take(char c) {
    if (!started_) {
      if (IsBlank(c)) return;
      started_ = true;
      comment_ = c == '#';
    }
    if (comment_) return;
    if (bars_ > 0) {
      // A field after the first bar stays when it holds a byte before the line's end blanks.
      if (IsBlank(c)) {
        blankAfterBar_ = true;
      } else if (c != '|' || blankAfterBar_) {
        hasAcronym_ = true;
      }
    }
    if (c == '|') {
      if (bars_ <= Pc2Name::kCapacity) ++bars_;
      if (bars_ == 1) return;
    }
    if (bars_ == 0) {
      name_.Append(c);
    } else if (bars_ == 1 && !(acronym_.IsEmpty() && IsBlank(c))) {
      acronym_.Append(c);
    }
  }

  // Ends the line: without an acronym, the bars belong to the name (nothing but bars follows
  // the first one then, the line's end blanks aside).
  void Finish() {
    if (hasAcronym_) return;
    for (std::size_t i = 0; i < bars_; ++i) name_.Append('|');
  }

  // Whether the line is a judgement: neither blank nor a comment.
  bool IsJudgement() const { return started_ && !comment_; }
  bool HasAcronym() const { return hasAcronym_; }
  std::string_view Acronym() const { return acronym_.Text(); }
  const Pc2Name& Name() const { return name_; }

 private:
  bool started_ = false;
  bool comment_ = false;
  bool blankAfterBar_ = false;
  bool hasAcronym_ = false;
  std::size_t bars_ = 0;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name name_;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name acronym_;
};

// A judgement line's place in PC^2's list, which its loader builds as Yes first (named by the last
// line of the acronym AC, "Yes" without one), then every other judgement in the file's order,
// one without acronym given "WA" and its number among those lines, from 001; and what it is to
// the check.
struct Place {
  bool yes = false;
  int index = 0;
  int madeUp = 0;      // the number of PC^2's made-up acronym; 0: the line has its own
  int kind = kNoKind;  // a Kind
  // The line's acronym is one of kAcronyms but for case, which PC^2 holds apart.
  bool otherCase = false;
};

int KindOfAcronym(std::string_view acronym, bool* otherCase) {
  for (int kind = 0; kind < kNoKind; ++kind) {
    if (acronym == kAcronyms[kind].text) return kind;
    if (EqualIgnoringCase(acronym, kAcronyms[kind].text)) *otherCase = true;
  }
  return kNoKind;
}

int KindOfName(const Pc2Name& name) {
  if (name.Overflowed()) return kNoKind;
  const KnownName* known =
      std::find_if(std::begin(kKnownNames), std::end(kKnownNames),
                   [&](const KnownName& k) { return EqualIgnoringCase(name.Text(), k.name); });
  return known == std::end(kKnownNames) ? kNoKind : known->kind;
}

class Placer {
 public:
  Place Next(const RejectLine& line) {
    Place place;
    if (line.HasAcronym()) {
      if (line.Acronym() == "AC") {
        place.yes = true;
        return place;
      }
      place.kind = KindOfAcronym(line.Acronym(), &place.otherCase);
    } else {
      place.madeUp = madeUp_++;
      place.kind = KindOfName(line.Name());
    }
    place.index = next_++;
    return place;
  }

 private:
  int next_ = 1;
  int madeUp_ = 1;
};

// The failure of the check that the reject.ini cannot give the names: "the judgements file
// 'PATH' " and why.
Verdict Unusable(const char* path, const char* why, int systemError = 0) {
  Reason reason;
  reason.Add("the judgements file ");
  reason.AddName(path);
  reason.Add(" ");
  reason.Add(why);
  reason.AddSystemReason(systemError);
  return FailureVerdict(ShortString("the judgements file '") + path + "' " + why, reason);
}

// Reads the reject.ini's lines, each whole with its place, to `visit`, as PC^2's server reads the
// file: one byte a character, a line ended by CR, LF or CR LF (blank lines count for nothing) or
// by the file's end. False, with the failure, where the file cannot be opened or read.
template <typename Visit>
bool ReadLines(const char* path, Verdict* failure, Visit visit) {
  FileHandle file;
  FileFacts facts;
  const OpenOutcome opened = OpenFile(path, &file, &facts);
  if (opened != OpenOutcome::Opened) {
    *failure = opened == OpenOutcome::Missing
                   ? Unusable(path, "does not exist")
                   : Unusable(path, "cannot be opened", LastSystemError());
    return false;
  }
  Placer placer;
  RejectLine line;
  auto end = [&] {
    line.Finish();
    if (line.IsJudgement()) visit(line, placer.Next(line));
    line = {};
  };
  unsigned char block[4096];
  std::ptrdiff_t count = 0;
  while ((count = ReadBytes(file, block, sizeof block)) > 0) {
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      const char c = static_cast<char>(block[i]);
      if (c == '\n' || c == '\r') {  // Java's readLine ends a line at either
        end();
      } else {
        line.Take(c);
      }
    }
  }
  const int readError = count < 0 ? LastSystemError() : 0;
  end();
  CloseFile(file);
  if (count < 0) {
    *failure = Unusable(path, "cannot be read", readError);
    return false;
  }
  return true;
}

// A judgement of PC^2's list as the messages show it.
struct Shown {
  bool yes = false;
  bool exists = false;
  int kind = kNoKind;
  int madeUp = 0;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name name;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name acronym;
};

void Show(const RejectLine& line, const Place& place, Shown* shown) {
  shown->exists = true;
  shown->kind = place.kind;
  shown->madeUp = place.madeUp;
  shown->name = line.Name();
  shown->acronym = {};
  for (const char c : line.Acronym()) shown->acronym.Append(c);
}

// The names the file gives each role, and the judgement PC^2 would take each name for.
struct Found {
  int judgements = 0;
  int kind[kRoles] = {kNoKind, kNoKind, kNoKind};
  Pc2Names names;
  Pc2Name yesName;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name otherCase;  // the first acronym of kAcronyms written in another case
  Shown taker[kRoles];
  Shown third;  // PC^2's judgement for a text of no judgement's name
};

Pc2Name& NameOf(Pc2Names* names, int role) {
  return role == kWrongAnswer    ? names->wrongAnswer
         : role == kOutputFormat ? names->outputFormat
                                 : names->contactStaff;
}

const Pc2Name& NameOf(const Pc2Names& names, int role) {
  return NameOf(const_cast<Pc2Names*>(&names), role);
}

// Pass one: the name of each role, the first judgement of its most preferred acronym.
void Choose(const RejectLine& line, const Place& place, Found* found) {
  ++found->judgements;
  if (place.yes) {
    found->yesName = line.Name();
    return;
  }
  if (place.otherCase && found->otherCase.IsEmpty()) {
    for (const char c : line.Acronym()) found->otherCase.Append(c);
  }
  if (place.kind == kNoKind) return;
  const int role = kAcronyms[place.kind].role;
  if (place.kind >= found->kind[role]) return;
  found->kind[role] = place.kind;
  NameOf(&found->names, role) = line.Name();
}

// Pass two: the judgement PC^2 takes each role's name for, the last of that name ignoring case.
void Match(const RejectLine& line, const Place& place, Found* found) {
  if (place.yes) return;
  if (place.index == 2) Show(line, place, &found->third);
  for (int role = 0; role < kRoles; ++role) {
    const Pc2Name& name = NameOf(found->names, role);
    if (name.IsEmpty() || line.Name().Overflowed()) continue;
    if (EqualIgnoringCase(line.Name().Text(), name.Text())) {
      Show(line, place, &found->taker[role]);
    }
  }
}

// The first byte of the name that the interface cannot carry to PC^2, or -1: XML 1.0 holds no
// control character but tab (line ends cannot be in a name).
int Uncarried(std::string_view name, Pc2Interface interface) {
  if (interface == Pc2Interface::Clics) return -1;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t') return byte;
  }
  return -1;
}

// Adds the name, in single quotes, as the jury's texts quote one.
void AddJudgementName(Reason* reason, std::string_view name) {
  char shown[Reason::kNameBytes + 2];
  std::size_t length = 0;
  while (length < name.size() && length <= Reason::kNameBytes && name[length] != '\0') {
    shown[length] = name[length];
    ++length;
  }
  shown[length] = '\0';
  reason->AddName(shown);
}

// The failure that the role's name cannot give its judgement: PC^2 would take it for another
// (Yes among them), or the interface cannot carry it.
Verdict Misnamed(const char* path, int role, const Found& found, Pc2Interface interface) {
  const Pc2Name& name = NameOf(found.names, role);
  Reason reason;
  reason.Add("the judgements file ");
  reason.AddName(path);
  reason.Add(" names ");
  reason.Add(kRoleWords[role]);
  reason.Add(" ");
  AddJudgementName(&reason, name.Text());
  const int byte = Uncarried(name.Text(), interface);
  const Shown& taker = found.taker[role];
  if (name.IsEmpty()) {
    reason.Add(", which PC^2 reads as Undetermined");
  } else if (byte >= 0) {
    reason.Add(", whose byte ");
    reason.AddByte(static_cast<unsigned char>(byte));
    reason.Add(" the XML of PC^2's result cannot carry");
  } else if (taker.yes) {
    reason.Add(", which PC^2 takes for Yes");
  } else if (!taker.exists) {
    reason.Add(", which PC^2 takes for no judgement");
  } else {
    reason.Add(", which PC^2 takes for its judgement ");
    AddJudgementName(&reason, taker.name.Text());
    reason.Add(" (");
    if (taker.madeUp > 0) {
      char acronym[16];
      std::snprintf(acronym, sizeof acronym, "WA%03d", taker.madeUp);
      reason.Add(acronym);
    } else {
      AddJudgementName(&reason, taker.acronym.Text());
    }
    reason.Add("): PC^2 keeps the last judgement of a name, ignoring case");
  }
  return FailureVerdict(
      ShortString("the judgements file '") + path + "' misnames " + kRoleWords[role], reason);
}

// Whether PC^2 takes the role's name for the role's own judgement, through the interface.
bool Usable(int role, Found* found, Pc2Interface interface) {
  const Pc2Name& name = NameOf(found->names, role);
  if (name.IsEmpty() || name.Overflowed() || Uncarried(name.Text(), interface) >= 0) return false;
  const std::string_view text = name.Text();
  Shown& taker = found->taker[role];
  if (EqualIgnoringCase(text, "accepted") ||
      (!found->yesName.Overflowed() && EqualIgnoringCase(text, found->yesName.Text()))) {
    taker.yes = true;
    return false;
  }
  if (!taker.exists) taker = found->third;
  return taker.exists && taker.kind != kNoKind && kAcronyms[taker.kind].role == role;
}

// The names of the reject.ini, those PC^2 would not take for their judgements left empty; false,
// with the failure to report (the first cause first), when it cannot give them all.
bool ReadRejectIni(const char* rejectIni, Pc2Interface interface, Pc2Names* names,
                   Verdict* failure) {
  Found found;
  SetName(&found.yesName, kYes);
  if (!ReadLines(rejectIni, failure, [&](const RejectLine& line, const Place& place) {
        Choose(line, place, &found);
      })) {
    return false;
  }
  if (found.judgements == 0) {  // PC^2 then keeps its default judgements
    Pc2DefaultNames(names);
    return true;
  }
  if (!ReadLines(rejectIni, failure,
                 [&](const RejectLine& line, const Place& place) { Match(line, place, &found); })) {
    return false;
  }
  *failure = {};
  bool usable = true;
  auto fail = [&](const Verdict& why) {
    if (usable) *failure = why;
    usable = false;
  };
  for (int role = 0; role < kRoles; ++role) {
    if (found.kind[role] != kNoKind && NameOf(&found.names, role).Overflowed()) {
      fail(Unusable(rejectIni, "gives a judgement a name longer than 2048 bytes"));
    }
  }
  if (!found.otherCase.IsEmpty()) {
    Reason reason;
    reason.Add("the judgements file ");
    reason.AddName(rejectIni);
    reason.Add(" gives the acronym ");
    AddJudgementName(&reason, found.otherCase.Text());
    reason.Add(", which PC^2 holds apart from its upper case: acronyms are case-sensitive");
    fail(FailureVerdict(
        ShortString("the judgements file '") + rejectIni + "' gives an acronym in another case",
        reason));
  }
  if (found.kind[kWrongAnswer] == kNoKind) {
    fail(Unusable(rejectIni,
                  "names no wrong answer (no line with the acronym WA, nor a line without "
                  "acronym named as PC^2 names it)"));
  }
  for (int role = 0; role < kRoles; ++role) {
    if (found.kind[role] == kNoKind) continue;
    if (!Usable(role, &found, interface)) {
      fail(Misnamed(rejectIni, role, found, interface));
      NameOf(&found.names, role) = {};
    }
  }
  *names = found.names;
  return usable;
}

}  // namespace

void Pc2Name::Append(char c) {
  if (length_ < kCapacity) {
    bytes_[length_++] = c;
  } else if (!IsBlank(c)) {
    overflowed_ = true;
  }
  if (!IsBlank(c) && !overflowed_) end_ = length_;
}

void Pc2DefaultNames(Pc2Names* names) {
  SetName(&names->wrongAnswer, kDefaultNames[kWrongAnswer]);
  SetName(&names->outputFormat, kDefaultNames[kOutputFormat]);
  SetName(&names->contactStaff, kDefaultNames[kContactStaff]);
}

Pc2Settings ReadPc2Settings(const CommandLine& line, int first, OtherArguments others) {
  Pc2Settings settings;
  for (int i = first; i <= line.count; ++i) {
    const char* argument = line.arguments[i];
    bool understood = true;
    if (Equal(argument, "--pc2")) {
      settings.given = true;
    } else if (std::strncmp(argument, kRejectIni, sizeof kRejectIni - 1) == 0) {
      settings.given = true;
      const char* rest = argument + sizeof kRejectIni - 1;
      understood = rest[0] == '=' && rest[1] != '\0';
      if (understood) settings.rejectIni = rest + 1;
    } else if (!Equal(argument, "-pc2") && !Equal(argument, "-appes")) {
      understood = others == OtherArguments::Ignored;
    }
    if (!understood && settings.faulty == nullptr) settings.faulty = argument;
  }
  return settings;
}

Verdict Pc2Verdict(const Pc2Settings& settings, Pc2Interface interface, const Verdict& verdict,
                   Pc2Names* names) {
  Verdict failure;
  if (settings.faulty != nullptr) {
    Reason reason;
    reason.Add("the setting ");
    reason.AddName(settings.faulty);
    reason.Add(" is not understood (expected --reject-ini=<the contest's reject.ini>)");
    failure = FailureVerdict(ShortString("the setting '") + settings.faulty + "' is not understood",
                             reason);
  } else if (settings.rejectIni == nullptr) {
    Pc2DefaultNames(names);
    return verdict;
  } else if (ReadRejectIni(settings.rejectIni, interface, names, &failure)) {
    return verdict;
  }
  return verdict.IsFailure() ? verdict : failure;
}

std::string_view Pc2JudgementText(const Pc2Names& names, const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return "accepted";
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return names.outputFormat.IsEmpty() ? names.wrongAnswer.Text() : names.outputFormat.Text();
    case VerdictKind::WrongAnswer:
    case VerdictKind::PartialScore:
      return names.wrongAnswer.Text();
    case VerdictKind::Failure:
      break;
  }
  return names.contactStaff.Text();
}

void AppendAsPc2ReadIt(std::string_view name, ReportText* text) {
  for (const char c : name) {
    char character[4];
    text->Append(character, EncodeUtf8(static_cast<unsigned char>(c), character));
  }
}

}  // namespace checker
