// The judging streams fed arbitrary file bytes, against a model of how they must be read: every
// byte delivered is the file's next byte, none after a byte 26 and none past the end; a line or
// token of more than 255 characters ends the run; and every run ends in exactly one of the
// defined verdicts, on the console or in the result file. An input is either a script of stream
// operations on the three files or a whole run of the fuzzed check on them (fuzzed_check.h): this
// problem's answer check against a model of its verdict, another problem's check to any one
// defined verdict delivered whole.
//
// Input layout: flags, final, fill (2 bytes, little-endian), script length, script, output head
// length (2 bytes), output head, and the rest is the answer. The output is its head with `fill`
// times 3 copies of one byte put in the middle or at the start, which reaches every buffer and
// block boundary of the reader without making the fuzzer write long inputs.
//   flags: bit 0 result file, bit 1 answer check, bits 2-3 fill byte, bit 4 fill at the start,
//          bit 5 the input file holds the answer's bytes (otherwise it is empty)
//   final: the result number the script concludes with, chosen from kFinalNumbers
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "convention/native.h"
#include "framework/run.h"
#include "framework/verdict_texts.h"
#include "tests/fuzz/console_capture.h"
#include "tests/fuzz/ending.h"
#include "tests/fuzz/fuzzed_check.h"
#include "tests/fuzz/input_reader.h"

using namespace checker;

namespace {

constexpr char kFillBytes[4] = {' ', '\n', '\0', '7'};
constexpr ResultNumber kFinalNumbers[10] = {0, 1, 2, 3, 4, 5, 6, 7, 16, 127};
const std::string kPhrase(messages::kImpossiblePhrase.bytes, messages::kImpossiblePhrase.length);

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "judging: %s\n", what);
  std::abort();
}

// A judged file as the checker must read it: its bytes before the first 26, and how far the
// reading has come.
struct Model {
  std::string bytes;
  std::size_t position = 0;

  bool AtEnd() const { return position >= bytes.size(); }
  unsigned char Peek() const { return static_cast<unsigned char>(bytes[position]); }
  void SkipIn(const CharSet& set) {
    while (!AtEnd() && set.Contains(Peek())) ++position;
  }
  void SkipLineEnd() {
    while (!AtEnd() && Peek() != '\n' && Peek() != '\r') ++position;
    if (!AtEnd() && Peek() == '\r') ++position;
    if (!AtEnd() && Peek() == '\n') ++position;
  }
  // The token ReadToken must return, or false when it holds more than 255 characters.
  bool Token(const CharSet& skip, const CharSet& stop, std::string* token) {
    SkipIn(skip);
    token->clear();
    while (!AtEnd() && !stop.Contains(Peek())) {
      if (token->size() == ShortString::kCapacity) return false;
      *token += static_cast<char>(Peek());
      ++position;
    }
    return true;
  }
};

// The judged files: memory files named through /proc, made once and rewritten for each input.
struct Files {
  int descriptors[3] = {-1, -1, -1};
  std::string paths[3];
  std::string resultPath;

  Files() {
    for (int i = 0; i < 3; ++i) {
      descriptors[i] = memfd_create("judged", 0);
      if (descriptors[i] < 0) Fail("memfd_create");
      paths[i] = "/proc/self/fd/" + std::to_string(descriptors[i]);
    }
    const char* directory = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    resultPath = std::string(directory) + "/judging-fuzz-" + std::to_string(getpid());
  }
  void Write(int i, const std::string& bytes) const {
    if (ftruncate(descriptors[i], 0) != 0 || pwrite(descriptors[i], bytes.data(), bytes.size(),
                                                    0) != static_cast<ssize_t>(bytes.size())) {
      Fail("cannot write a judged file");
    }
  }
};

struct Run {
  bool resultFile = false;
  bool answerCheck = false;
  ResultNumber finalNumber = 0;
  std::string script;
  Model models[3];
  std::string arguments[5];
  char* argv[6] = {};
  int argc = 0;
  int expected = -1;        // the verdict number the run must end with, once known
  bool anyVerdict = false;  // a check without a model: whichever defined verdict it delivers
  std::string modelToken;   // here, not on the stack that Terminate's jump abandons
};

