// The author's interface as a check calls it: a verdict's pieces (a comment of the check's own, a
// part made apart, a number as written, the check's own code page 866 text), reals held below
// their bound or at most at it, and a line read with its end left unread.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/author.h"
#include "tests/run_program.h"

namespace {

namespace c = checker;

// Code page 866 texts are constants, made while compiling (a text made at run time would not
// link: its check against the code page is for the compiler alone).
constexpr auto kWrongWord = c::Cp866(u8"неверно");
constexpr auto kYesWord = c::Cp866(u8"да'");

std::string Text(const c::ShortString& text) {
  return {text.Data(), text.Length()};
}
std::string ReasonOf(const c::Decision& decision) {
  return {decision.verdict.reason.Data(), decision.verdict.reason.Length()};
}

TEST(VerdictComment, OfTheChecksOwnLeavesTheReasonAlone) {
  const c::Decision own = c::WrongAnswer(c::Comment{kWrongWord}, "expected ", 3);
  EXPECT_EQ(ReasonOf(own), "expected 3");
  EXPECT_EQ(Text(own.verdict.comment), "\xAD\xA5\xA2\xA5\xE0\xAD\xAE");
  EXPECT_EQ(own.verdict.number, c::ResultWrongAnswer);

  const c::Decision empty = c::Accepted(c::Comment{""}, "found ", 3);
  EXPECT_EQ(ReasonOf(empty), "found 3");
  EXPECT_EQ(Text(empty.verdict.comment), "");

  // Without one, the comment is the reason in code page 866.
  const c::Decision plain = c::WrongAnswer("найдено ", 3);
  EXPECT_EQ(Text(plain.verdict.comment), "\xAD\xA0\xA9\xA4\xA5\xAD\xAE 3");
}

struct PieceRow {
  const char* name;
  c::Decision decision;
  std::string reason;
};

void PrintTo(const PieceRow& row, std::ostream* os) {
  *os << row.name;
}

class VerdictPieces : public testing::TestWithParam<PieceRow> {};

TEST_P(VerdictPieces, MakeTheReason) {
  EXPECT_EQ(ReasonOf(GetParam().decision), GetParam().reason);
}

const c::ShortString kNumber = "  -12.5e$1F";
const c::ShortString kLong(std::string(70, '7').c_str());
const c::ShortString kHostile = "1'\t\\";

INSTANTIATE_TEST_SUITE_P(
    Pieces, VerdictPieces,
    testing::Values(
        PieceRow{"AsWrittenFromItsFirstNonBlank", c::Accepted(c::AsWritten{kNumber}), "-12.5e$1F"},
        PieceRow{"AsWrittenCutAfter60Bytes", c::Accepted(c::AsWritten{kLong}),
                 std::string(60, '7') + "..."},
        PieceRow{"AsWrittenEscaped", c::Accepted(c::AsWritten{kHostile}), "1\\'\\t\\\\"},
        PieceRow{"QuotedLine", c::Accepted(kHostile), "'1\\'\\t\\\\'"},
        PieceRow{"CodePage866TextInUtf8", c::Accepted("the word '", kYesWord, "'"),
                 "the word 'да\\''"},
        PieceRow{"PartMadeApart",
                 c::WrongAnswer("x ", c::Pieces("a ", kHostile, c::NextLine{}), "y"),
                 "x a '1\\'\\t\\\\';\ny"},
        PieceRow{"EmptyPart", c::WrongAnswer("x", c::Pieces(), "y"), "xy"}),
    [](const testing::TestParamInfo<PieceRow>& row) { return row.param.name; });

// 0.001 as the nearest extended value, and the largest finite one.
constexpr c::Extended kThousandth = c::Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);
constexpr c::Extended kLargest = c::Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);

struct BoundRow {
  const char* name;
  c::Extended expected;
  c::Extended found;
  bool atMost;  // within, the difference at most the bound
  bool below;   // within, the difference below it
};

void PrintTo(const BoundRow& row, std::ostream* os) {
  *os << row.name;
}

class RealBound : public testing::TestWithParam<BoundRow> {};

TEST_P(RealBound, HoldsTheDifference) {
  const BoundRow& row = GetParam();
  for (const auto& [bound, within] :
       {std::pair{c::Bound::AtMost, row.atMost}, std::pair{c::Bound::Below, row.below}}) {
    const c::RealComparison comparison =
        c::CompareReals(row.expected, row.found, {kThousandth, {}, bound});
    EXPECT_EQ(comparison.within, within) << (bound == c::Bound::Below ? "below" : "at most");
    EXPECT_TRUE(comparison.measure.tolerance == kThousandth);
    EXPECT_TRUE(comparison.measure.expected == row.expected);
    EXPECT_TRUE(comparison.measure.found == row.found);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strictness, RealBound,
    testing::Values(BoundRow{"EqualToTheBound", {}, kThousandth, true, false},
                    BoundRow{"EqualTheOtherWay", kThousandth, {}, true, false},
                    BoundRow{"Under", {}, c::ExtendedFromDouble(0.0009), true, true},
                    BoundRow{"Over", {}, c::ExtendedFromDouble(0.0011), false, false},
                    BoundRow{"PastTheRange", kLargest, -kLargest, false, false}),
    [](const testing::TestParamInfo<BoundRow>& row) { return row.param.name; });

// A first line read with its end left unread: the line end is still to come, and the line after
// it only after that.
TEST(LineWithoutItsEnd, LeavesTheLineEndUnread) {
  TemporaryDirectory directory;
  const std::string path = directory.Write("answer", "12.5\r\nnext\n");
  c::FaultRecord faults;
  for (const bool withEnd : {false, true}) {
    auto stream = std::make_unique<c::JudgeStream>();
    stream->Open(path.c_str(), c::AnswerRole, &faults);
    c::TokenReader reader(stream.get());
    EXPECT_EQ(Text(withEnd ? reader.Line() : reader.LineWithoutItsEnd()), "12.5");
    EXPECT_EQ(stream->PeekChar(), withEnd ? 'n' : '\r');
    if (!withEnd) {
      EXPECT_EQ(Text(reader.Line()), "");
    }
    EXPECT_EQ(Text(reader.Line()), "next");
    stream->Close();
  }
  EXPECT_FALSE(faults.Met());
}

// The default comment, the reason in code page 866, is cut at 255 bytes before an escape that
// would not fit whole, wherever the escapes stand.
TEST(VerdictComment, ByDefaultIsCutBeforeAnEscape) {
  for (std::size_t lead = 190; lead < 200; ++lead) {
    SCOPED_TRACE(lead);
    c::ShortString line;
    for (int k = 0; k < 40; ++k) line.Append('\xFD');  // each \xFD in the reason
    const std::string words(lead, 'w');
    const c::Decision decision = c::WrongAnswer(words.c_str(), line);
    const std::string comment = Text(decision.verdict.comment);
    ASSERT_LE(comment.size(), 255U);
    EXPECT_GT(comment.size(), 250U);
    // Whole escapes after the words and the quote: a multiple of four bytes.
    EXPECT_EQ((comment.size() - lead - 1) % 4, 0U) << comment;
    EXPECT_EQ(comment.substr(comment.size() - 4), "\\xFD");
  }
}

}  // namespace
