// PC^2's judgement names, its defaults or a reject.ini's read as PC^2's server reads the file.
#include "convention/pc2_judgement.h"

#include <cstring>

#include "platform/file.h"
#include "platform/system_error.h"
#include "platform/utf8.h"

namespace checker {

namespace {

constexpr char kRejectIni[] = "--reject-ini";

// The acronyms a reject.ini gives each judgement, the preferred first: PC^2's own, then those of
// the CLICS judgement types (IOF incorrect output format, PE presentation error, CS contact
// staff, JE judging error).
constexpr const char* kOutputFormat[] = {"OFE", "IOF", "PE"};
constexpr const char* kContactStaff[] = {"OCS", "CS", "JE"};
constexpr int kUnranked = 99;

// PC^2's default names, in its list's words.
constexpr char kDefaultWrongAnswer[] = "No - Wrong Answer";
constexpr char kDefaultOutputFormat[] = "No - Output Format Error";
constexpr char kDefaultContactStaff[] = "No - Other - Contact Staff";

bool IsBlank(char c) {
  return static_cast<unsigned char>(c) <= ' ';  // what Java's trim() drops
}

bool Equal(const char* a, const char* b) {
  return std::strcmp(a, b) == 0;
}

template <std::size_t N>
int RankOf(std::string_view acronym, const char* const (&acronyms)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (acronym == acronyms[i]) return static_cast<int>(i);
  }
  return kUnranked;
}

void SetName(Pc2Name* name, const char* text) {
  *name = {};
  for (const char* c = text; *c != '\0'; ++c) name->Append(*c);
}

// One line of a reject.ini as PC^2's loader takes it, read a byte at a time and kept only as far
// as the names need: the line trimmed, skipped when blank or starting with '#', split at '|' as
// Java's split does (trailing empty fields dropped, so a line with nothing but bars after the
// first has no acronym), its name (before the first bar) and acronym (up to the second) trimmed.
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
        acronymGiven_ = true;
      }
    }
    if (c == '|') {
      if (bars_ < 2) ++bars_;
      return;
    }
    if (bars_ == 0) {
      name_.Append(c);
    } else if (bars_ == 1 && !(acronym_.IsEmpty() && IsBlank(c))) {
      acronym_.Append(c);
    }
  }

  // Whether the line is a judgement: neither blank nor a comment.
  bool IsJudgement() const { return started_ && !comment_; }
  // The acronym, empty where the line has none.
  std::string_view Acronym() {
    if (!IsJudgement() || bars_ == 0 || !acronymGiven_) return {};
    acronym_.TrimEnd();
    return acronym_.Text();
  }
  const Pc2Name& Name() {
    name_.TrimEnd();
    return name_;
  }

 private:
  bool started_ = false;
  bool comment_ = false;
  int bars_ = 0;
  bool blankAfterBar_ = false;
  bool acronymGiven_ = false;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name name_;
  // cppcheck-suppress uninitMemberVarPrivate
  Pc2Name acronym_;
};

// The names found so far, and how preferred each one's acronym is.
struct Found {
  Pc2Names names;
  int judgements = 0;
  int outputFormatRank = kUnranked;
  int contactStaffRank = kUnranked;
  bool overlong = false;
};

// A line read whole. The first judgement of each acronym counts, as PC^2 looks them up.
void TakeLine(RejectLine* line, Found* found) {
  if (!line->IsJudgement()) return;
  ++found->judgements;
  const std::string_view acronym = line->Acronym();
  Pc2Name* name = nullptr;
  if (acronym == "WA") {
    if (found->names.wrongAnswer.IsEmpty()) name = &found->names.wrongAnswer;
  } else if (const int format = RankOf(acronym, kOutputFormat); format < found->outputFormatRank) {
    found->outputFormatRank = format;
    name = &found->names.outputFormat;
  } else if (const int staff = RankOf(acronym, kContactStaff); staff < found->contactStaffRank) {
    found->contactStaffRank = staff;
    name = &found->names.contactStaff;
  }
  if (name == nullptr) return;
  *name = line->Name();
  found->overlong = found->overlong || name->Overflowed();
}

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

// The names of the reject.ini; false, with the failure to report, when it cannot give them.
bool ReadRejectIni(const char* rejectIni, Pc2Names* names, Verdict* failure) {
  FileHandle file;
  FileFacts facts;
  const OpenOutcome opened = OpenFile(rejectIni, &file, &facts);
  if (opened != OpenOutcome::Opened) {
    *failure = opened == OpenOutcome::Missing
                   ? Unusable(rejectIni, "does not exist")
                   : Unusable(rejectIni, "cannot be opened", LastSystemError());
    return false;
  }
  Found found;
  RejectLine line;
  unsigned char block[4096];
  bool readError = false;
  int readErrorCode = 0;
  for (;;) {
    const std::ptrdiff_t count = ReadBytes(file, block, sizeof block);
    if (count < 0) {
      readError = true;
      readErrorCode = LastSystemError();
    }
    if (count <= 0) break;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
      const char c = static_cast<char>(block[i]);
      if (c == '\n' || c == '\r') {  // Java's readLine ends a line at either
        TakeLine(&line, &found);
        line = {};
      } else {
        line.Take(c);
      }
    }
  }
  TakeLine(&line, &found);
  CloseFile(file);
  if (readError) {
    *names = found.names;
    *failure = Unusable(rejectIni, "cannot be read", readErrorCode);
    return false;
  }
  if (found.judgements == 0) {  // PC^2 then keeps its default judgements
    Pc2DefaultNames(names);
    return true;
  }
  *names = found.names;
  if (found.overlong) {
    *failure = Unusable(rejectIni, "gives a judgement a name longer than 2048 bytes");
    return false;
  }
  if (names->wrongAnswer.IsEmpty()) {
    *failure = Unusable(rejectIni, "names no wrong answer (no line with the acronym WA)");
    return false;
  }
  return true;
}

}  // namespace

void Pc2Name::Append(char c) {
  if (length_ == kCapacity) {
    overflowed_ = true;
    return;
  }
  bytes_[length_++] = c;
}

void Pc2Name::TrimEnd() {
  while (length_ > 0 && IsBlank(bytes_[length_ - 1])) --length_;
}

void Pc2DefaultNames(Pc2Names* names) {
  SetName(&names->wrongAnswer, kDefaultWrongAnswer);
  SetName(&names->outputFormat, kDefaultOutputFormat);
  SetName(&names->contactStaff, kDefaultContactStaff);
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

Verdict Pc2Verdict(const Pc2Settings& settings, const Verdict& verdict, Pc2Names* names) {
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
  } else if (ReadRejectIni(settings.rejectIni, names, &failure)) {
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