// The verdict when `role`'s stream meets a fault whose verdict for the output is `n`.
int StreamFault(unsigned role, int n) {
  return role == OutputRole ? n : ResultFailure;
}

// The verdict deciding with `n` gives, the output read as `output` says.
int Concluded(ResultNumber n, Model output) {
  if (n == ResultOk) {
    output.SkipIn(BlankSet);
    return output.AtEnd() ? ResultOk : ResultPresentationError;
  }
  if (n == 3 || n == 4) return ResultFailure;
  return n;
}

CharSet SetFrom(Run& run, std::size_t* at) {
  auto next = [&]() -> unsigned char {
    return *at < run.script.size() ? static_cast<unsigned char>(run.script[(*at)++]) : 0;
  };
  unsigned char kind = next();
  switch (kind % 8) {
    case 0:
      return CharSet{};
    case 1:
      return BlankSet;
    case 2:
      return LineEndSet;
    case 3:
      return CharSet{' '};
    case 4:
      return CharSet{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    case 5:
      return CharSet{next()};
    case 6: {
      unsigned char a = next(), b = next(), c = next(), d = next();
      return CharSet{a, b, c, d};
    }
    default: {  // every byte but one: more members than the block scan takes
      std::uint64_t bits[4] = {~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0},
                               ~std::uint64_t{0}};
      unsigned char left = next();
      bits[left / 64] &= ~(std::uint64_t{1} << (left % 64));
      return std::bit_cast<CharSet>(bits);
    }
  }
}

void Expect(bool holds, const char* what) {
  if (!holds) Fail(what);
}

// Runs the script, checking each result against the models, until a step decides the verdict
// or the script ends, which decides with the final number.
Decision RunScript(Run& run, Judging& judging) {
  JudgeStream* const streams[3] = {&judging.input, &judging.output, &judging.answer};
  for (std::size_t at = 0; at < run.script.size() && run.expected < 0;) {
    auto op = static_cast<unsigned char>(run.script[at++]);
    unsigned role = (op >> 3) % 3;
    JudgeStream& stream = *streams[role];
    Model& model = run.models[role];
    switch (op & 7) {
      case 0:  // Advance
        if (model.AtEnd()) {
          run.expected = ResultFailure;
          stream.Advance();
          break;
        }
        Expect(stream.Advance() == model.Peek(), "Advance gave another byte");
        ++model.position;
        break;
      case 1:  // PeekChar
        if (model.AtEnd()) {
          run.expected = ResultFailure;
          stream.PeekChar();
          break;
        }
        Expect(stream.PeekChar() == model.Peek(), "PeekChar gave another byte");
        break;
      case 2: {  // ReadLine
        std::string& line = run.modelToken;
        const bool fits = model.Token(CharSet{}, LineEndSet, &line);
        if (!fits) run.expected = StreamFault(role, ResultPresentationError);
        ShortString got = stream.ReadLine();
        model.SkipLineEnd();
        if (fits) {
          Expect(std::string(got.Data(), got.Length()) == line, "ReadLine gave another line");
        }
        break;
      }
      case 3: {  // ReadToken
        CharSet skip = SetFrom(run, &at);
        CharSet stop = SetFrom(run, &at);
        std::string& token = run.modelToken;
        const bool fits = model.Token(skip, stop, &token);
        if (!fits) run.expected = StreamFault(role, ResultPresentationError);
        ShortString got = stream.ReadToken(skip, stop);
        if (fits) {
          Expect(std::string(got.Data(), got.Length()) == token, "ReadToken gave another token");
        }
        break;
      }
      case 4: {  // SkipCharsIn
        CharSet set = SetFrom(run, &at);
        stream.SkipCharsIn(set);
        model.SkipIn(set);
        Expect(stream.AtEnd() == model.AtEnd(), "SkipCharsIn stopped elsewhere");
        if (!model.AtEnd())
          Expect(stream.PeekChar() == model.Peek(), "SkipCharsIn stopped elsewhere");
        break;
      }
      case 5:  // AtEndAfterBlanks
        model.SkipIn(BlankSet);
        Expect(stream.AtEndAfterBlanks() == model.AtEnd(), "AtEndAfterBlanks disagrees");
        break;
      case 6:  // SkipLineEnd
        stream.SkipLineEnd();
        model.SkipLineEnd();
        Expect(stream.AtEnd() == model.AtEnd(), "SkipLineEnd stopped elsewhere");
        break;
      default: {  // the check decides in the middle of the script
        ResultNumber n = kFinalNumbers[static_cast<unsigned char>(op) % 10];
        run.expected = Concluded(n, run.models[OutputRole]);
        return CheckDecision("", n, Reason{});
      }
    }
    // A verdict is decided exactly at the step that should decide it.
    Expect(judging.Decided() == (run.expected >= 0), "a step decided the verdict out of turn");
  }
  if (run.expected < 0) run.expected = Concluded(run.finalNumber, run.models[OutputRole]);
  // Where a fault decided, it comes first and this is dropped.
  return CheckDecision("", run.finalNumber, Reason{});
}

