// checker-boca as BOCA's compare step runs it: its rows for the shared tables, where its
// standard output is the message's last line as BOCA shows it, cut to fit, and that cut at
// every place.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/conventions/judge.h"

namespace {

// The bytes BOCA shows of a line: & < > " ' ` as HTML entities, then every backslash doubled.
std::size_t BocaEscapedLength(const std::string& line) {
  std::size_t length = 0;
  for (char c : line) {
    switch (c) {
      case '"':
        length += 6;  // &quot;
        break;
      case '&':
      case '\'':
      case '`':
        length += 5;  // &amp; &#39; &#96;
        break;
      case '<':
      case '>':
        length += 4;  // &lt; &gt;
        break;
      case '\\':
        length += 2;
        break;
      default:
        length += 1;
    }
  }
  return length;
}

// Where the message's characters and escapes start: a backslash opens an escape, \xNN, \uNNNN,
// \UNNNNNNNN or a backslash and one character; the line's end counts as a start.
std::vector<bool> BocaCutPlaces(const std::string& line) {
  std::vector<bool> start(line.size() + 1, false);
  std::size_t i = 0;
  while (i < line.size()) {
    start[i] = true;
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    const auto lead = static_cast<unsigned char>(line[i]);
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (line[i] == '\\') length = next == 'x' ? 4 : next == 'u' ? 6 : next == 'U' ? 10 : 2;
    i = std::min(i + length, line.size());
  }
  start[line.size()] = true;
  return start;
}

// What checker-boca writes for the message `text` ("<why>" its reason): the message on one line,
// which BOCA shows cut to 200 bytes after its escaping and its longest prefix, "(Presentation
// error)"; cut where it would not survive whole, never inside a character or an escape, with
// "..." after it. The whole message comes first, a line each, where that line is cut and for a
// failure.
std::string BocaOutput(const std::string& text, const std::string& why, bool failure) {
  const std::size_t shown = 200 - std::string("(Presentation error)").size();
  std::string line = Filled(text, why, " ");
  const bool whole = BocaEscapedLength(line) <= shown;
  std::string output = !whole || failure ? Filled(text, why, "\n") + "\n" : "";
  if (!whole) {
    const std::vector<bool> boundary = BocaCutPlaces(line);
    std::size_t kept = 0;
    for (std::size_t end = 1; end <= line.size(); ++end) {
      if (!boundary[end]) continue;
      if (BocaEscapedLength(line.substr(0, end)) > shown - 3) break;
      kept = end;
    }
    line.replace(kept, std::string::npos, "...");
  }
  return output + line + "\n";
}

// The files in the order BOCA's compare script passes them: the team's output first.
void Call(const Case& c, RunOptions* options) {
  options->argv.insert(options->argv.end(), {c.output, c.answer, c.input});
}

Heard HeardOf(const HeardRow& row, const Verdict& verdict, const std::string& why) {
  const Heard& h = row.heard;
  return {h.exitStatus, BocaOutput(h.standardOutput, why, verdict.number == 5), "", ""};
}

const Judge kBoca{
    .name = "checker-boca",
    .path = BOCA_PATH,
    .driver = BOCA_DRIVER_PATH,
    .heard =
        {
            // BOCA's standard output is the message's last line as BOCA shows it (BocaOutput).
            {0, {4, "ok: <why>", "", ""}, " "},
            {1, {6, "wrong answer: <why>", "", ""}, " "},
            {2, {5, "presentation error: <why>", "", ""}, " "},
            {5, {1, "check failed: <why>", "", ""}, " "},
            {6, {6, "partial score 0: <why>", "", ""}, " "},
            {7, {6, "partial score 1: <why>", "", ""}, " "},
            {16, {6, "partial score 10: <why>", "", ""}, " "},
        },
    .call = Call,
    .heardOf = HeardOf,
    .accepted = {{"out", "ans", "in"}},
    .refused = {{}, {"out", "ans"}, {"out", "ans", "in", "extra"}},
    .parameters = " <team output> <correct output> <input>",
    .messageOnStandardOutput = true,
};
const bool kAdded = AddJudge(&kBoca);

// BOCA's cut of the last line at every offset around its 180 bytes: a run of one escape of the
// message's own (or a character, or a byte BOCA makes an entity) after 0 to 11 letters, so that
// the cut falls at each of its places in turn; it never splits one. And 20 quotes, 6 bytes each
// in BOCA's escaping: counted as fewer, the line would pass BOCA's 200 bytes and BOCA cut it.
TEST(BocaCut, NeverSplitsAnEscapeACharacterOrAnEntity) {
  struct Unit {
    std::string raw;     // the output's bytes
    std::string quoted;  // as the message quotes them
  };
  const Unit units[] = {{"\x01", "\\x01"},
                        {"\t", "\\t"},
                        {"\\", "\\\\"},
                        {"'", "\\'"},
                        {"\xC2\x85", "\\u0085"},              // a C1 control
                        {"\xF3\xA0\x80\x81", "\\U000E0001"},  // a tag character
                        {"\xD0\x96", "\xD0\x96"},             // a character of two bytes
                        {"&", "&"},
                        {"\"", "\""}};
  struct Row {
    std::string output;
    std::string quoted;
  };
  std::vector<Row> rows = {{std::string(20, '"'), std::string(20, '"')}};
  for (const Unit& unit : units) {
    for (std::size_t letters = 0; letters < 12; ++letters) {
      // At most the 60 bytes a quoted line shows.
      Row row{std::string(letters, 'a'), std::string(letters, 'a')};
      for (std::size_t n = 0; n < (60 - letters) / unit.raw.size(); ++n) {
        row.output += unit.raw;
        row.quoted += unit.quoted;
      }
      rows.push_back(row);
    }
  }
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.output));
    const std::string why = NoNumber("'" + row.quoted + "'");
    ASSERT_GT(BocaEscapedLength(Filled("wrong answer: <why>", why, " ")), 180U);
    Case c;
    c.Output(row.output).Answer("1");
    ExpectHeard(kBoca, c, RunProgram(JudgeCall(kBoca, c, BOCA_PATH)), {1, "", "", 0}, why);
  }
}

}  // namespace
