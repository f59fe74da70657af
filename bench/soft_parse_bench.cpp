// ParseNumber with the software extended type against the x87, on the same lines in one run; the
// ratio of their times (medians, with repetitions) is printed at the end for each kind of line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/digit_loop.h"
#include "bench/soft_number_parser.h"
#include "check/number_parser.h"

namespace {

using checker::Extended;
using checker::ParseNumber;
using checker::ShortString;

// The name serves twice: it ends the registered benchmark names, as in "x87/short", and main
// builds the same string again to look the times up.
struct LineSet {
  const char* name;
  std::vector<const char*> lines;
};

// Answers as contestants write them: short, with many digits, and with exponents.
const LineSet kLineSets[] = {
    {"short", {"0", "1", "12.5", "0.001", "-7", "42.25", "3.5", "100"}},
    {"fraction",
     {"3.1415926536", "2.7182818285", "0.3333333333", "1234.567890", "-0.000123456", "99999.99999",
      "1.4142135624", "0.5772156649"}},
    {"long",
     {"3.14159265358979323846", "123456789012345678901", "0.000000000000000000001",
      "2.7182818284590452353602874713527", "-1.0000000000000000000001", "98765432109876543210.5",
      "0.30102999566398119521373889472449", "6.0221407600000000000000E23"}},
    {"exponent",
     {"1e10", "6.02214076E23", "1.602176634e-19", "1E-300", "9.99e307", "2.5e-4000",
      "1.18973149535723176e4932", "3.6451995318824746025e-4951"}},
};

// Digits only, for the loop without the parser around it.
const std::vector<const char*> kDigitLines = {"31415926535897932384", "27182818284590452353",
                                              "12345678901234567890", "99999999999999999999"};

// The raw sign, exponent and significand are returned so that results of the two types compare bit
// for bit, without any tolerance: even +0 and -0 differ.
ParsedBits HardwareAccumulateDigits(const ShortString& digits) {
  const auto v = AccumulateDigits<Extended>(digits);
  return {v.SignExponent(), v.Significand()};
}

ParsedBits HardwareParseNumber(const ShortString& text) {
  const Extended v = ParseNumber(text);
  return {v.SignExponent(), v.Significand()};
}

// The parser is a template argument, so each one gets its own loop with the call fixed at compile
// time. The lines are only pointed to and must outlive the run.
template <ParsedBits (*Parse)(const ShortString&)>
void ParseLines(benchmark::State& state, const std::vector<ShortString>* lines) {
  for (auto _ : state) {
    for (const ShortString& line : *lines) {
      ParsedBits bits = Parse(line);
      // Keeps the compiler from dropping a parse whose result is otherwise unused.
      benchmark::DoNotOptimize(bits);
    }
  }
  // One iteration is a pass over the whole set, so 1000 iterations over 8 lines count as 8000
  // items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines->size()));
}

// Shows the usual table and keeps each run's time for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark; a single run stands for itself.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      // The key carries no aggregate suffix, so a median replaces the times its single repetitions
      // stored under the same name.
      times_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }
  // Returns 0 for a benchmark that did not run, for instance one filtered out by a flag; main then
  // leaves its ratio out.
  double Time(const std::string& name) const {
    auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::vector<ShortString>> lineSets;
  for (const LineSet& set : kLineSets) {
    // This reference holds only until lineSets grows again, so it is not used past this pass of
    // the loop.
    std::vector<ShortString>& lines = lineSets.emplace_back();
    for (const char* text : set.lines) {
      lines.emplace_back(text);
      // Checked before anything is timed: a ratio means something only if both parsers give
      // identical bits.
      if (!(SoftParseNumber(lines.back()) == HardwareParseNumber(lines.back()))) {
        std::fprintf(stderr, "the two parsers disagree on %s\n", text);
        return 1;
      }
    }
  }
  std::vector<ShortString> digitLines(kDigitLines.begin(), kDigitLines.end());
  for (const ShortString& line : digitLines) {
    // The digit lines reach rounding too: 27182818284590452353 is odd and above 2^64, so its last
    // addition cannot be exact in a 64-bit significand.
    if (!(SoftAccumulateDigits(line) == HardwareAccumulateDigits(line))) {
      std::fprintf(stderr, "the two digit loops disagree\n");
      return 1;
    }
  }
  // Registration waits until lineSets is complete, since growing it could move the vectors whose
  // addresses are handed over here. Index i pairs each vector with its entry in kLineSets.
  for (std::size_t i = 0; i < lineSets.size(); ++i) {
    const std::string name = kLineSets[i].name;
    benchmark::RegisterBenchmark(("x87/" + name).c_str(), ParseLines<HardwareParseNumber>,
                                 &lineSets[i]);
    benchmark::RegisterBenchmark(("soft/" + name).c_str(), ParseLines<SoftParseNumber>,
                                 &lineSets[i]);
  }
  benchmark::RegisterBenchmark("x87/digit-loop", ParseLines<HardwareAccumulateDigits>, &digitLines);
  benchmark::RegisterBenchmark("soft/digit-loop", ParseLines<SoftAccumulateDigits>, &digitLines);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nsoftware / x87 time, same run:\n");
  for (const LineSet& set : kLineSets) {
    const double hardware = reporter.Time(std::string("x87/") + set.name);
    const double soft = reporter.Time(std::string("soft/") + set.name);
    // Both times cover the same lines, so their number cancels out: 300 ns against 100 ns prints
    // 3.00x, and above 1 the software type is slower.
    if (hardware > 0 && soft > 0) std::printf("  %-10s %.2fx\n", set.name, soft / hardware);
  }
  const double hardwareLoop = reporter.Time("x87/digit-loop");
  const double softLoop = reporter.Time("soft/digit-loop");
  if (hardwareLoop > 0 && softLoop > 0) {
    std::printf("  %-10s %.2fx (v = v * 10 + digit alone, no scope)\n", "digit-loop",
                softLoop / hardwareLoop);
  }
  benchmark::Shutdown();
  return 0;
}