// The run the script check is for: the checker's one judging runs one run at a time.
Run* scriptRun = nullptr;

Decision ScriptCheck(Judging* judging) {
  return RunScript(*scriptRun, *judging);
}

ShortString Line(const std::string& bytes) {
  ShortString line;
  line.Append(bytes.data(), bytes.size());
  return line;
}

long double ToLongDouble(Extended x) {
  long double value = 0;
  std::uint64_t significand = x.Significand();
  std::uint16_t signExponent = x.SignExponent();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &signExponent, 2);
  return value;
}

// The verdict of the answer check on the models' files.
int AnswerCheckVerdict(Run& run) {
  Model& output = run.models[OutputRole];
  Model& answer = run.models[AnswerRole];
  std::string outputLine, answerLine;
  if (!output.Token(CharSet{}, LineEndSet, &outputLine)) return ResultPresentationError;
  output.SkipLineEnd();
  if (!answer.Token(CharSet{}, LineEndSet, &answerLine)) return ResultFailure;
  bool outputHasPhrase = outputLine.find(kPhrase) != std::string::npos;
  if (answerLine == kPhrase)
    return outputHasPhrase ? Concluded(ResultOk, output) : ResultWrongAnswer;
  if (outputHasPhrase) return ResultWrongAnswer;
  long double difference =
      ToLongDouble(ParseNumber(Line(outputLine))) - ToLongDouble(ParseNumber(Line(answerLine)));
  if (difference < 0) difference = -difference;
  const long double tolerance = ToLongDouble(Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B));
  return difference < tolerance ? Concluded(ResultOk, output) : ResultWrongAnswer;
}

void Body(void* context) {
  Run& run = *static_cast<Run*>(context);
  if (run.answerCheck) {
    if (fuzzed::kModelled) {
      run.expected = AnswerCheckVerdict(run);
    } else {
      run.anyVerdict = true;
    }
    RunChecker(run.argc, run.argv, conventions::native, fuzzed::kCheck, fuzzed::kAnswerFile);
  } else {
    // Opening decides nothing here, so the script runs whenever the run is right.
    scriptRun = &run;
    RunChecker(run.argc, run.argv, conventions::native, ScriptCheck, AnswerFile::MayBeMissing);
  }
}

template <std::size_t N>
std::string TextBytes(const Cp866Text<N>& text) {
  return std::string(text.bytes, text.length);
}

std::string Description(int n) {
  switch (n) {
    case ResultOk:
      return TextBytes(messages::kOk);
    case ResultWrongAnswer:
      return TextBytes(messages::kWrongAnswer);
    case ResultPresentationError:
      return TextBytes(messages::kPresentationError);
    case ResultFailure:
      return TextBytes(messages::kFailure);
    default:
      return TextBytes(messages::kPartialPrefix) +
             (n == ResultPartialBase ? std::string() : std::to_string(n - ResultPartialBase)) +
             TextBytes(messages::kPartialSuffix);
  }
}

// The lowest descriptor free: the same before and after a run unless the run leaked one, which
// a process of its own would never notice but thousands of runs in one process do.
int LowestFreeDescriptor() {
  const int descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) Fail("no descriptor left");
  const int lowest = descriptor;
  close(descriptor);
  return lowest;
}

std::string ReadResultFile(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::string bytes;
    char buffer[1024];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
  }
  return "<none>";
}

