// The judges' channels fed arbitrary first lines and hostile file names. Each input is judged by
// the fuzzed check (fuzzed_check.h) in this process, on real files in a scratch directory, by the
// package convention (plain and with PC^2's CLICS settings), testlib's (with no report, a plain
// report and the -appes XML report), CMS's, ejudge's, PC^2's and BOCA's in turn, and every
// channel the judge reads must keep its rule (channel_rules.h): judgemessage.txt (and
// judgementdetails.txt for PC^2) and standard error of the package convention, standard error and
// the plain report of testlib, ejudge's standard error and PC^2's standard error and result text
// hold the jury's text; testlib's XML report is well-formed in windows-1251 and PC^2's result in
// UTF-8, PC^2's outcome and judgement.txt name one of its default judgements and its security is
// the result file's name; CMS's standard error holds only its two kinds of line and its standard
// output one score; BOCA's standard output is the jury's text, its last line one that BOCA shows
// whole. Exit statuses stay among each convention's own.
//
// Input layout: flags, fragment length, fragment, output length (2 bytes, little-endian), output,
// and the rest is the answer. The fragment, its '/' and NUL bytes dropped, is part of the name of
// every file and directory the judges are given.
//   flags: bit 0 no output file, bit 1 no answer file, bit 2 the report and the feedback directory
//          under a directory that does not exist, bit 3 ejudge as a scoring checker, bit 4 the
//          answer's first line and bit 5 the output's made longer than 255 characters, bit 6 CMS
//          given its fourth argument, bit 7 PC^2's conventions given a reject.ini that does not
//          exist (a failure of the check, which names it)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "convention/boca.h"
#include "convention/cms.h"
#include "convention/ejudge.h"
#include "convention/package.h"
#include "convention/pc2.h"
#include "convention/pc2_judgement.h"
#include "convention/testlib.h"
#include "framework/run.h"
#include "tests/fuzz/channel_rules.h"
#include "tests/fuzz/ending.h"
#include "tests/fuzz/fuzzed_check.h"
#include "tests/fuzz/input_reader.h"

namespace {

constexpr std::size_t kLongestFragment = 128;
constexpr std::size_t kLongLine = 256;

// The scratch directory's name, for its removal at exit, also when an input fails.
char scratchName[256];

void RemoveScratch() {
  std::error_code error;
  if (scratchName[0] != '\0') std::filesystem::remove_all(scratchName, error);
}

[[noreturn]] void Abort() {
  RemoveScratch();
  std::abort();
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "jury_channels: %s\n", what);
  Abort();
}

// The bytes with everything but printable ASCII as \xNN.
std::string Escaped(std::string_view bytes) {
  std::string shown;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      shown += hex;
    }
  }
  return shown;
}

// The faults found in the current input, all reported before it fails.
int faults = 0;

// Reports a fault when `bytes`, what `judge` wrote to `channel`, break the rule.
void Expect(channel_rules::Fault fault, const char* judge, const char* channel,
            std::string_view bytes) {
  if (!fault) return;
  std::fprintf(stderr, "jury_channels: %s, %s: %s at byte %zu of:\n%s\n", judge, channel,
               fault.what, fault.offset, Escaped(bytes).c_str());
  ++faults;
}

// The scratch directory, made once on a memory file system where there is one and removed at
// exit; the standard input the package convention reads (a memory file rewritten for each
// input); /dev/null, on descriptor 0 between the runs.
struct Scratch {
  std::string directory;
  int standardInput = -1;
  int devNull = -1;

  Scratch() {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    directory = std::string(base) + "/jury-channels-" + std::to_string(getpid());
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) {
      Fail("cannot make the scratch directory");
    }
    std::snprintf(scratchName, sizeof scratchName, "%s", directory.c_str());
    std::atexit(RemoveScratch);
    standardInput = memfd_create("output", MFD_CLOEXEC);
    devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (standardInput < 0 || devNull < 0 || dup2(devNull, STDIN_FILENO) != STDIN_FILENO) {
      Fail("cannot open the standard input's files");
    }
  }
};

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
    Fail("cannot write a judged file");
  }
  std::fclose(f);
}

// The file's bytes, or false when it cannot be read (it was never written).
bool ReadFile(const std::string& path, std::string* bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bytes->clear();
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes->append(buffer, n);
  std::fclose(f);
  return true;
}

