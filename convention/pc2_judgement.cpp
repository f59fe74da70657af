// PC^2's judgement names, its defaults or a reject.ini's read as PC^2's server reads the file.
#include "convention/pc2_judgement.h"

#include <cstring>

#include "platform/file.h"
#include "platform/system_error.h"

namespace checker {

namespace {

constexpr char kRejectIni[] = "--reject-ini";

// The acronyms a reject.ini gives each judgement, the preferred first: PC^2's own, then those of
// the CLICS judgement types (IOF incorrect output format, PE presentation error, CS contact
// staff, JE judging error).
constexpr const char* kOutputFormat[] = {"OFE", "IOF", "PE"};
constexpr const char* kContactStaff[] = {"OCS", "CS", "JE"};
constexpr int kUnranked = 99;

// One line of a reject.ini, up to this many bytes; PC^2 keeps no longer names.
constexpr std::size_t kLineBytes = 1024;

// The bytes from `begin` to `end` without what Java's trim() drops: bytes up to the blank.
void Trim(const char** begin, const char** end) {
  while (*begin < *end && static_cast<unsigned char>(**begin) <= ' ') ++*begin;
  while (*end > *begin && static_cast<unsigned char>((*end)[-1]) <= ' ') --*end;
}

bool Is(const char* begin, const char* end, const char* acronym) {
  const std::size_t length = std::strlen(acronym);
  return static_cast<std::size_t>(end - begin) == length &&
         std::memcmp(begin, acronym, length) == 0;
}

template <std::size_t N>
int RankOf(const char* begin, const char* end, const char* const (&acronyms)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    if (Is(begin, end, acronyms[i])) return static_cast<int>(i);
  }
  return kUnranked;
}

// The names found so far, and how preferred each one's acronym is.
struct Found {
  Pc2Names names;
  int outputFormatRank = kUnranked;
  int contactStaffRank = kUnranked;
};

// One line as PC^2's JudgementLoader takes it: trimmed, blank and '#' lines skipped, split at '|'
// as Java's split does (a line with nothing but bars after the first has no acronym), the name
// and the acronym trimmed. The first judgement of each acronym counts, as PC^2 looks them up.
void TakeLine(const char* begin, const char* end, Found* found) {
  Trim(&begin, &end);
  if (begin == end || *begin == '#') return;
  const char* bar =
      static_cast<const char*>(std::memchr(begin, '|', static_cast<std::size_t>(end - begin)));
  if (bar == nullptr) return;  // no acronym
  bool more = false;
  for (const char* p = bar + 1; p < end; ++p) more = more || *p != '|';
  if (!more) return;
  const char* acronymEnd =
      static_cast<const char*>(std::memchr(bar + 1, '|', static_cast<std::size_t>(end - bar - 1)));
  if (acronymEnd == nullptr) acronymEnd = end;
  const char* acronym = bar + 1;
  Trim(&acronym, &acronymEnd);
  const char* nameEnd = bar;
  Trim(&begin, &nameEnd);
  ShortString name;
  name.Append(begin, static_cast<std::size_t>(nameEnd - begin));
  if (Is(acronym, acronymEnd, "WA")) {
    if (found->names.wrongAnswer.IsEmpty()) found->names.wrongAnswer = name;
    return;
  }
  const int format = RankOf(acronym, acronymEnd, kOutputFormat);
  if (format < found->outputFormatRank) {
    found->outputFormatRank = format;
    found->names.outputFormat = name;
  }
  const int staff = RankOf(acronym, acronymEnd, kContactStaff);
  if (staff < found->contactStaffRank) {
    found->contactStaffRank = staff;
    found->names.contactStaff = name;
  }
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
  char line[kLineBytes];
  std::size_t length = 0;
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
        TakeLine(line, line + length, &found);
        length = 0;
      } else if (length < sizeof line) {
        line[length++] = c;
      }
    }
  }
  TakeLine(line, line + length, &found);
  CloseFile(file);
  *names = found.names;
  if (readError) {
    *failure = Unusable(rejectIni, "cannot be read", readErrorCode);
    return false;
  }
  if (names->wrongAnswer.IsEmpty()) {
    *failure = Unusable(rejectIni, "names no wrong answer (no line with the acronym WA)");
    return false;
  }
  return true;
}

}  // namespace

void Pc2DefaultNames(Pc2Names* names) {
  names->wrongAnswer = "No - Wrong Answer";
  names->outputFormat = "No - Output Format Error";
  names->contactStaff = "No - Other - Contact Staff";
}

Pc2Setting ReadPc2Setting(const char* argument, const char** path) {
  if (std::strcmp(argument, "--pc2") == 0) return Pc2Setting::Defaults;
  if (std::strncmp(argument, kRejectIni, sizeof kRejectIni - 1) != 0) return Pc2Setting::None;
  const char* rest = argument + sizeof kRejectIni - 1;
  if (rest[0] != '=' || rest[1] == '\0') return Pc2Setting::Faulty;
  *path = rest + 1;
  return Pc2Setting::RejectIni;
}

Verdict Pc2Verdict(const char* rejectIni, const char* faultySetting, const Verdict& verdict,
                   Pc2Names* names) {
  Verdict failure;
  if (faultySetting != nullptr) {
    Pc2DefaultNames(names);
    Reason reason;
    reason.Add("the setting ");
    reason.AddName(faultySetting);
    reason.Add(" is not understood (expected --reject-ini=<the contest's reject.ini>)");
    failure = FailureVerdict(ShortString("the setting '") + faultySetting + "' is not understood",
                             reason);
  } else if (rejectIni == nullptr) {
    Pc2DefaultNames(names);
    return verdict;
  } else if (ReadRejectIni(rejectIni, names, &failure)) {
    return verdict;
  }
  return verdict.IsFailure() ? verdict : failure;
}

ShortString Pc2JudgementText(const Pc2Names& names, const Verdict& verdict) {
  switch (verdict.kind) {
    case VerdictKind::Accepted:
      return "accepted";
    case VerdictKind::AcceptedWithMoreOutput:
    case VerdictKind::PresentationError:
      return names.outputFormat.IsEmpty() ? names.wrongAnswer : names.outputFormat;
    case VerdictKind::WrongAnswer:
    case VerdictKind::PartialScore:
      return names.wrongAnswer;
    case VerdictKind::Failure:
      break;
  }
  return names.contactStaff;
}

}  // namespace checker
