// The rules the fuzz target over the judges' channels asserts (tests/fuzz/channel_rules.h): each
// must pass what the judges accept and stop at the right byte of what they do not.
#include "tests/fuzz/channel_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using channel_rules::Fault;
using namespace std::string_view_literals;

// One row of a rule's table. A plain literal converts to the view up to its first NUL, so a row
// that contains a NUL byte needs the sv suffix to keep its whole length.
struct Case {
  std::string_view bytes;
  const char* what;  // null: the bytes keep the rule
  // Index into bytes, from 0, where the rule must report the fault. It is not looked at when what
  // is null, so the rows that keep the rule just put 0 here.
  std::size_t offset;
};

// Runs one rule over its whole table. The views in the rows may point into temporary strings built
// in the argument list, because those live until this call returns; a rule must have exactly this
// signature to be passed here.
void ExpectCases(Fault (*rule)(std::string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const Fault fault = rule(c.bytes);
    if (c.what == nullptr) {
      EXPECT_FALSE(fault) << "'" << c.bytes << "': " << fault.what << " at " << fault.offset;
    } else {
      // Leaves this function at the first row whose fault is missed, since there is no text or
      // offset to compare then. The later rows of the table are skipped, but a caller would go on
      // after the call.
      ASSERT_TRUE(fault) << "'" << c.bytes << "'";
      // Compares the characters and not the pointers, so rewording a message in the rules means
      // changing it in these tables too.
      EXPECT_STREQ(fault.what, c.what) << "'" << c.bytes << "'";
      EXPECT_EQ(fault.offset, c.offset) << "'" << c.bytes << "'";
    }
  }
}

