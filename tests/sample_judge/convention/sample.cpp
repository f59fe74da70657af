// checker-sample's convention, as convention/sample.h describes it.
#include "convention/sample.h"

#include "convention/jury_message.h"

namespace checker {

namespace {

// Pairs a command line reader with a verdict writer in one constant: three arguments become the
// judged files, and the verdict becomes text plus an exit status.
const char kUsageParameters[] = " <input> <output> <answer>";

constexpr int kRejected = 1;
constexpr int kCheckFailed = 2;

std::optional<Invocation<SampleSettings>> ReadInvocation(const CommandLine& line) {
  // The count leaves out arguments[0], so the files sit at 1 to 3; a fourth argument is refused
  // too.
  if (line.count != 3) return std::nullopt;
  Invocation<SampleSettings> invocation;
  invocation.files = {line.arguments[1], line.arguments[2], line.arguments[3]};
  return invocation;
}

int DeliverVerdict(const Verdict& verdict, const SampleSettings& /*settings*/,
                   const JudgedFiles& /*judged*/) {
  ReportText message;
  AppendJuryMessage(verdict, true, "\n", &message);
  message.Append('\n');
  WriteStandardOutput(message.Data(), message.Length());
  // Tested first, since a failure is not Accepted either and would exit 1, as partial scores do.
  if (verdict.IsFailure()) return kCheckFailed;
  return verdict.kind == VerdictKind::Accepted ? 0 : kRejected;
}

}  // namespace

const Convention<SampleSettings> conventions::sample = {kUsageParameters, ReadInvocation,
                                                        DeliverVerdict};

}  // namespace checker
