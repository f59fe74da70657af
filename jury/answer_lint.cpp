// Each finding from what the check reads: the first line through the checker's number parser, the
// phrase compared byte for byte, the rest of the file scanned only for what is never read.
#include "jury/answer_lint.h"

#include <algorithm>
#include <iterator>

#include "check/answer_texts.h"
#include "check/number_parser.h"
#include "framework/reason.h"
#include "framework/short_string.h"
#include "jury/quoting.h"
#include "platform/utf8.h"

namespace checker::jury {

namespace {

constexpr std::string_view kPhrase(messages::kImpossiblePhrase.bytes,
                                   messages::kImpossiblePhrase.length);
// Also what Finish looks for in a UTF-16 file, because Utf16Line hands its text over in UTF-8.
constexpr std::string_view kUtf8Phrase =
    "\xD0\xB4\xD0\xBE\xD0\xB1\xD1\x80\xD0\xB0\xD1\x82\xD1\x8C\xD1\x81\xD1\x8F "
    "\xD0\xBD\xD0\xB5\xD0\xB2\xD0\xBE\xD0\xB7\xD0\xBC\xD0\xBE\xD0\xB6\xD0\xBD\xD0\xBE";

// The phrase as other code pages save it, each with its finding's code.
struct Encoding {
  const char* name;
  std::string_view bytes;
  const char* code;
};
// PhraseFaults tries these in order and stops at the first one found. The entry whose bytes equal
// kPhrase is the right encoding, so a match on it is a fault only for the bytes around it.
constexpr Encoding kEncodings[] = {
    {"code page 866", kPhrase, "phrase-with-other-bytes"},
    {"UTF-8", kUtf8Phrase, "phrase-utf-8"},
    {"windows-1251",
     "\xE4\xEE\xE1\xF0\xE0\xF2\xFC\xF1\xFF\x20\xED\xE5\xE2\xEE\xE7\xEC\xEE\xE6\xED\xEE",
     "phrase-windows-1251"},
    {"KOI8-R", "\xC4\xCF\xC2\xD2\xC1\xD4\xD8\xD3\xD1\x20\xCE\xC5\xD7\xCF\xDA\xCD\xCF\xD6\xCE\xCF",
     "phrase-koi8-r"},
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The common ending of the findings where the check takes the line for 0. It begins with a comma,
// so it goes straight after a finished clause.
constexpr std::string_view kReadsAsZero = ", so it reads as 0 and every output is judged against 0";

// A character that looks like one a number is written with, and the one it stands for.
struct LookAlike {
  std::uint32_t point;
  const char* name;
  const char* meant;  // "-", "a blank", "5", "."
  const char* code;
};
// LookAlikes uses an entry's index as its slot in `seen`, so the order is free, but a code point
// must stand here only once: the search stops at the first match.
constexpr LookAlike kLookAlikes[] = {
    {0x00A0, "NO-BREAK SPACE", "a blank", "unicode-space"},
    {0x00AD, "SOFT HYPHEN", "'-'", "unicode-dash"},
    {0x066B, "ARABIC DECIMAL SEPARATOR", "'.'", "decimal-comma"},
    {0x2000, "EN QUAD", "a blank", "unicode-space"},
    {0x2001, "EM QUAD", "a blank", "unicode-space"},
    {0x2002, "EN SPACE", "a blank", "unicode-space"},
    {0x2003, "EM SPACE", "a blank", "unicode-space"},
    {0x2004, "THREE-PER-EM SPACE", "a blank", "unicode-space"},
    {0x2005, "FOUR-PER-EM SPACE", "a blank", "unicode-space"},
    {0x2006, "SIX-PER-EM SPACE", "a blank", "unicode-space"},
    {0x2007, "FIGURE SPACE", "a blank", "unicode-space"},
    {0x2008, "PUNCTUATION SPACE", "a blank", "unicode-space"},
    {0x2009, "THIN SPACE", "a blank", "unicode-space"},
    {0x200A, "HAIR SPACE", "a blank", "unicode-space"},
    {0x200B, "ZERO WIDTH SPACE", "nothing", "unicode-space"},
    {0x2010, "HYPHEN", "'-'", "unicode-dash"},
    {0x2011, "NON-BREAKING HYPHEN", "'-'", "unicode-dash"},
    {0x2012, "FIGURE DASH", "'-'", "unicode-dash"},
    {0x2013, "EN DASH", "'-'", "unicode-dash"},
    {0x2014, "EM DASH", "'-'", "unicode-dash"},
    {0x2015, "HORIZONTAL BAR", "'-'", "unicode-dash"},
    {0x2024, "ONE DOT LEADER", "'.'", "unicode-point"},
    {0x202F, "NARROW NO-BREAK SPACE", "a blank", "unicode-space"},
    {0x205F, "MEDIUM MATHEMATICAL SPACE", "a blank", "unicode-space"},
    {0x2212, "MINUS SIGN", "'-'", "unicode-minus"},
    {0x3000, "IDEOGRAPHIC SPACE", "a blank", "unicode-space"},
    {0xFE63, "SMALL HYPHEN-MINUS", "'-'", "unicode-dash"},
    {0xFF0B, "FULLWIDTH PLUS SIGN", "'+'", "fullwidth"},
    {0xFF0C, "FULLWIDTH COMMA", "'.'", "decimal-comma"},
    {0xFF0D, "FULLWIDTH HYPHEN-MINUS", "'-'", "fullwidth"},
    {0xFF0E, "FULLWIDTH FULL STOP", "'.'", "fullwidth"},
    {0xFF45, "FULLWIDTH LATIN SMALL LETTER E", "'e'", "fullwidth"},
};
// A byte of an 8-bit code page that looks like a blank or a dash there, in a line that is no
// UTF-8 at that place.
struct CodePageLookAlike {
  unsigned char byte;
  const char* what;
  const char* meant;
  const char* code;
};
// Consulted only for bytes that do not decode as UTF-8; a valid UTF-8 character goes to
// kLookAlikes instead.
constexpr CodePageLookAlike kCodePageLookAlikes[] = {
    {0xA0, "a no-break space in windows-1251", "a blank", "code-page-space"},
    {0xFF, "a no-break space in code page 866", "a blank", "code-page-space"},
    {0x9A, "a no-break space in KOI8-R", "a blank", "code-page-space"},
    {0x96, "an en dash in windows-1251", "'-'", "code-page-dash"},
    {0x97, "an em dash in windows-1251", "'-'", "code-page-dash"},
};

constexpr const char* kDigitNames[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                       "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};

// The line must fit a ShortString: IsNumber, Finish and Reading test the length before they call
// this, and LongExponent gets its line from Finish after that test.
ShortString Line(std::string_view line) {
  ShortString text;
  text.Append(line.data(), line.size());
  return text;
}

bool IsNumber(std::string_view line) {
  return line.size() <= ShortString::kCapacity && ScanNumber(Line(line)).isNumber;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// True for no bytes at all, which Finish relies on: a byte 26 with nothing after it on its line is
// no finding. NoNumber has to test for an empty line first for the same reason.
bool AllBlanks(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), IsBlank);
}

std::string Plural(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Hex(std::uint32_t point) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "U+";
  // Starts at the highest digit: four digits up to U+FFFF, six above. 0x00A0 goes through the
  // shifts 12, 8, 4 and 0 and gives U+00A0, its leading zeros kept.
  for (int shift = point > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    text += kHex[point >> shift & 15];
  return text;
}

// The only findings with true in the first field; the notes and warnings are built in place with
// false.
AnswerNote Fault(const char* code, std::string text) {
  return {true, std::move(text), Severity::Fault, code, {}};
}

// The unit in the last place of a number whose last digit stands at 10^power, as written.
std::string Unit(int power) {
  // -2 gives 0.01 (one zero between the point and the 1), 2 gives 100, and 7 is already written
  // 1e+7.
  if (power < 0) return "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + "1";
  if (power <= 6) return "1" + std::string(static_cast<std::size_t>(power), '0');
  return "1e+" + std::to_string(power);
}

// A part of the line beside the phrase, in words where it is only blanks.
std::string Part(std::string_view part) {
  // No bytes would come out as "0 blanks", so PhraseFaults calls this only for a side that is not
  // empty.
  if (AllBlanks(part)) return Plural(part.size(), "blank", "blanks");
  return Quoted(part);
}

// The first line in UTF-16 (either byte order, after a byte order mark or not), in UTF-8; false
// when the file's first bytes are not UTF-16.
bool Utf16Line(std::string_view head, std::string* text) {
  bool big = false;
  std::size_t at = 0;
  if (head.substr(0, 2) == "\xFF\xFE" || head.substr(0, 2) == "\xFE\xFF") {
    big = head[0] == '\xFE';
    // Without a mark, exactly one zero byte among the first two decides, and its place gives the
    // byte order: a 5 is 00 35 in big-endian and 35 00 in little-endian. Two zero bytes, or none,
    // are not taken for UTF-16.
    at = 2;
  } else if (head.size() >= 2 && (head[0] == '\0') != (head[1] == '\0')) {
    big = head[0] == '\0';
  } else {
    return false;
  }
  // Goes by whole pairs, so an odd last byte is left out.
  for (; at + 1 < head.size(); at += 2) {
    const auto high = static_cast<unsigned char>(head[at + (big ? 0 : 1)]);
    const auto low = static_cast<unsigned char>(head[at + (big ? 1 : 0)]);
    const std::uint32_t unit = static_cast<std::uint32_t>(high) << 8 | low;
    if (unit == '\n' || unit == '\r') break;
    // A surrogate is shown as the replacement character: only its look is wanted.
    char bytes[4];
    // Each half of a surrogate pair is replaced by itself, so one character beyond U+FFFF shows as
    // two replacement characters. EncodeUtf8 fills `bytes` before append reads them, since
    // arguments are evaluated before the call.
    text->append(bytes, EncodeUtf8(unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit, bytes));
  }
  return true;
}

// The look-alikes in a line that is no number, one finding for each character: none belongs in a
// number.
void LookAlikes(std::string_view line, std::vector<AnswerNote>* notes) {
  std::vector<AnswerNote> found;
  // Each look-alike once, the comma, the ten fullwidth digits and the code pages' bytes after the
  // table's.
  constexpr std::size_t kComma = std::size(kLookAlikes);
  // With 32 table entries the comma has slot 32, the fullwidth digits 33 to 42, and the code page
  // bytes start at 43. A new kind of look-alike needs its own slots here.
  constexpr std::size_t kBytes = kComma + 11;
  bool seen[kBytes + std::size(kCodePageLookAlikes)] = {};
  // The code pages' bytes are named only in a line whose other bytes are ASCII: among letters
  // they are letters (0xA0 is code page 866's a, 0xFF windows-1251's ya).
  const bool ascii = std::all_of(line.begin(), line.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 ||
           std::any_of(std::begin(kCodePageLookAlikes), std::end(kCodePageLookAlikes),
                       [&](const CodePageLookAlike& a) { return a.byte == byte; });
  });
  for (std::size_t at = 0; at < line.size();) {
    const Utf8Character character = DecodeUtf8(line.data() + at, line.size() - at);
    // Length 0 means no valid UTF-8 starts here. One byte is stepped over and decoding starts
    // again at the next, so the loop moves on in this branch too.
    if (character.length == 0) {
      const auto byte = static_cast<unsigned char>(line[at++]);
      for (std::size_t k = 0; k < std::size(kCodePageLookAlikes); ++k) {
        const CodePageLookAlike& alike = kCodePageLookAlikes[k];
        if (!ascii || alike.byte != byte || seen[kBytes + k]) continue;
        seen[kBytes + k] = true;
        Reason shown;
        shown.AddByte(byte);
        found.push_back(Fault(alike.code, " holds the byte " +
                                              std::string(shown.Data(), shown.Length()) + ", " +
                                              alike.what + ", where " + alike.meant + " belongs"));
      }
      continue;
    }
    const std::uint32_t point = character.point;
    at += character.length;
    if (point == ',') {
      if (!seen[kComma]) {
        seen[kComma] = true;
        found.push_back(Fault("decimal-comma", " has a comma for the decimal point"));
      }
      continue;
    }
    // U+FF15 gives digit 5, slot 38 and the text "where '5' belongs".
    if (point >= 0xFF10 && point <= 0xFF19) {
      const std::uint32_t digit = point - 0xFF10;
      if (!seen[kComma + 1 + digit]) {
        seen[kComma + 1 + digit] = true;
        found.push_back(Fault("fullwidth", " holds " + Hex(point) + " FULLWIDTH DIGIT " +
                                               kDigitNames[digit] + " where '" +
                                               static_cast<char>('0' + digit) + "' belongs"));
      }
      continue;
    }
    std::size_t k = 0;
    while (k < std::size(kLookAlikes) && kLookAlikes[k].point != point) ++k;
    // An ordinary character, such as an ASCII digit or a letter, is passed over in silence.
    if (k == std::size(kLookAlikes)) continue;
    const LookAlike& alike = kLookAlikes[k];
    if (!seen[k]) {
      seen[k] = true;
      found.push_back(Fault(alike.code, " holds " + Hex(point) + " " + alike.name + " where " +
                                            alike.meant + " belongs"));
    }
  }
  // Up to here a note holds only the middle of its sentence. The quoted line and the common ending
  // are put around it in this one place.
  for (AnswerNote& note : found) {
    note.text = "no number: " + Quoted(line) + note.text + std::string(kReadsAsZero);
    notes->push_back(std::move(note));
  }
}

// A number whose exponent is past what the check reads (beyond 4998): named by where its value
// stands, or false when the line is no such number.
bool LongExponent(std::string_view line, std::vector<AnswerNote>* notes) {
  // The line is split at its last e. One with two, such as 1e2e5000, is refused below because an e
  // is left in the mantissa.
  const std::size_t e = line.find_last_of("eE");
  if (e == std::string_view::npos) return false;
  std::string_view exponent = line.substr(e + 1);
  const bool negative = !exponent.empty() && exponent[0] == '-';
  if (!exponent.empty() && (exponent[0] == '-' || exponent[0] == '+')) exponent.remove_prefix(1);
  if (exponent.empty() || exponent.find_first_not_of("0123456789") != std::string_view::npos) {
    return false;
  }
  // A named local, because `parts.mantissa` points into it and is walked through below; a
  // temporary would be gone by then.
  const ShortString mantissa = Line(line.substr(0, e));
  const NumberParts parts = ScanNumber(mantissa);
  if (!parts.isNumber || parts.exponent != 0 ||
      line.substr(0, e).find_first_of("eE") != std::string_view::npos) {
    return false;
  }
  // The decade of the mantissa's first digit other than 0; none: the number is 0, read rightly.
  int decade = parts.wholeDigits - 1;
  const char* digit = parts.mantissa;
  const int digits = parts.wholeDigits + parts.fractionDigits;
  int k = 0;
  for (; k < digits; ++digit) {
    if (*digit == '.') continue;
    if (*digit != '0') break;
    --decade;
    ++k;
  }
  if (k == digits) return false;
  exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
  // More than six digits, leading zeros not counted, become 1000000, so stol cannot overflow. The
  // result is still right: a line of at most 255 characters moves the decade by less than that,
  // far too little to bring the value back into range.
  const long value = exponent.size() > 6 ? 1000000 : std::stol(std::string(exponent));
  const long at = (negative ? -value : value) + decade;
  // The decade of the whole value decides, not the exponent alone: 0.001e5000 stands at 4997 and
  // is too large, but with a hundred zeros after the point before the 1, e5000 stands at 4899 and
  // is only a long exponent. 4932 and -4951 are the decades of the largest and the smallest 80-bit
  // values.
  if (at > 4932) {
    notes->push_back(Fault(
        "too-large",
        Quoted(line) + " is a number too large for the 80-bit range" + std::string(kReadsAsZero)));
  } else if (at < -4951) {
    notes->push_back({false,
                      Quoted(line) + " is a number too small for the 80-bit range: it reads as 0, "
                                     "within the tolerance of it",
                      Severity::Note, "too-small",
                      "too small for the 80-bit range: each reads as 0, within the tolerance of "
                      "it"});
  } else {
    notes->push_back(Fault("long-exponent", Quoted(line) +
                                                " has an exponent past 4998, which the check "
                                                "reads as no number" +
                                                std::string(kReadsAsZero)));
  }
  return true;
}

// The findings on a first line that is no number and no phrase.
void NoNumber(std::string_view line, bool emptyFile, std::vector<AnswerNote>* notes) {
  // The cases run from the most specific cause to the most general, and the first that applies
  // ends the search, so a line gets one explanation. Only LookAlikes may add several, one for each
  // character.
  const std::string zero(kReadsAsZero);
  if (emptyFile) {
    notes->push_back(Fault("empty-file", "no number: the file is empty" + zero));
    return;
  }
  // Must come before the test for blanks, which an empty line would pass as "0 blanks".
  if (line.empty()) {
    notes->push_back(Fault("empty-line", "no number: the first line is empty" + zero));
    return;
  }
  if (AllBlanks(line)) {
    notes->push_back(Fault("blank-line", "no number: the first line is blank (" +
                                             Plural(line.size(), "blank", "blanks") + ")" + zero));
    return;
  }
  if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    notes->push_back(Fault("byte-order-mark", "no number: " + Quoted(line) +
                                                  " starts with a UTF-8 byte order mark" + zero));
    return;
  }
  if (LongExponent(line, notes)) return;
  // `notes` may already hold the byte 26 finding, so it is the growth that shows whether
  // LookAlikes found something, not whether the list is empty.
  const std::size_t before = notes->size();
  LookAlikes(line, notes);
  if (notes->size() > before) return;
  // Only spaces are cut off here, and the rest must be a number by itself: "5 " ends in a blank,
  // while a 5 with a TAB after it goes to the next case. The line holds more than blanks by now,
  // so `end` is a real position.
  const std::size_t end = line.find_last_not_of(' ');
  if (end + 1 < line.size() && IsNumber(line.substr(0, end + 1))) {
    notes->push_back(
        Fault("trailing-blank", "no number: " + Quoted(line) + " ends in a blank" + zero));
  } else if (line.find('\t') != std::string_view::npos) {
    notes->push_back(Fault("tab", "no number: " + Quoted(line) + " holds a TAB" + zero));
  } else {
    notes->push_back(
        Fault("no-number", "no number: " + Quoted(line) + " is not written as a number" + zero));
  }
}

// The findings on the phrase in another code page or with other bytes around it; false when the
// line holds no phrase.
bool PhraseFaults(std::string_view line, std::vector<AnswerNote>* notes) {
  const std::string zero(kReadsAsZero);
  for (const Encoding& encoding : kEncodings) {
    const std::size_t at = line.find(encoding.bytes);
    if (at == std::string_view::npos) continue;
    const std::string_view before = line.substr(0, at);
    const std::string_view after = line.substr(at + encoding.bytes.size());
    const bool other = encoding.bytes != kPhrase;
    // Ends in a comma because two of the three sentences below run on after it; the sentence with
    // "is" cuts the comma off, as kReadsAsZero brings its own.
    const std::string saved =
        other ? std::string(" saved in ") + encoding.name + ", not in code page 866," : "";
    std::string text = "the phrase";
    // Finish calls this only for a line other than kPhrase, so a bare match is in another encoding
    // and `saved` is not empty here.
    if (before.empty() && after.empty()) {
      text += " is";
      text += saved.substr(0, saved.size() - 1);
      text += zero;
      notes->push_back(Fault(encoding.code, text));
    } else if (before == kByteOrderMark && after.empty()) {
      text += saved;
      text += " starts with a UTF-8 byte order mark, and is no phrase then";
      text += zero;
      notes->push_back(Fault("byte-order-mark", text));
    } else {
      text += saved;
      text += " has other bytes around it, ";
      if (!before.empty()) text += Part(before) + " before it";
      if (!before.empty() && !after.empty()) text += " and ";
      if (!after.empty()) text += Part(after) + " after it";
      text += ", and is no phrase then";
      text += zero;
      notes->push_back(Fault("phrase-with-other-bytes", text));
    }
    return true;
  }
  return false;
}

}  // namespace

// May be called again and again with the file's next piece: the place in the file is kept in
// members, so a line or a CR LF pair may be split between two calls. `size_` counts the bytes even
// after the scan is done.
void AnswerScan::Add(std::string_view bytes) {
  // Kept apart from the first line because UTF-16 must be told from the raw bytes, line ends
  // included.
  if (head_.size() < kHead) head_.append(bytes.substr(0, kHead - head_.size()));
  for (const char c : bytes) {
    if (place_ == Place::Done) break;
    AddByte(c);
  }
  size_ += bytes.size();
}

// Moves from FirstLine to Rest at a line end or to AfterCut at byte 26, and from either to Done.
// The buffers stop growing at their limits, so memory stays bounded however long the lines are.
void AnswerScan::AddByte(char c) {
  const bool lineEnd = c == '\r' || c == '\n';
  switch (place_) {
    case Place::FirstLine:
      if (c == '\x1A') {
        cut_ = true;
        place_ = Place::AfterCut;
      } else if (lineEnd) {
        place_ = Place::Rest;
        line_ = 2;
        lastCarriageReturn_ = c == '\r';
      } else {
        if (first_.size() < kKept) first_ += c;
        // Counts on past kKept, so that Finish can give the true length of a line it holds only in
        // part.
        ++firstLength_;
      }
      return;
    case Place::AfterCut:
      if (lineEnd) {
        // Rest is never entered after a byte 26, so such a file gets no finding on a second line.
        place_ = Place::Done;
      } else if (afterCut_.size() < kShown) {
        afterCut_ += c;
      } else {
        afterCutShown_ = true;
      }
      return;
    case Place::Rest:
      if (c == '\n' && lastCarriageReturn_) {
        lastCarriageReturn_ = false;
        return;
      }
      lastCarriageReturn_ = false;
      // The line end after the first line with more than blanks ends the scan: one such line is
      // enough for the warning.
      if (c == '\x1A' || (lineEnd && moreFound_)) {
        place_ = Place::Done;
      } else if (lineEnd) {
        ++line_;
        lastCarriageReturn_ = c == '\r';
      } else if (moreFound_) {
        if (more_.size() < kShown) more_ += c;
      } else if (!IsBlank(c)) {
        // The number of the line is saved at its first character that is no blank, which also
        // begins the shown text; the blanks before it are left out.
        moreFound_ = true;
        moreLine_ = line_;
        more_ += c;
      }
      return;
    case Place::Done:
      return;
  }
}

std::vector<AnswerNote> AnswerScan::Finish() const {
  std::vector<AnswerNote> notes;
  std::string utf16;
  // Comes first and ends the findings: a UTF-16 file split at single bytes 10, 13 or 26 could be
  // cut in the middle of a character, and what the other tests said of it would mean nothing.
  if (Utf16Line(head_, &utf16)) {
    if (utf16.find(kUtf8Phrase) != std::string::npos) {
      notes.push_back(Fault("phrase-utf-16", "the phrase is saved in UTF-16, not in code page 866" +
                                                 std::string(kReadsAsZero)));
    } else {
      notes.push_back(Fault("utf-16", "no number: the file is saved in UTF-16, " + Quoted(utf16) +
                                          " with a zero byte beside each character" +
                                          std::string(kReadsAsZero)));
    }
    return notes;
  }
  const std::string_view line = first_;
  // Returns before the line is put into a ShortString, which could not hold it.
  if (firstLength_ > ShortString::kCapacity) {
    notes.push_back(Fault("long-line", "the first line is longer than 255 characters (" +
                                           std::to_string(firstLength_) +
                                           "): the check fails on every output of this test"));
    return notes;
  }
  // Blanks or nothing after byte 26 change nothing in the answer, so only other bytes there are
  // reported. The line before it is still examined below and may get findings of its own.
  const bool cutInside = cut_ && !AllBlanks(afterCut_);
  if (cutInside) {
    notes.push_back(
        Fault("byte-26",
              "byte 26 inside the first line ends the file for the check: the answer reads as " +
                  (line.empty() ? std::string("an empty line") : Quoted(line)) + ", and " +
                  Quoted(afterCut_) + (afterCutShown_ ? "..." : "") + " after it is never read"));
  }
  // The exact phrase skips everything here. PhraseFaults reports a damaged one and returns true,
  // so only a line without the phrase is looked at as a number.
  if (line != kPhrase && !PhraseFaults(line, &notes)) {
    const ShortString text = Line(line);  // which the parts point into
    const NumberParts parts = ScanNumber(text);
    if (!parts.isNumber) {
      // A file whose very first byte is 26 counts as empty too, as nothing before it can be read.
      NoNumber(line, size_ == 0 || (cut_ && firstLength_ == 0), &notes);
    } else if (parts.wholeDigits == 0 && parts.fractionDigits == 0) {
      notes.push_back(Fault("lone-point", Quoted(line) +
                                              " is a point with no digit, so it reads as 0 and "
                                              "every output is judged against 0"));
    } else {
      const Range range = RangeOf(parts, NumberValue(parts));
      // The power of ten of the last written digit: 1.25e3 gives 3 - 2 = 1, a unit of 10, and 0.05
      // gives -2.
      const int unit = parts.exponent - parts.fractionDigits;
      if (range == Range::TooLarge) {
        notes.push_back(Fault("too-large", Quoted(line) +
                                               " is a number too large for the 80-bit range" +
                                               std::string(kReadsAsZero)));
      } else if (range == Range::TooSmall) {
        notes.push_back({false,
                         Quoted(line) +
                             " is a number too small for the 80-bit range: it reads as 0, "
                             "within the tolerance of it",
                         Severity::Note, "too-small",
                         "too small for the 80-bit range: each reads as 0, within the "
                         "tolerance of it"});
      } else if (unit >= -2 && !cutInside) {
        const std::string tail =
            " in its last place: if it was rounded, it may have moved by 0.001 or more, and a "
            "correct output could be judged wrong (it may well be exact)";
        notes.push_back({false, Quoted(line) + " has a unit of " + Unit(unit) + tail,
                         Severity::Note, "coarse", "with a unit of " + Unit(unit) + tail});
      }
    }
  }
  // Independent of what was found on the first line, so this warning may stand beside a fault.
  if (moreFound_) {
    notes.push_back({false,
                     "line " + std::to_string(moreLine_) + " holds more than blanks, " +
                         Quoted(more_) + ", and is never read: only the first line is the answer",
                     Severity::Warning,
                     "second-line",
                     {}});
  }
  return notes;
}

AnswerReading AnswerScan::Reading() const {
  AnswerReading reading;
  // A line too long for the check leaves the reading at its defaults, neither phrase nor value
  // being set from it.
  if (firstLength_ > ShortString::kCapacity) return reading;
  const ShortString text = Line(first_);
  reading.phrase = std::string_view(first_) == kPhrase;
  // Only the exact bytes make the phrase; one in another encoding or with a blank beside it is
  // parsed as a number.
  if (!reading.phrase) reading.value = ParseNumber(text);
  return reading;
}

std::vector<AnswerNote> CheckAnswerFile(std::string_view bytes) {
  AnswerScan scan;
  scan.Add(bytes);
  return scan.Finish();
}

// Compares nothing itself: the caller must already know that `count` tests share this reading. For
// the phrase the value is not looked at.
AnswerNote SameAnswerWarning(const AnswerReading& reading, std::size_t count) {
  std::string what = "the phrase";
  if (!reading.phrase) {
    Reason value;
    value.AddValue(reading.value);
    what = "the value " + std::string(value.Data(), value.Length());
  }
  return {false,
          "all " + std::to_string(count) + " tests have the same answer, " + what +
              ": a likely copy mistake",
          Severity::Warning,
          "same-value",
          {}};
}

}  // namespace checker::jury
