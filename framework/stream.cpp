// Judged files read as 8-bit characters with one character of lookahead, through a buffer of
// 64 KiB per file: the reading rules (the byte 26, the faults and whose they are) all live here.
#include "framework/stream.h"

#include "framework/messages.h"
#include "framework/verdict.h"
#include "platform/bits.h"
#include "platform/system_error.h"

namespace checker {

JudgeStream inputStream;
JudgeStream outputStream;
JudgeStream answerStream;

namespace {

// What a stream read from standard input is called in messages.
constexpr char kStandardInputName[] = "<standard input>";

// Sets of at most four members (the blanks, the line ends) are scanned 64 bytes at a time.
constexpr std::size_t kMaxScannedMembers = 4;
constexpr std::size_t kBlock = 64;

#if defined(__GNUC__) && (!defined(__i386__) || defined(__SSE2__))
// Sixteen bytes compared at once, where the compiler offers vectors and the CPU has them (32-bit
// x86 need not have SSE2).
using Bytes16 = unsigned char __attribute__((vector_size(16)));

Bytes16 Load16(const unsigned char* bytes) {
  Bytes16 v;
  std::memcpy(&v, bytes, sizeof v);
  return v;
}

// 0xFF in each lane whose byte is one of the four members.
Bytes16 MemberLanes(Bytes16 v, const unsigned char (&members)[kMaxScannedMembers]) {
  return static_cast<Bytes16>((v == members[0]) | (v == members[1]) | (v == members[2]) |
                              (v == members[3]));
}

// The position of the first 64-byte block, from `position` on, that holds a byte outside the
// members (26 is never one), or of the last partial block.
std::size_t SkipBlocks(const unsigned char* buffer, std::size_t position, std::size_t length,
                       const unsigned char (&members)[kMaxScannedMembers]) {
  while (length - position >= kBlock) {
    const unsigned char* p = buffer + position;
    Bytes16 all = MemberLanes(Load16(p), members) & MemberLanes(Load16(p + 16), members) &
                  MemberLanes(Load16(p + 32), members) & MemberLanes(Load16(p + 48), members);
    std::uint64_t halves[2];
    std::memcpy(halves, &all, sizeof halves);
    if ((halves[0] & halves[1]) != ~std::uint64_t{0}) break;
    position += kBlock;
  }
  return position;
}
#else
// Without vectors the byte loop does all the work.
std::size_t SkipBlocks(const unsigned char* /*buffer*/, std::size_t position,
                       std::size_t /*length*/, const unsigned char (&)[kMaxScannedMembers]) {
  return position;
}
#endif

// The members of `set` for the block scan, 26 left out; false when it has none or too many.
bool ScannedMembers(const CharSet& set, unsigned char (&members)[kMaxScannedMembers]) {
  std::size_t count = 0;
  for (unsigned word = 0; word < 4; ++word) {
    for (std::uint64_t bits = set.Bits()[word]; bits != 0; bits &= bits - 1) {
      unsigned c = word * 64 + static_cast<unsigned>(CountTrailingZeros(bits));
      if (c == kEndOfFileByte) continue;
      if (count == kMaxScannedMembers) return false;
      members[count++] = static_cast<unsigned char>(c);
    }
  }
  for (std::size_t i = count; count > 0 && i < kMaxScannedMembers; ++i) members[i] = members[0];
  return count > 0;
}

}  // namespace

void JudgeStream::Open(const char* name, StreamRole streamRole) {
  fileName = name != nullptr ? name : kStandardInputName;
  role = streamRole;
  sawEnd_ = false;
  position_ = length_ = 0;
  consumedBefore_ = 0;
  line_ = 1;
  FileFacts facts;
  OpenOutcome outcome =
      name != nullptr ? OpenFile(name, &file_, &facts) : OpenStandardInput(&file_, &facts);
  if (outcome == OpenOutcome::Opened) {
    isOpen = true;
    identity_ = facts.identity;
    byteSize = static_cast<std::int32_t>(facts.size);
    SetEndState(false);
    Advance();
    return;
  }
  isOpen = false;
  byteSize = 0;
  if (outcome == OpenOutcome::Failed) {
    const int error = LastSystemError();
    Conclude(messages::kOpenError + ShortString(fileName), ResultFailure,
             Fault(Cause::OpenError, error));
  }
  if (role == OutputRole) {
    Conclude(messages::kMissingFile + ShortString(fileName), ResultPresentationError,
             Fault(Cause::MissingFile, 0));
  }
  SetEndState(true);
}

void JudgeStream::Close() {
  if (isOpen) CloseFile(file_);
  isOpen = false;
}

void JudgeStream::StreamFailure(const ShortString& m, ResultNumber n) const {
  StreamFailure(m, n, Fault(Cause::None, 0));
}

void JudgeStream::StreamFailure(const ShortString& m, ResultNumber n,
                                const Explanation& explanation) const {
  if (role == OutputRole) Conclude(m, n, explanation);
  Conclude(m + " (" + fileName + ")", ResultFailure, explanation);
}

Explanation JudgeStream::Fault(Cause cause, int systemError) const {
  Explanation explanation;
  explanation.cause = cause;
  explanation.role = role;
  explanation.fileName = fileName;
  explanation.systemError = systemError;
  explanation.place.line = line_;
  explanation.place.lineKnown = true;
  return explanation;
}

Explanation JudgeStream::ExplainLookahead(Cause cause) const {
  Explanation explanation = Fault(cause, 0);
  explanation.place = LookaheadPlace();
  explanation.byte = lookahead;
  return explanation;
}

FilePlace JudgeStream::LookaheadPlace() const {
  FilePlace place;
  if (AtEnd() || position_ == 0) return place;
  const std::size_t index = position_ - 1;
  place.offset = consumedBefore_ + index;
  if (consumedBefore_ != 0) return place;  // earlier blocks are gone: the offset alone
  place.line = 1;
  place.column = 1;
  for (std::size_t i = 0; i < index; ++i) {
    const unsigned char c = buffer_[i];
    if (c == '\r' && i + 1 < index && buffer_[i + 1] == '\n') ++i;
    if (c == '\r' || c == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  place.lineKnown = true;
  return place;
}

bool JudgeStream::Fill() {
  if (sawEnd_) return false;
  std::ptrdiff_t count = ReadBytes(file_, buffer_, sizeof buffer_);
  if (count < 0) {
    const int error = LastSystemError();
    StreamFailure(messages::kReadError, ResultFailure, Fault(Cause::ReadError, error));
  }
  if (count == 0) {
    sawEnd_ = true;
    return false;
  }
  consumedBefore_ += length_;
  position_ = 0;
  length_ = static_cast<std::size_t>(count);
  return true;
}

bool JudgeStream::AtFileEnd() {
  if (position_ == length_ && !Fill()) return true;
  return buffer_[position_] == kEndOfFileByte;
}

unsigned char JudgeStream::PeekChar() const {
  if (AtEnd()) {
    StreamFailure(messages::kReadAfterEnd, ResultFailure, Fault(Cause::ReadAfterEnd, 0));
  }
  return lookahead;
}

unsigned char JudgeStream::Advance() {
  unsigned char r = PeekChar();
  if (!isOpen) return r;
  if (AtFileEnd()) {
    SetEndState(true);
  } else {
    lookahead = buffer_[position_++];
  }
  return r;
}

// The same as advancing while the lookahead is in the set, but over the buffer directly: sets of
// up to four members 64 bytes at a time, by comparing every byte with each member at once; the
// block that holds a byte outside the set, or a byte 26, is left to the byte loop, which also
// serves the larger sets.
void JudgeStream::SkipCharsIn(const CharSet& set) {
  if (AtEnd() || !set.Contains(lookahead)) return;
  unsigned char members[kMaxScannedMembers] = {};
  const bool blockwise = ScannedMembers(set, members);
  for (;;) {
    if (blockwise) position_ = SkipBlocks(buffer_, position_, length_, members);
    while (position_ < length_) {
      unsigned char c = buffer_[position_];
      if (c == kEndOfFileByte) {
        SetEndState(true);
        return;
      }
      ++position_;
      if (!set.Contains(c)) {
        lookahead = c;
        return;
      }
    }
    if (!Fill()) {
      SetEndState(true);
      return;
    }
  }
}

void JudgeStream::SkipLineEnd() {
  while (!AtEnd() && lookahead != '\n' && lookahead != '\r') Advance();
  if (AtEnd()) return;
  ++line_;
  if (lookahead == '\r') Advance();
  if (!AtEnd() && lookahead == '\n') Advance();
}

ShortString JudgeStream::ReadToken(const CharSet& skip, const CharSet& stop) {
  SkipCharsIn(skip);
  ShortString token;
  std::size_t count = 0;
  while (!AtEnd() && !stop.Contains(lookahead)) {
    if (++count > ShortString::kCapacity) {
      StreamFailure(messages::kLineTooLong, ResultPresentationError, Fault(Cause::LineTooLong, 0));
    }
    token.Append(static_cast<char>(Advance()));
  }
  return token;
}

ShortString JudgeStream::ReadLine() {
  ShortString line = ReadToken(CharSet{}, LineEndSet);
  SkipLineEnd();
  return line;
}

bool JudgeStream::AtEndAfterBlanks() {
  SkipCharsIn(BlankSet);
  return AtEnd();
}

}  // namespace checker
