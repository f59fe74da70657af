// Judged files read as 8-bit characters with one character of lookahead, through a buffer of
// 64 KiB per file: the reading rules (the byte 26, the faults and whose they are) all live here.
#include "framework/stream.h"

#include "framework/byte_vector.h"
#include "framework/verdict_texts.h"
#include "platform/bits.h"
#include "platform/system_error.h"

namespace checker {

namespace {

// What a stream read from standard input is called in messages.
constexpr char kStandardInputName[] = "<standard input>";

// Sets of at most four members (the blanks, the line ends) are scanned 64 bytes at a time.
constexpr std::size_t kMaxScannedMembers = 4;

#if CHECKER_BYTE_VECTORS
constexpr std::size_t kBlock = 64;

// Whether every lane is set.
bool AllLanes(Bytes16 lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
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
    const Bytes16 all = MemberLanes(Load16(p), members) & MemberLanes(Load16(p + 16), members) &
                        MemberLanes(Load16(p + 32), members) & MemberLanes(Load16(p + 48), members);
    if (!AllLanes(all)) break;
    position += kBlock;
  }
  return position;
}

#if CHECKER_WIDE_BYTE_VECTORS
// SkipBlankBlocks 32 bytes a compare, for processors with AVX2: the counting nearly doubles the
// vector work per byte, which at 16 bytes a compare made a pipe's blank tail take 1.17 times as
// long as a scan that counts nothing.
__attribute__((target("avx2"))) std::size_t SkipBlankBlocksWide(const unsigned char* buffer,
                                                                std::size_t position,
                                                                std::size_t length,
                                                                std::uint64_t* ends) {
  // A lane counts down by at most two a block, so the lanes are summed before 128 blocks.
  constexpr std::size_t kBlocks = 127;
  bool more = true;
  while (more && length - position >= kBlock) {
    Bytes32 lanes = {};
    for (std::size_t block = 0; block < kBlocks && length - position >= kBlock; ++block) {
      const unsigned char* p = buffer + position;
      Bytes32 all = {};
      all = ~all;
      Bytes32 starts = {};
      for (std::size_t part = 0; part < kBlock; part += 32) {
        Bytes32 v;
        Bytes32 before;
        std::memcpy(&v, p + part, sizeof v);
        std::memcpy(&before, p + part - 1, sizeof before);
        const auto cr = static_cast<Bytes32>(v == '\r');
        const auto lf = static_cast<Bytes32>(v == '\n');
        all &= static_cast<Bytes32>((v == ' ') | (v == '\t')) | cr | lf;
        starts += cr | (lf & ~static_cast<Bytes32>(before == '\r'));
      }
      std::uint64_t quarters[4];
      std::memcpy(quarters, &all, sizeof quarters);
      if ((quarters[0] & quarters[1] & quarters[2] & quarters[3]) != ~std::uint64_t{0}) {
        more = false;
        break;
      }
      lanes += starts;
      position += kBlock;
    }
    for (int lane = 0; lane < 32; ++lane) *ends += static_cast<unsigned char>(-lanes[lane]);
  }
  return position;
}
#endif

// SkipBlocks for the blanks (space, tab, CR and LF), counting the line ends of the blocks passed
// in the same compares into `ends`: the byte before `position` is in the buffer.
std::size_t SkipBlankBlocks(const unsigned char* buffer, std::size_t position, std::size_t length,
                            std::uint64_t* ends) {
#if CHECKER_WIDE_BYTE_VECTORS
  if (__builtin_cpu_supports("avx2")) return SkipBlankBlocksWide(buffer, position, length, ends);
#endif
  // A lane counts down by at most four a block, so the lanes are summed before 64 blocks.
  constexpr std::size_t kBlocks = 63;
  bool more = true;
  while (more && length - position >= kBlock) {
    Bytes16 lanes = {};
    for (std::size_t block = 0; block < kBlocks && length - position >= kBlock; ++block) {
      const unsigned char* p = buffer + position;
      Bytes16 all = {};
      all = ~all;
      Bytes16 starts = {};
      for (std::size_t part = 0; part < kBlock; part += 16) {
        const Bytes16 v = Load16(p + part);
        all &= static_cast<Bytes16>((v == ' ') | (v == '\t') | (v == '\r') | (v == '\n'));
        starts += LineEndLanes(v, Load16(p + part - 1));
      }
      if (!AllLanes(all)) {
        more = false;
        break;
      }
      lanes += starts;
      position += kBlock;
    }
    for (int lane = 0; lane < 16; ++lane) *ends += static_cast<unsigned char>(-lanes[lane]);
  }
  return position;
}
#else
// Without vectors the byte loop does all the work.
std::size_t SkipBlocks(const unsigned char* /*buffer*/, std::size_t position,
                       std::size_t /*length*/, const unsigned char (&)[kMaxScannedMembers]) {
  return position;
}
std::size_t SkipBlankBlocks(const unsigned char* /*buffer*/, std::size_t position,
                            std::size_t /*length*/, std::uint64_t* /*ends*/) {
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

void JudgeStream::Open(const char* name, StreamRole streamRole, FaultRecord* faults) {
  faults_ = faults;
  fileName = name != nullptr ? name : kStandardInputName;
  role = streamRole;
  sawEnd_ = false;
  position_ = length_ = 0;
  consumedBefore_ = 0;
  line_ = 1;
  regular_ = false;
  place_ = LinePlace{};
  counted_ = 0;
  FileFacts facts;
  OpenOutcome outcome =
      name != nullptr ? OpenFile(name, &file_, &facts) : OpenStandardInput(&file_, &facts);
  if (outcome == OpenOutcome::Opened) {
    isOpen = true;
    identity_ = facts.identity;
    regular_ = facts.regular;
    SetEndState(false);
    Advance();
    return;
  }
  isOpen = false;
  SetEndState(true);
  if (outcome == OpenOutcome::Failed) {
    const int error = LastSystemError();
    Reason reason;
    reason.Add("cannot open ");
    AddFile(&reason, true);
    reason.AddSystemReason(error);
    faults_->Record(FailureVerdict(messages::kOpenError + ShortString(fileName), reason));
  } else if (role == OutputRole) {
    Reason reason;
    reason.Add("the output file ");
    reason.AddName(fileName);
    reason.Add(" does not exist");
    faults_->Record(DecideVerdict(messages::kMissingFile + ShortString(fileName),
                                  ResultPresentationError, reason));
  }
}

void JudgeStream::Close() {
  if (isOpen) CloseFile(file_);
  isOpen = false;
}

void JudgeStream::StreamFailure(const ShortString& m, ResultNumber n, const Reason& reason) const {
  if (role == OutputRole) {
    faults_->Record(DecideVerdict(m, n, reason));
  } else {
    faults_->Record(FailureVerdict(m + " (" + fileName + ")", reason));
  }
}

void JudgeStream::AddFile(Reason* reason, bool nameTheOutput) const {
  switch (role) {
    case InputRole:
      reason->Add("the input file ");
      break;
    case OutputRole:
      reason->Add("the output");
      if (!nameTheOutput) return;
      reason->Add(" ");
      break;
    case AnswerRole:
      reason->Add("the answer file ");
      break;
  }
  reason->AddName(fileName);
}

Reason JudgeStream::MoreOutputReason() const {
  Reason reason;
  reason.Add("more output after the accepted answer: ");
  if (lookahead > ' ' && lookahead < 0x7F) {
    ShortString byte;
    byte.Append(static_cast<char>(lookahead));
    reason.AddQuotedLine(byte);
  } else {
    reason.Add("the byte ");
    reason.AddByte(lookahead);
  }
  std::uint64_t line = 0;
  std::uint64_t column = 0;
  LookaheadPlace(&line, &column);
  if (line != 0) {
    reason.Add(" on line ");
    reason.AddNumber(static_cast<std::int64_t>(line));
    reason.Add(", column ");
    reason.AddNumber(static_cast<std::int64_t>(column));
  }
  return reason;
}

void JudgeStream::LookaheadPlace(std::uint64_t* line, std::uint64_t* column) const {
  *line = *column = 0;
  if (AtEnd() || position_ == 0) return;
  LinePlace place = place_;
  std::uint64_t from = counted_;
  if (from < consumedBefore_) {  // a regular file's buffers let go uncounted
    if (!PassAgain(&place, from, consumedBefore_)) return;
    from = consumedBefore_;
  }
  const auto counted = static_cast<std::size_t>(from - consumedBefore_);
  place.Pass(buffer_ + counted, position_ - 1 - counted);  // up to the lookahead's own byte
  *line = place.lineEnds + 1;
  *column = place.column + 1;
}

bool JudgeStream::PassAgain(LinePlace* place, std::uint64_t from, std::uint64_t to) const {
  // The stream's first byte stands where reading has reached, less every byte read.
  const std::int64_t reached = ReadPosition(file_);
  const std::uint64_t read = consumedBefore_ + length_;
  if (reached < 0 || static_cast<std::uint64_t>(reached) < read) return false;
  const std::uint64_t first = static_cast<std::uint64_t>(reached) - read;
  unsigned char bytes[65536];
  while (from < to) {
    const std::uint64_t left = to - from;
    const std::size_t asked = left < sizeof bytes ? static_cast<std::size_t>(left) : sizeof bytes;
    const std::ptrdiff_t count =
        ReadBytesAt(file_, static_cast<std::int64_t>(first + from), bytes, asked);
    if (count <= 0) return false;  // a read error, or the file cut short since
    place->Pass(bytes, static_cast<std::size_t>(count));
    from += static_cast<std::uint64_t>(count);
  }
  return true;
}

bool JudgeStream::Fill() {
  if (sawEnd_) return false;
  // A pipe's buffer about to be let go is counted for the place of a byte after it, before the
  // read overwrites it; a regular file's can be read again.
  LinePlace place = place_;
  const auto counted = static_cast<std::size_t>(counted_ - consumedBefore_);
  if (!regular_) place.Pass(buffer_ + counted, length_ - counted);
  std::ptrdiff_t count = ReadBytes(file_, buffer_, sizeof buffer_);
  if (count < 0) {
    const int error = LastSystemError();
    Reason reason;
    reason.Add("cannot read ");
    AddFile(&reason, true);
    reason.AddSystemReason(error);
    sawEnd_ = true;
    StreamFailure(messages::kReadError, ResultFailure, reason);
    return false;
  }
  if (count == 0) {
    sawEnd_ = true;
    return false;
  }
  consumedBefore_ += length_;
  if (!regular_) {
    place_ = place;
    counted_ = consumedBefore_;
  }
  position_ = 0;
  length_ = static_cast<std::size_t>(count);
  return true;
}

bool JudgeStream::AtFileEnd() {
  if (position_ == length_ && !Fill()) return true;
  return buffer_[position_] == kEndOfFileByte;
}

void JudgeStream::ReadPastEnd() const {
  Reason reason;
  reason.Add("read past the end of ");
  AddFile(&reason, false);
  StreamFailure(messages::kReadAfterEnd, ResultFailure, reason);
}

unsigned char JudgeStream::PeekChar() const {
  if (AtEnd()) ReadPastEnd();
  return lookahead;
}

unsigned char JudgeStream::Advance() {
  const unsigned char r = lookahead;
  if (AtEnd()) {
    ReadPastEnd();
    return r;
  }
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
// serves the larger sets. A pipe's blanks have their line ends counted in the same pass (the
// first byte of a buffer, which has no byte before it there, by the byte loop), so that a long
// tail of blanks is read once; a regular file's are counted only if more output follows them.
void JudgeStream::SkipCharsIn(const CharSet& set) {
  if (AtEnd() || !set.Contains(lookahead)) return;
  unsigned char members[kMaxScannedMembers] = {};
  const bool blockwise = ScannedMembers(set, members);
  const bool blanks = blockwise && members[0] == '\t' && members[1] == '\n' && members[2] == '\r' &&
                      members[3] == ' ';
  for (;;) {
    while (position_ < length_) {
      if (blanks && !regular_ && position_ > 0) {
        const auto counted = static_cast<std::size_t>(counted_ - consumedBefore_);
        place_.Pass(buffer_ + counted, position_ - counted);
        std::uint64_t ends = 0;
        const std::size_t passed = SkipBlankBlocks(buffer_, position_, length_, &ends);
        place_.PassCounted(buffer_ + position_, passed - position_, ends);
        position_ = passed;
        counted_ = consumedBefore_ + passed;
        if (position_ == length_) break;
      } else if (blockwise && (!blanks || regular_)) {
        position_ = SkipBlocks(buffer_, position_, length_, members);
        if (position_ == length_) break;
      }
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
      Reason reason;
      reason.Add("line ");
      reason.AddNumber(static_cast<std::int64_t>(line_));
      reason.Add(" of ");
      AddFile(&reason, false);
      reason.Add(" is longer than 255 characters");
      StreamFailure(messages::kLineTooLong, ResultPresentationError, reason);
      SetEndState(true);
      break;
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
