// The framework's entry points into the calling convention, each passed on to the convention
// selected for the run.
#include "tests/fuzz/convention_switch.h"

#include "framework/convention.h"

namespace checker {

// Declares one convention's two functions under its prefix: Package gives PackageReadInvocation
// and PackageDeliverVerdict. A further convention needs a line below, an enumerator and a case in
// both switches.
#define CHECKER_RENAMED_CONVENTION(name)                                      \
  bool name##ReadInvocation(const CommandLine& line, JudgedFileNames* files); \
  int name##DeliverVerdict(const Verdict& verdict, const JudgedFiles& judged);
CHECKER_RENAMED_CONVENTION(Package)
CHECKER_RENAMED_CONVENTION(Testlib)
CHECKER_RENAMED_CONVENTION(Cms)
CHECKER_RENAMED_CONVENTION(Ejudge)
CHECKER_RENAMED_CONVENTION(Pc2)
CHECKER_RENAMED_CONVENTION(Boca)
#undef CHECKER_RENAMED_CONVENTION

// The usage message is the same for all: the harness always gives a command line the
// convention accepts.
const char kUsageParameters[] = " <the judge's arguments>";

namespace {

// Shared by both functions below. It must stay the same from reading the invocation to delivering
// the verdict, or one convention would deliver what another had read.
JudgeConvention selected = JudgeConvention::Package;

}  // namespace

bool ReadInvocation(const CommandLine& line, JudgedFileNames* files) {
  switch (selected) {
    case JudgeConvention::Package:
      return PackageReadInvocation(line, files);
    case JudgeConvention::Testlib:
      return TestlibReadInvocation(line, files);
    case JudgeConvention::Cms:
      return CmsReadInvocation(line, files);
    case JudgeConvention::Pc2:
      return Pc2ReadInvocation(line, files);
    case JudgeConvention::Boca:
      return BocaReadInvocation(line, files);
    // Ejudge leaves the switch for the return after it, so every path returns a value. Without a
    // default, a compiler that warns about enum switches can point out an enumerator with no case.
    case JudgeConvention::Ejudge:
      break;
  }
  return EjudgeReadInvocation(line, files);
}

int DeliverVerdict(const Verdict& verdict, const JudgedFiles& judged) {
  switch (selected) {
    case JudgeConvention::Package:
      return PackageDeliverVerdict(verdict, judged);
    case JudgeConvention::Testlib:
      return TestlibDeliverVerdict(verdict, judged);
    case JudgeConvention::Cms:
      return CmsDeliverVerdict(verdict, judged);
    case JudgeConvention::Pc2:
      return Pc2DeliverVerdict(verdict, judged);
    case JudgeConvention::Boca:
      return BocaDeliverVerdict(verdict, judged);
    case JudgeConvention::Ejudge:
      break;
  }
  return EjudgeDeliverVerdict(verdict, judged);
}

}  // namespace checker

// Defined outside the namespace, as the header declares it; the unnamed namespace's variable is
// still reached through `checker::` within this source.
void SelectConvention(JudgeConvention convention) {
  checker::selected = convention;
}