// Unicode's table of well-formed sequences at each of its edges.
TEST(ChannelRules, StrictUtf8) {
  // The accepted rows sit on the edges of the ranges: E0 A0 80 is U+0800, ED 9F BF is U+D7FF just
  // below the surrogates, and F4 8F BF BF is U+10FFFF. A fault is placed at the first byte of the
  // bad sequence, not at the byte that breaks it, so E2 80 followed by x gives 0. The literal C2
  // "a" is split because the hex escape would otherwise take the a as one more digit.
  ExpectCases(channel_rules::StrictUtf8,
              {
                  {"", nullptr, 0},
                  {"a\x7F\n", nullptr, 0},
                  {"\xC2\x80\xDF\xBF", nullptr, 0},
                  {"\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF", nullptr, 0},
                  {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", nullptr, 0},
                  {"\xD0\xB4\xD0\xBE\xD0\xB1\xD1\x80", nullptr, 0},  // Cyrillic
                  {"ab\x80", "a lone continuation byte", 2},
                  {"\xC0\xBC", "an overlong form", 0},
                  {"\xC1\xBF", "an overlong form", 0},
                  {"x\xE0\x80\xBC", "an overlong form", 1},
                  {"\xE0\x9F\xBF", "an overlong form", 0},
                  {"\xF0\x8F\xBF\xBF", "an overlong form", 0},
                  {"\xED\xA0\x80", "a surrogate", 0},
                  {"\xED\xBF\xBF", "a surrogate", 0},
                  {"\xF4\x90\x80\x80", "a character past U+10FFFF", 0},
                  {"\xF5\x80\x80\x80", "a character past U+10FFFF", 0},
                  {"\xFF", "a character past U+10FFFF", 0},
                  {"a\xC2", "a truncated sequence", 1},
                  {"\xE2\x80", "a truncated sequence", 0},
                  {"\xE2\x80x", "a truncated sequence", 0},
                  {"\xF0\x90\x80", "a truncated sequence", 0},
                  {"\xC2"
                   "a",
                   "a truncated sequence", 0},
              });
}

// Tab and newline pass while a carriage return does not, and bytes that are not UTF-8 get the same
// fault as under StrictUtf8. The accepted row of neighbours pins the ends of the hidden ranges:
// U+00A0 passes right after U+009F is refused, U+2070 right after U+2069, and U+FFFD right before
// U+FFFE. U+FFFF, which StrictUtf8 lets through, is refused here.
TEST(ChannelRules, JuryText) {
  ExpectCases(
      channel_rules::JuryText,
      {
          {"wrong answer: expected 1\n\tfound \xE2\x80\x94 x\n", nullptr, 0},
          // Beside the hidden characters: U+00A0, U+00AC, U+200A, U+2070, U+FFFD, U+E1000.
          {"\xC2\xA0\xC2\xAC\xE2\x80\x8A\xE2\x81\xB0\xEF\xBF\xBD\xF3\xA1\x80\x80", nullptr, 0},
          {"a\rb", "a control character", 1},
          {"\x01"sv, "a control character", 0},
          {"a\0b"sv, "a control character", 1},
          {"\x7F", "a control character", 0},
          {"x\xC2\x80", "a hidden character", 1},
          {"\xC2\x9B", "a hidden character", 0},
          {"\xC2\x9F", "a hidden character", 0},
          {"\xD8\x9C", "a hidden character", 0},
          {"\xE2\x80\x8E", "a hidden character", 0},
          {"\xE2\x80\x8F", "a hidden character", 0},
          // NOLINTNEXTLINE(misc-misleading-bidirectional): the bytes under test
          {"\xE2\x80\xAA", "a hidden character", 0},
          // NOLINTNEXTLINE(misc-misleading-bidirectional)
          {"ab\xE2\x80\xAE", "a hidden character", 2},
          // NOLINTNEXTLINE(misc-misleading-bidirectional)
          {"\xE2\x81\xA6", "a hidden character", 0},
          {"\xE2\x81\xA9", "a hidden character", 0},
          {"\xC2\xAD", "a hidden character", 0},
          {"x\xE2\x80\x8B", "a hidden character", 1},
          {"\xE2\x80\x8D", "a hidden character", 0},
          {"\xE2\x81\xA0", "a hidden character", 0},
          {"\xE2\x81\xA4", "a hidden character", 0},
          {"\xEF\xBB\xBF"
           "12.5",
           "a hidden character", 0},
          {"\xEF\xBF\xBE", "a hidden character", 0},
          {"\xEF\xBF\xBF", "a hidden character", 0},
          {"\xF3\xA0\x80\x80", "a hidden character", 0},
          {"\xF3\xA0\x81\xBF", "a hidden character", 0},
          // The combining grapheme joiner, which the rule once let through.
          {"1\xCD\x8F", "a hidden character", 1},
          {"\xED\xA0\x80", "a surrogate", 0},
      });
}

// Each line is judged by its own start, and the last one may lack its line end. "translate:wrong"
// is 15 bytes and its newline is byte 15, so a bad second line is reported at 16, even when that
// line is empty. "ADMIN_MESSAGE: " is also 15 bytes, so the first character of a message has
// offset 15, and the carriage return after "a" has 16.
TEST(ChannelRules, CmsStandardError) {
  constexpr const char* kPrefix = "a line that starts with neither translate: nor ADMIN_MESSAGE:";
  ExpectCases(channel_rules::CmsStandardError,
              {
                  {"translate:success\nADMIN_MESSAGE: ok: found \xD0\xB4\t1\n", nullptr, 0},
                  {"translate:wrong", nullptr, 0},
                  {"check failed: cannot open\n", kPrefix, 0},
                  {"translate:wrong\n\n", kPrefix, 16},
                  {"translate:wrong\nADMIN_MESSAGE x\n", kPrefix, 16},
                  {"ADMIN_MESSAGE: a\rb\n", "a character CMS refuses in a message", 16},
                  {"ADMIN_MESSAGE: \xC2\xBF", "a character CMS refuses in a message", 15},
                  {"ADMIN_MESSAGE: \x7F", "a character CMS refuses in a message", 15},
                  {"ADMIN_MESSAGE: \xE0\x80\xBC", "an overlong form", 15},
              });
}

// The offset is where the expected byte is not found: in "1." the digit is missing at 2, and in
// "1.0" the newline is missing at 3, which is the length of the input. A score without a fraction
// passes, but a sign, a blank before the newline or a second line does not.
TEST(ChannelRules, CmsScore) {
  ExpectCases(channel_rules::CmsScore,
              {
                  {"1.0\n", nullptr, 0},
                  {"0\n", nullptr, 0},
                  {"", "a score that starts with no digit", 0},
                  {"-1.0\n", "a score that starts with no digit", 0},
                  {"1.\n", "no digit after the score's point", 2},
                  {"1.0", "a score line that does not end", 3},
                  {"1.0 \n", "a score line that does not end", 3},
                  {"1.0\n0.0\n", "more than one line on standard output", 4},
              });
}

TEST(ChannelRules, XmlReport) {
  constexpr std::string_view kStart = R"(<?xml version="1.0" encoding="windows-1251"?>)";
  // Returns an owning string, so the tables below must hold std::string and not views, which would
  // dangle once the row's temporary is gone.
  const auto xml = [&](std::string_view rest) { return std::string(kStart) + std::string(rest); };
  // Forms that must stay accepted: either kind of quote, blanks around the equals sign, an element
  // closed in its own tag, blanks between declaration and element, and "]]" or ">" in the text as
  // long as they do not join into "]]>".
  const std::string good[] = {
      xml(R"(<result outcome = "accepted">ok</result>)"
          "\n"),
      xml(R"(<result outcome = "points" points = "3.0">3 x &amp; &lt;&gt;&quot;&apos; &#65;&#x41;</result>)"),
      xml("\n<result outcome='fail'>a\tb\r\nc \xE4\xEE\xE1 > ]]</result>\n"),
      xml(R"(<result outcome="ok"/>)"),
  };
  for (const std::string& text : good) {
    const Fault fault = channel_rules::XmlReport(text);
    EXPECT_FALSE(fault) << text << ": " << fault.what << " at " << fault.offset;
  }
  // Offset of the first byte after the declaration, so the rows can count from the "<" of the
  // element. In <result outcome="a"> the name outcome starts at 8, its opening quote is at 16, the
  // value at 17, and the text at 20.
  const std::size_t at = kStart.size();
  // Several rows break more than one rule, and the expected fault is the one met first: the
  // repeated outcome is reported at its second name, 20, although that element is never closed
  // either. 1114112 is 0x110000, one past the last Unicode character. For input that just stops,
  // the offset is the end of the text, as 29 for an end tag without its ">".
  const struct {
    std::string text;
    const char* what;
    std::size_t offset;
  } bad[] = {
      {R"(<?xml version="1.0"?><result outcome="ok"></result>)", "no windows-1251 declaration", 0},
      {xml("<results outcome=\"a\"></results>"), "no attribute name", at + 7},
      {xml("<result></result>"), "no outcome attribute", at + 8},
      {xml("<result outcome=a></result>"), "an attribute value without quotes", at + 16},
      {xml("<result outcome=\"a></result>"), "a raw '<' in the text", at + 19},
      {xml("<result outcome=\"a\" outcome=\"b\">"), "an attribute given twice", at + 20},
      {xml("<result outcome=\"a\">x<y</result>"), "a raw '<' in the text", at + 21},
      {xml("<result outcome=\"a\">x<b>y</b></result>"), "a raw '<' in the text", at + 21},
      {xml("<result outcome=\"a\">AT&T</result>"), "a '&' that starts no reference", at + 22},
      {xml("<result outcome=\"a\">&nbsp;</result>"), "a '&' that starts no reference", at + 20},
      {xml("<result outcome=\"a\">&#;</result>"), "a '&' that starts no reference", at + 20},
      {xml("<result outcome=\"a\">&#x1;</result>"), "a reference to no character", at + 20},
      {xml("<result outcome=\"a\">&#1114112;</result>"), "a reference to no character", at + 20},
      {xml("<result outcome=\"a\">a\x01</result>"), "a control byte", at + 21},
      {xml("<result outcome=\"a\">\x98</result>"), "a byte that windows-1251 does not define",
       at + 20},
      {xml("<result outcome=\"a\">]]></result>"), "']]>' in the text", at + 20},
      {xml("<result outcome=\"a\">x"), "an unclosed result element", at + 21},
      {xml("<result outcome=\"a\">x</result"), "an unclosed end tag", at + 29},
      {xml("<result outcome=\"a\">x</result>\nx"), "more than blanks after the result element",
       at + 31},
  };
  for (const auto& c : bad) {
    const Fault fault = channel_rules::XmlReport(c.text);
    // A row without a fault ends the whole test here, so the rows after it are not tried until it
    // is mended.
    ASSERT_TRUE(fault) << c.text;
    EXPECT_STREQ(fault.what, c.what) << c.text;
    EXPECT_EQ(fault.offset, c.offset) << c.text;
  }
}

// PC^2's result in UTF-8: the same grammar, strict UTF-8 for the characters, and what a parser
// hands over (references replaced, line ends normalized, blanks in attribute values).
TEST(ChannelRules, XmlReportInUtf8) {
  using channel_rules::XmlElement;
  using channel_rules::XmlEncoding;
  // Ends with a newline, unlike the windows-1251 one above, so that the offset taken from its size
  // below still falls on the "<" of the element.
  constexpr std::string_view kStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const auto xml = [&](std::string_view rest) { return std::string(kStart) + std::string(rest); };
  // What the parsed element must hold. In an attribute, a literal tab becomes a blank and CR LF
  // becomes one blank, not two, while a newline written as &#10; stays a newline. In the text, CR
  // LF and a lone CR both become one newline, and &#1076; becomes the bytes D0 B4, the same as the
  // raw letter after it.
  const struct {
    std::string text;
    std::string_view outcome;
    std::string_view security;
    std::string_view message;
  } good[] = {
      {xml("<result outcome=\"accepted\" security=\"r&amp;&#10;s\">ok</result>\n"), "accepted",
       "r&\ns", "ok"},
      {xml("<result outcome=\"No - Wrong Answer\" security=\"a\tb\r\nc\">"
           "x &lt;&#x44;&#1076;\xD0\xB4 \xF0\x9F\x98\x80\r\ny\rz</result>"),
       "No - Wrong Answer", "a b c", "x <D\xD0\xB4\xD0\xB4 \xF0\x9F\x98\x80\ny\nz"},
  };
  for (const auto& c : good) {
    // Declared inside the loop so that no attribute or text of one row can satisfy the checks of
    // the next.
    XmlElement element;
    const Fault fault = channel_rules::XmlReport(c.text, XmlEncoding::Utf8, &element);
    ASSERT_FALSE(fault) << c.text << ": " << fault.what << " at " << fault.offset;
    // Attribute gives a pointer that is null for an absent name, so this has to stop the test
    // before the next line dereferences it. The check on points below relies on the same null.
    ASSERT_NE(element.Attribute("outcome"), nullptr) << c.text;
    EXPECT_EQ(*element.Attribute("outcome"), c.outcome) << c.text;
    ASSERT_NE(element.Attribute("security"), nullptr) << c.text;
    EXPECT_EQ(*element.Attribute("security"), c.security) << c.text;
    EXPECT_EQ(element.Attribute("points"), nullptr) << c.text;
    EXPECT_EQ(element.text, c.message) << c.text;
  }
  const std::size_t at = kStart.size();
  // In the first row, replace(30, 5) hits exactly the UTF-8 between the quotes of the declaration,
  // which shows that the name is matched with its case. Faults of the encoding carry the
  // StrictUtf8 texts, and they are found in attribute values as well as in the text. In the last
  // row 7F at 18 passes and the 01 after it, at 19, is the control byte.
  const struct {
    std::string text;
    const char* what;
    std::size_t offset;
  } bad[] = {
      {xml("<result outcome=\"a\"></result>").replace(30, 5, "utf-8"), "no UTF-8 declaration", 0},
      {R"(<?xml version="1.0" encoding="windows-1251"?><result outcome="a"/>)",
       "no UTF-8 declaration", 0},
      {xml("<result outcome=\"a\">1 < 2</result>"), "a raw '<' in the text", at + 22},
      {xml("<result outcome=\"a<\"/>"), "a raw '<' in the text", at + 18},
      {xml("<result outcome=\"a\">&nbsp;</result>"), "a '&' that starts no reference", at + 20},
      {xml("<result outcome=\"a\">&amp</result>"), "a '&' that starts no reference", at + 20},
      {xml("<result outcome=\"a\">&#xD800;</result>"), "a reference to no character", at + 20},
      {xml("<result outcome=\"a\">x\xC0\xBC</result>"), "an overlong form", at + 21},
      {xml("<result outcome=\"a\">\xED\xA0\x80</result>"), "a surrogate", at + 20},
      {xml("<result outcome=\"a\">\xD0</result>"), "a truncated sequence", at + 20},
      {xml("<result outcome=\"\x98\"/>"), "a lone continuation byte", at + 17},
      {xml("<result outcome=\"a\">\xEF\xBF\xBE</result>"), "a character XML does not allow",
       at + 20},
      {xml("<result outcome=\"a\">a\x1B[31m</result>"), "a control byte", at + 21},
      {xml("<result outcome=\"a\x7F\x01\"/>"), "a control byte", at + 19},
  };
  for (const auto& c : bad) {
    const Fault fault = channel_rules::XmlReport(c.text, XmlEncoding::Utf8);
    ASSERT_TRUE(fault) << c.text;
    EXPECT_STREQ(fault.what, c.what) << c.text;
    EXPECT_EQ(fault.offset, c.offset) << c.text;
  }
}

// The limit is 180 bytes of the last line as written out, where a single quote takes 5, while the
// offsets count bytes of the input as given.
TEST(ChannelRules, BocaOutput) {
  const std::string fits(180, 'a');
  const std::string quotes = std::string(35, '\'') + "12345";  // 175 + 5 bytes as BOCA writes them
  // The newline is not counted: 180 letters fit, and the b at offset 180 is the first byte too
  // many.
  const std::string longer = fits + "b\n";
  // The first line is not added to the length, or the 180 written bytes of the second would no
  // longer fit.
  const std::string line = "why;\n" + quotes + "\n";
  // The second line starts at 2 and its 35 quotes and 5 digits already fill all 180 written bytes,
  // so the backslash at 2 + 40 = 42 is where the cut falls.
  const std::string over = "x\n" + quotes + "\\\n";
  ExpectCases(channel_rules::BocaOutput,
              {
                  {"wrong answer: expected 1, found 2\n", nullptr, 0},
                  {fits + "\n", nullptr, 0},
                  {line, nullptr, 0},
                  {longer, "a last line BOCA cuts", 180},
                  {over, "a last line BOCA cuts", 42},
                  {"no line end", "an output that does not end a line", 0},
                  {"", "an output that does not end a line", 0},
                  {"a\x01\n", "a control character", 1},
              });
}

}  // namespace
