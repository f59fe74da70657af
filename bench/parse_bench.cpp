// ParseNumber against the C library's strtold on the same lines: a 255-character line (the
// longest a line may be) and short ones as judging systems see them. After the runs it prints
// each line's ratio of the medians, ParseNumber over strtold (below 1 means faster).
//   parse_bench [Google Benchmark flags]; by default 30 repetitions, interleaved at random.
#include <benchmark/benchmark.h>

#include <cfenv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "check/number_parser.h"

namespace {

using checker::Extended;
using checker::ParseNumber;
using checker::ShortString;

std::string LongLine() {
  std::string digits = "3.";
  while (digits.size() < ShortString::kCapacity)
    digits += "1415926535897932384626433832795"[digits.size() % 31];
  return digits;
}

struct Line {
  const char* name;
  std::string text;
};

const std::vector<Line>& Lines() {
  static const std::vector<Line> lines = {
      {"long255", LongLine()},
      {"answer", "12.5004"},
      {"output", "12.5"},
      {"exponent", "-1.25e-3"},
  };
  return lines;
}

// The checker parses with no floating-point flag raised (nothing before it computes in extended
// precision), and ParseNumber leaves none raised; the harness itself may have left one, which
// would send every call down the path that saves and restores the whole environment.
void ParseWithChecker(benchmark::State& state, const std::string& text) {
  const ShortString line(text.c_str());
  std::feclearexcept(FE_ALL_EXCEPT);
  for (auto _ : state) {
    Extended value = ParseNumber(line);
    benchmark::DoNotOptimize(value);
  }
}

void ParseWithStrtold(benchmark::State& state, const std::string& text) {
  const char* line = text.c_str();
  for (auto _ : state) {
    long double value = std::strtold(line, nullptr);
    benchmark::DoNotOptimize(value);
  }
}

// Keeps the median of every benchmark while reporting as usual.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> arguments(argv, argv + argc);
  std::string repetitions = "--benchmark_repetitions=30";
  std::string interleaving = "--benchmark_enable_random_interleaving=true";
  std::string aggregates = "--benchmark_report_aggregates_only=true";
  arguments.insert(arguments.begin() + 1,
                   {repetitions.data(), interleaving.data(), aggregates.data()});
  int count = static_cast<int>(arguments.size());
  for (const Line& line : Lines()) {
    benchmark::RegisterBenchmark((std::string("ParseNumber/") + line.name).c_str(),
                                 ParseWithChecker, line.text);
    benchmark::RegisterBenchmark((std::string("strtold/") + line.name).c_str(), ParseWithStrtold,
                                 line.text);
  }
  benchmark::Initialize(&count, arguments.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\n%-10s %18s %14s %8s\n", "line", "ParseNumber ns", "strtold ns", "ratio");
  for (const Line& line : Lines()) {
    auto mine = reporter.medians.find(std::string("ParseNumber/") + line.name);
    auto theirs = reporter.medians.find(std::string("strtold/") + line.name);
    if (mine == reporter.medians.end() || theirs == reporter.medians.end()) continue;
    std::printf("%-10s %18.1f %14.1f %8.3f\n", line.name, mine->second, theirs->second,
                mine->second / theirs->second);
  }
  benchmark::Shutdown();
  return 0;
}