// The lowest descriptor free: the same before and after the runs unless one leaked.
int LowestFreeDescriptor() {
  const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Fail("no descriptor left");
  const int lowest = descriptor;
  close(descriptor);
  return lowest;
}

struct Outcome {
  int status = -1;
  std::string output;
  std::string error;
};

struct Run {
  int argc = 0;
  char** argv = nullptr;
};

// The fuzzed check run as an executable of `convention` runs it.
template <const auto& convention>
void Under(void* context) {
  const Run& r = *static_cast<Run*>(context);
  checker::RunChecker(r.argc, r.argv, convention, fuzzed::kCheck, fuzzed::kAnswerFile);
}

// One run of the checker with `arguments` (the program's name first), `body` the convention's.
Outcome Judge(void (*body)(void*), std::vector<std::string> arguments) {
  std::vector<char*> argv(arguments.size() + 1, nullptr);
  for (std::size_t i = 0; i < arguments.size(); ++i) argv[i] = arguments[i].data();
  Run run{static_cast<int>(arguments.size()), argv.data()};
  Outcome outcome;
  outcome.status = RunUntilTerminate(body, &run);
  if (outcome.status < 0) Fail("a run did not end with a verdict");
  outcome.output = CapturedStandardOutput();
  outcome.error = CapturedStandardError();
  return outcome;
}

// Whether an XML processor reads the name back as it is from the product's escaping: strict UTF-8
// of characters XML holds, without the controls the product writes as '?' (all below U+0020 but
// TAB, LF and CR; DEL, which XML 1.0 holds, is written as it is).
bool FaithfulInXml(std::string_view name) {
  if (channel_rules::StrictUtf8(name)) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
  }
  return name.find("\xEF\xBF\xBE") == std::string_view::npos &&
         name.find("\xEF\xBF\xBF") == std::string_view::npos;
}

// PC^2's default names, the checker's own table of them.
const checker::Pc2Names& Pc2Defaults() {
  static const checker::Pc2Names defaults = [] {
    checker::Pc2Names names;
    checker::Pc2DefaultNames(&names);
    return names;
  }();
  return defaults;
}

// PC^2's default judgements, as a validator must name them.
bool IsPc2Judgement(std::string_view name) {
  const checker::Pc2Names& defaults = Pc2Defaults();
  return name == "accepted" || name == defaults.wrongAnswer.Text() ||
         name == defaults.outputFormat.Text() || name == defaults.contactStaff.Text();
}