// The verdict number a result file starts with, or -1.
int ResultFileNumber(const std::string& bytes) {
  const std::string start = ".Result Number = ";
  if (bytes.compare(0, start.size(), start) != 0) return -1;
  int n = 0;
  std::size_t at = start.size();
  for (; at < bytes.size() && at < start.size() + 3 && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
    n = n * 10 + (bytes[at] - '0');
  }
  return at == start.size() ? -1 : n;
}

bool DefinedVerdict(int n) {
  return n == ResultOk || n == ResultWrongAnswer || n == ResultPresentationError ||
         n == ResultFailure || (n >= ResultPartialBase && n <= 255);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Files files;
  Reader reader(data, size);
  unsigned flags = reader.Byte();
  Run run;
  run.resultFile = (flags & 1) != 0;
  run.answerCheck = (flags & 2) != 0;
  run.finalNumber = kFinalNumbers[reader.Byte() % 10];
  std::size_t fill = std::size_t{reader.Word()} * 3;
  run.script = reader.Bytes(reader.Byte());
  std::string head = reader.Bytes(reader.Word());
  std::string answer = reader.Rest();
  std::size_t middle = (flags & 16) != 0 ? 0 : head.size() / 2;
  std::string output = head.substr(0, middle) + std::string(fill, kFillBytes[(flags >> 2) & 3]) +
                       head.substr(middle);
  std::string input = (flags & 32) != 0 ? answer : std::string();

  const std::string* contents[3] = {&input, &output, &answer};
  for (unsigned i = 0; i < 3; ++i) {
    files.Write(static_cast<int>(i), *contents[i]);
    run.models[i].bytes = contents[i]->substr(0, contents[i]->find('\x1a'));
  }
  run.arguments[0] = "checker";
  for (int i = 0; i < 3; ++i) run.arguments[i + 1] = files.paths[i];
  run.arguments[4] = files.resultPath;
  run.argc = run.resultFile ? 5 : 4;
  for (int i = 0; i < run.argc; ++i) run.argv[i] = run.arguments[i].data();
  unlink(files.resultPath.c_str());
  ClearConsole();

  const int freeBefore = LowestFreeDescriptor();
  int status = RunUntilTerminate([](void* context) { Body(context); }, &run);
  if (LowestFreeDescriptor() != freeBefore) Fail("a descriptor was left open");

  if (status < 0) Fail("the run did not end where it should have");
  if (run.anyVerdict) {
    // What the run delivered is taken as the verdict, which must then be delivered whole.
    run.expected =
        run.resultFile && status == 0 ? ResultFileNumber(ReadResultFile(files.resultPath)) : status;
    if (!DefinedVerdict(run.expected)) Fail("the check ended with no defined verdict");
  }
  if (run.expected < 0) Fail("the run ended before the model said it would");
  const std::string& console = CapturedConsole();
  std::string description = Description(run.expected);
  if (!run.resultFile || run.expected == ResultFailure) {
    if (status != run.expected) Fail("another exit status than the verdict's");
    if (console.compare(0, description.size() + 1, description + " ") != 0) {
      Fail("another verdict on the console");
    }
    // The line after the description is " <comment> \r\n", cut at 255 characters: a comment of
    // 252 or more (which another problem's check can give) leaves no line end.
    const std::size_t line = console.size() - description.size();
    if (line != ShortString::kCapacity &&
        (console.size() < 3 || console.compare(console.size() - 3, 3, " \r\n") != 0)) {
      Fail("the console report does not end its line");
    }
    if (run.resultFile && ReadResultFile(files.resultPath) != "<none>") {
      Fail("a failure was written to the result file");
    }
  } else {
    if (status != 0) Fail("a result file run did not exit with 0");
    if (!console.empty()) Fail("a result file run wrote to the console");
    std::string expectedStart = ".Result Number = " + std::to_string(run.expected) +
                                "\r\n.Result Description = " + description + "\r\n";
    if (ReadResultFile(files.resultPath).compare(0, expectedStart.size(), expectedStart) != 0) {
      Fail("another verdict in the result file");
    }
  }
  unlink(files.resultPath.c_str());
  return 0;
}
