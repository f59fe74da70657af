// A judged file read token by token: the rules of tokens, whole numbers and reals, and the
// fault of each.
#include "framework/token_reader.h"

#include <cstring>

#include "framework/decimal_value.h"

namespace checker {

namespace {

// The blanks between tokens and what ends a token.
constexpr CharSet kTokenEnd{'\t', '\n', '\r', ' '};

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

// A whole number by the rules above, into `value`; false when the text is none or out of range.
bool ParseInteger(const ShortString& text, std::int64_t least, std::int64_t most,
                  std::int64_t* value) {
  const char* p = text.Data();
  const char* const end = p + text.Length();
  const bool negative = p < end && *p == '-';
  if (negative) ++p;
  if (p == end || (*p == '0' && (end - p > 1 || negative))) return false;
  std::uint64_t magnitude = 0;
  for (; p < end; ++p) {
    if (!IsDecimalDigit(*p)) return false;
    const auto digit = static_cast<std::uint64_t>(*p - '0');
    if (magnitude > (~std::uint64_t{0} - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // Within the range of the 64-bit integers, then within least and most.
  if (negative ? magnitude > std::uint64_t{1} << 63 : magnitude > (std::uint64_t{1} << 63) - 1) {
    return false;
  }
  const std::int64_t n =
      negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
  if (n < least || n > most) return false;
  *value = n;
  return true;
}

// A real by the rules above into `digits`; false when the text is none. The power of ten
// saturates at 9999 either way, past which a nonzero number is out of the extended range.
bool ScanReal(const ShortString& text, DecimalDigits* digits, bool* zero) {
  const char* p = text.Data();
  const char* const end = p + text.Length();
  if (p < end && (*p == '+' || *p == '-')) digits->negative = *p++ == '-';
  digits->mantissa = p;
  *zero = true;
  for (; p < end && IsDecimalDigit(*p); ++p) {
    if (*p != '0') *zero = false;
  }
  digits->wholeDigits = static_cast<std::uint8_t>(p - digits->mantissa);
  digits->point = p < end && *p == '.';
  if (digits->point) {
    const char* const fraction = ++p;
    for (; p < end && IsDecimalDigit(*p); ++p) {
      if (*p != '0') *zero = false;
    }
    digits->fractionDigits = static_cast<std::uint8_t>(p - fraction);
  }
  if (digits->wholeDigits + digits->fractionDigits == 0) return false;
  if (p < end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const char* const first = p;
    int exponent = 0;
    for (; p < end && IsDecimalDigit(*p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent > 9999) exponent = 9999;
    }
    if (p == first) return false;
    digits->exponent = static_cast<std::int16_t>(negative ? -exponent : exponent);
  }
  return p == end;
}

}  // namespace

Extended RealOfText(const char* text) {
  if (text == nullptr) return {};
  DecimalDigits digits;
  bool zero = true;
  const ShortString token = text;
  if (std::strlen(text) > ShortString::kCapacity || !ScanReal(token, &digits, &zero) || zero) {
    return {};
  }
  const Extended value = DecimalValue(digits);
  return IsFinite(value) ? value : Extended{};
}

bool TokenReader::AtEnd() {
  return stream_->AtEndAfterBlanks();
}

bool TokenReader::Next(ShortString* token) {
  stream_->SkipCharsIn(kTokenEnd);
  ++tokens_;
  if (stream_->AtEnd()) {
    Fault("a token", {}, true);
    return false;
  }
  *token = stream_->ReadToken(CharSet{}, kTokenEnd);
  return !stream_->Faulted();
}

void TokenReader::Fault(const char* what, const ShortString& found, bool atEnd,
                        const std::int64_t* range) {
  // Where the token started: its own bytes before the lookahead, on the lookahead's line (a token
  // holds no line end). Worked out here alone, as the place may cost reading the file again.
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  if (!atEnd) {
    stream_->LookaheadPlace(&line, &column);
    if (column > found.Length()) {
      column -= found.Length();
    } else {
      line = 0;  // the token runs to the end of the file, whose place is not counted
    }
  }
  Reason reason;
  reason.Add("token ");
  reason.AddNumber(tokens_);
  reason.Add(" of ");
  stream_->AddFile(&reason, false);
  if (line != 0) {
    reason.Add(" (line ");
    reason.AddNumber(static_cast<std::int64_t>(line));
    reason.Add(", column ");
    reason.AddNumber(static_cast<std::int64_t>(column));
    reason.Add(")");
  }
  reason.Add(": expected ");
  reason.Add(what);
  if (range != nullptr) {
    reason.Add(" from ");
    reason.AddNumber(range[0]);
    reason.Add(" to ");
    reason.AddNumber(range[1]);
  }
  reason.Add(", found ");
  if (atEnd) {
    reason.Add("the end");
  } else {
    reason.AddQuotedLine(found);
  }
  stream_->StreamFailure(reason.AsCodePage866(), ResultPresentationError, reason);
  stream_->SetEndState(true);
}

ShortString TokenReader::Token() {
  ShortString token;
  Next(&token);
  return token;
}

std::int64_t TokenReader::Integer(std::int64_t least, std::int64_t most) {
  ShortString token;
  if (!Next(&token)) return 0;
  std::int64_t value = 0;
  if (ParseInteger(token, least, most, &value)) return value;
  const std::int64_t range[2] = {least, most};
  Fault("an integer", token, false, range);
  return 0;
}

Extended TokenReader::Real() {
  ShortString token;
  if (!Next(&token)) return {};
  DecimalDigits digits;
  bool zero = true;
  if (!ScanReal(token, &digits, &zero)) {
    Fault("a real number", token, false);
    return {};
  }
  if (zero) return digits.negative ? -Extended{} : Extended{};
  const Extended value = DecimalValue(digits);
  if (IsFinite(value)) return value;
  Fault("a real number within the 80-bit range", token, false);
  return {};
}

}  // namespace checker
