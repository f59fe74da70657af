// The judges under test and what the tables assert of each, as tests/conventions/judge.h
// describes them.
#include "tests/conventions/judge.h"

#include <sys/stat.h>

#include <ostream>

namespace {

// The list is a static inside the function, so it is built on the first call: the judges' files
// add to it from their own namespace-scope initializers, which may run before this file's.
std::vector<const Judge*>& JudgeList() {
  static std::vector<const Judge*> judges;
  return judges;
}

}  // namespace

// Keeps the pointer alone, so the judge must outlive the tests, as a namespace-scope constant
// does. The result is there to initialize a constant, which makes the call run before main.
bool AddJudge(const Judge* judge) {
  JudgeList().push_back(judge);
  return true;
}

const std::vector<const Judge*>& Judges() {
  return JudgeList();
}

void PrintTo(const ChannelText& text, std::ostream* os) {
  *os << "exit " << text.exitStatus << ", " << testing::PrintToString(text.text);
}

void PrintTo(const Judge* judge, std::ostream* os) {
  *os << judge->name;
}

Verdict Partial(int number, const std::string& score, const std::string& comment) {
  return {number, "PC" + score + " Частично верный ответ", comment, kYellow};
}

// `message` goes in as it stands; Filled escapes the reason, not the text around it.
std::string Pc2Result(const std::string& outcome, const std::string& message) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<result outcome=\"" + outcome +
         "\" security=\"@result@\">" + message + "</result>\n";
}

// Puts `why` in place of the first "<why>", each newline in it turned into `separator`. With an
// empty reason "ok: <why>\n" becomes "ok\n": the 7 bytes erased are ": " and the mark.
std::string Filled(std::string text, const std::string& why, const std::string& separator) {
  const std::size_t at = text.find("<why>");
  if (at == std::string::npos) return text;
  // No reason: the outcome alone, without ": ".
  if (why.empty() && at >= 2 && text.compare(at - 2, 2, ": ") == 0) return text.erase(at - 2, 7);
  // The separator also chooses the escaping; it is itself inserted unescaped.
  const bool xml = separator == kXmlLine;
  std::string joined;
  for (char c : why) {
    if (c == '\n') {
      joined += separator;
    } else if (xml && c == '&') {
      joined += "&amp;";
    } else if (xml && c == '<') {
      joined += "&lt;";
    } else if (xml && c == '>') {
      joined += "&gt;";
    } else if (xml && c == '"') {
      joined += "&quot;";
    } else {
      joined += c;
    }
  }
  return text.replace(at, 5, joined);
}

Heard Expected(const Judge& judge, const Verdict& verdict, const std::string& why) {
  for (const HeardRow& row : judge.heard) {
    if (row.number != verdict.number) continue;
    // A judge whose output is more than a filled-in row, such as one that cuts its line, computes
    // all of it here.
    if (judge.heardOf != nullptr) return judge.heardOf(row, verdict, why);
    const Heard& h = row.heard;
    return {h.exitStatus,
            Filled(h.standardOutput, why, row.separator),
            Filled(h.standardError, why, row.separator),
            Filled(h.feedback, why, row.separator),
            h.judgement,
            Filled(h.details, why, " ")};
  }
  // Not fatal: the caller goes on to compare with an empty Heard.
  ADD_FAILURE() << "no row for the result number " << verdict.number;
  return {};
}

std::string FeedbackDirectory(const Case& c) {
  return c.directory.File("feedback");
}

std::string ResultFile(const Case& c) {
  return FeedbackDirectory(c) + "/result.xml";
}

RunOptions JudgeCall(const Judge& judge, const Case& c, const std::string& program) {
  RunOptions options;
  options.program = program;
  options.environment = c.environment;
  // The judge's name is argv[0] even when `program` is its driver; it must be set before `call`,
  // which appends the files.
  options.argv = {judge.name};
  judge.call(c, &options);
  return options;
}

void ExpectHeard(const Judge& judge, const Case& c, const RunResult& run, const Verdict& verdict,
                 const std::string& why) {
  const Heard heard = Expected(judge, verdict, why);
  EXPECT_EQ(run.exitStatus, heard.exitStatus);
  EXPECT_EQ(run.standardOutput, heard.standardOutput);
  EXPECT_EQ(run.standardError, heard.standardError);
  // Checked for every judge, as no row can expect text here.
  EXPECT_EQ(run.terminal, "");
  if (judge.expectFiles != nullptr) judge.expectFiles(c, heard);
}

std::string Shown(const std::string& text) {
  if (text.size() > 40) return std::to_string(text.size()) + " bytes";
  std::string shown;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass for control codes, so
    // UTF-8 would not print as written.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32) {
      shown += c;
    } else {
      shown += c == '\r' ? "\\r" : c == '\n' ? "\\n" : "<" + std::to_string(code) + ">";
    }
  }
  return "'" + shown + "'";
}

std::string NoNumber(const std::string& quoted) {
  return "expected 1, found no number: " + quoted + ", read as 0" + kNotBelow1;
}

void PrintTo(const UnwritableRow& row, std::ostream* os) {
  *os << row.judge->name << " " << row.report;
}