void ExpectStatus(const Outcome& outcome, std::initializer_list<int> statuses, const char* judge) {
  if (std::find(statuses.begin(), statuses.end(), outcome.status) != statuses.end()) return;
  std::fprintf(stderr, "jury_channels: %s exited with %d\n", judge, outcome.status);
  ++faults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  faults = 0;
  Reader reader(data, size);
  const unsigned flags = reader.Byte();
  std::string fragment;
  for (const char c : reader.Bytes(reader.Byte() % (kLongestFragment + 1))) {
    if (c != '/' && c != '\0') fragment += c;
  }
  std::string output = reader.Bytes(reader.Word());
  std::string answer = reader.Rest();
  if ((flags & 16) != 0) answer.insert(0, kLongLine, '0');
  if ((flags & 32) != 0) output.insert(0, kLongLine, '0');

  const std::string& directory = scratch.directory;
  const std::string input = directory + "/in" + fragment;
  const std::string outputFile = directory + "/out" + fragment;
  const std::string answerFile = directory + "/ans" + fragment;
  const bool unwritable = (flags & 4) != 0;
  const std::string missing = directory + "/missing" + fragment;
  const std::string feedback = unwritable ? missing : directory + "/feedback" + fragment;
  const std::string judgeMessage = feedback + "/judgemessage.txt";
  const std::string report = unwritable ? missing + "/report" : directory + "/report" + fragment;
  const bool rejectIni = (flags & 128) != 0;
  const std::string pc2Setting =
      rejectIni ? "--reject-ini=" + directory + "/reject" + fragment : std::string("--pc2");
  WriteFile(input, "");
  if ((flags & 1) == 0) WriteFile(outputFile, output);
  if ((flags & 2) == 0) WriteFile(answerFile, answer);
  if (!unwritable && mkdir(feedback.c_str(), 0700) != 0) Fail("cannot make the feedback directory");
  if (ftruncate(scratch.standardInput, 0) != 0 ||
      pwrite(scratch.standardInput, output.data(), output.size(), 0) !=
          static_cast<ssize_t>(output.size())) {
    Fail("cannot write the standard input");
  }
  if ((flags & 8) != 0) {
    setenv("EJUDGE_SCORING_CHECKER", "1", 1);
    setenv("EJUDGE_MAX_SCORE", "100", 1);
  } else {
    unsetenv("EJUDGE_SCORING_CHECKER");
    unsetenv("EJUDGE_MAX_SCORE");
  }
  const int freeBefore = LowestFreeDescriptor();
  std::string file;

  // The package convention reads the output on standard input, which it closes when done.
  if (dup2(scratch.standardInput, STDIN_FILENO) != STDIN_FILENO ||
      lseek(STDIN_FILENO, 0, SEEK_SET) != 0) {
    Fail("cannot give the output on standard input");
  }
  const Outcome package = Judge(Under<checker::conventions::package>,
                                {"checker-package", input, answerFile, feedback, "flag"});
  if (dup2(scratch.devNull, STDIN_FILENO) != STDIN_FILENO) Fail("cannot put back standard input");
  ExpectStatus(package, {42, 43, 1}, "checker-package");
  Expect(channel_rules::JuryText(package.error), "checker-package", "standard error",
         package.error);
  if (ReadFile(judgeMessage, &file)) {
    Expect(channel_rules::JuryText(file), "checker-package", "judgemessage.txt", file);
    unlink(judgeMessage.c_str());
  }

  // PC^2's CLICS interface: the judgement's name in judgement.txt, the message in
  // judgemessage.txt and judgementdetails.txt, exit 42 for "accepted" alone. Without its
  // reject.ini the check fails, which PC^2 is told as the contact-staff judgement.
  if (dup2(scratch.standardInput, STDIN_FILENO) != STDIN_FILENO ||
      lseek(STDIN_FILENO, 0, SEEK_SET) != 0) {
    Fail("cannot give the output on standard input");
  }
  const Outcome clics = Judge(Under<checker::conventions::package>,
                              {"checker-package", input, answerFile, feedback, pc2Setting});
  if (dup2(scratch.devNull, STDIN_FILENO) != STDIN_FILENO) Fail("cannot put back standard input");
  if (unwritable) {
    ExpectStatus(clics, {1}, "checker-package for PC^2");
  } else if (rejectIni) {
    ExpectStatus(clics, {43}, "checker-package for PC^2");
  } else {
    ExpectStatus(clics, {42, 43}, "checker-package for PC^2");
  }
  Expect(channel_rules::JuryText(clics.error), "checker-package for PC^2", "standard error",
         clics.error);
  for (const char* name : {"judgemessage.txt", "judgementdetails.txt"}) {
    const std::string path = feedback + "/" + name;
    if (ReadFile(path, &file)) {
      Expect(channel_rules::JuryText(file), "checker-package for PC^2", name, file);
      unlink(path.c_str());
    }
  }
  const std::string judgement = feedback + "/judgement.txt";
  if (ReadFile(judgement, &file)) {
    const std::string_view name = std::string_view(file).substr(0, file.size() - 1);
    if (file.empty() || file.back() != '\n' || !IsPc2Judgement(name) ||
        (rejectIni && name != Pc2Defaults().contactStaff.Text()) ||
        ((name == "accepted") != (clics.status == 42))) {
      std::fprintf(stderr,
                   "jury_channels: checker-package for PC^2 exited with %d, judgement.txt:\n%s\n",
                   clics.status, Escaped(file).c_str());
      ++faults;
    }
    unlink(judgement.c_str());
  } else if (!unwritable) {
    std::fprintf(stderr, "jury_channels: checker-package for PC^2 wrote no judgement.txt\n");
    ++faults;
  }

  const Outcome testlib = Judge(Under<checker::conventions::testlib>,
                                {"checker-testlib", input, outputFile, answerFile});
  ExpectStatus(testlib, {0, 1, 2, 3, 7}, "checker-testlib");
  Expect(channel_rules::JuryText(testlib.error), "checker-testlib", "standard error",
         testlib.error);
  const Outcome plain = Judge(Under<checker::conventions::testlib>,
                              {"checker-testlib", input, outputFile, answerFile, report});
  ExpectStatus(plain, {0, 1, 2, 3, 7}, "checker-testlib with a report");
  Expect(channel_rules::JuryText(plain.error), "checker-testlib with a report", "standard error",
         plain.error);
  if (ReadFile(report, &file)) {
    Expect(channel_rules::JuryText(file), "checker-testlib", "the report", file);
    unlink(report.c_str());
  }
  const Outcome xml = Judge(Under<checker::conventions::testlib>,
                            {"checker-testlib", input, outputFile, answerFile, report, "-appes"});
  ExpectStatus(xml, {0, 1, 2, 3, 7}, "checker-testlib -appes");
  Expect(channel_rules::JuryText(xml.error), "checker-testlib -appes", "standard error", xml.error);
  if (ReadFile(report, &file)) {
    Expect(channel_rules::XmlReport(file), "checker-testlib -appes", "the XML report", file);
    unlink(report.c_str());
  }

  std::vector<std::string> cmsArguments = {"checker-cms", input, answerFile, outputFile};
  if ((flags & 64) != 0) cmsArguments.emplace_back("batch");
  const Outcome cms = Judge(Under<checker::conventions::cms>, cmsArguments);
  ExpectStatus(cms, {0, 1}, "checker-cms");
  Expect(channel_rules::CmsStandardError(cms.error), "checker-cms", "standard error", cms.error);
  if (cms.status == 0) {
    Expect(channel_rules::CmsScore(cms.output), "checker-cms", "standard output", cms.output);
  }

  const Outcome ejudge =
      Judge(Under<checker::conventions::ejudge>, {"checker-ejudge", input, outputFile, answerFile});
  ExpectStatus(ejudge, {0, 4, 5, 6}, "checker-ejudge");
  Expect(channel_rules::JuryText(ejudge.error), "checker-ejudge", "standard error", ejudge.error);

  // PC^2's validator interface: the verdict in the XML result file alone, its outcome a default
  // judgement with the security PC^2 checks; without its reject.ini the contest's contact-staff
  // name is unknown, so the outcome is none of them and security is left out.
  std::vector<std::string> pc2Arguments = {"checker-pc2", input,  outputFile,
                                           answerFile,    report, "-pc2"};
  if (rejectIni) pc2Arguments.push_back(pc2Setting);
  const Outcome pc2 = Judge(Under<checker::conventions::pc2>, pc2Arguments);
  ExpectStatus(pc2, {unwritable ? 1 : 0}, "checker-pc2");
  Expect(channel_rules::JuryText(pc2.error), "checker-pc2", "standard error", pc2.error);
  if (ReadFile(report, &file)) {
    channel_rules::XmlElement result;
    const channel_rules::Fault fault =
        channel_rules::XmlReport(file, channel_rules::XmlEncoding::Utf8, &result);
    Expect(fault, "checker-pc2", "the XML result", file);
    const std::string* outcome = result.Attribute("outcome");
    const std::string* security = result.Attribute("security");
    if (!fault && (outcome == nullptr || IsPc2Judgement(*outcome) == rejectIni ||
                   (security != nullptr) == rejectIni ||
                   (security != nullptr && FaithfulInXml(report) && *security != report))) {
      std::fprintf(stderr,
                   "jury_channels: checker-pc2, the XML result's outcome or security:\n%s\n",
                   Escaped(file).c_str());
      ++faults;
    }
    if (!fault) {
      Expect(channel_rules::JuryText(result.text), "checker-pc2", "the XML result's text",
             result.text);
    }
    unlink(report.c_str());
  } else if (!unwritable) {
    std::fprintf(stderr, "jury_channels: checker-pc2 wrote no result file\n");
    ++faults;
  }

  // BOCA's compare step: everything on standard output, whose last line BOCA shows whole.
  const Outcome boca =
      Judge(Under<checker::conventions::boca>, {"checker-boca", outputFile, answerFile, input});
  ExpectStatus(boca, {1, 4, 5, 6}, "checker-boca");
  Expect(channel_rules::BocaOutput(boca.output), "checker-boca", "standard output", boca.output);
  Expect(channel_rules::JuryText(boca.error), "checker-boca", "standard error", boca.error);

  if (LowestFreeDescriptor() != freeBefore) Fail("a descriptor was left open");
  if (faults != 0) Fail("the channels above break their rules");
  unlink(input.c_str());
  unlink(outputFile.c_str());
  unlink(answerFile.c_str());
  if (!unwritable) rmdir(feedback.c_str());
  return 0;
}
