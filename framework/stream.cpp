// Judged files read as 8-bit characters with one character of lookahead.
#include "framework/stream.h"

#include "framework/verdict.h"

JudgeStream inputStream;
JudgeStream outputStream;
JudgeStream answerStream;

namespace {

// Messages in code page 866, each under its text.
// clang-format off
// "Отсутствует файл "
constexpr char kMissingFile[] = "\x8e\xe2\xe1\xe3\xe2\xe1\xe2\xa2\xe3\xa5\xe2 \xe4\xa0\xa9\xab ";
// "Ошибка открытия файла "
constexpr char kOpenError[] = "\x8e\xe8\xa8\xa1\xaa\xa0 \xae\xe2\xaa\xe0\xeb\xe2\xa8\xef \xe4\xa0\xa9\xab\xa0 ";
// "Чтение после конца файла"
constexpr char kReadAfterEnd[] = "\x97\xe2\xa5\xad\xa8\xa5 \xaf\xae\xe1\xab\xa5 \xaa\xae\xad\xe6\xa0 \xe4\xa0\xa9\xab\xa0";
// "Ошибка чтения файла"
constexpr char kReadError[] = "\x8e\xe8\xa8\xa1\xaa\xa0 \xe7\xe2\xa5\xad\xa8\xef \xe4\xa0\xa9\xab\xa0";
// "Слишком длинная строка во входном файле"
constexpr char kLineTooLong[] = "\x91\xab\xa8\xe8\xaa\xae\xac \xa4\xab\xa8\xad\xad\xa0\xef \xe1\xe2\xe0\xae\xaa\xa0 \xa2\xae \xa2\xe5\xae\xa4\xad\xae\xac \xe4\xa0\xa9\xab\xa5";
// clang-format on

}  // namespace

void JudgeStream::Open(const char* name, StreamRole streamRole) {
  fileName = name;
  role = streamRole;
  if (textFile.Open(name)) {
    isOpen = true;
    byteSize = MeasureFileSize();
    SetEndState(false);
    Advance();
    return;
  }
  isOpen = false;
  byteSize = 0;
  if (role == OutputRole) StreamFailure(ShortString(kMissingFile) + name, ResultPresentationError);
  SetEndState(true);
}

void JudgeStream::Close() {
  if (isOpen) textFile.Close();
  isOpen = false;
}

// The size is taken from the descriptor already open for reading, so a file that may be read is
// never refused for want of write access.
std::int32_t JudgeStream::MeasureFileSize() {
  std::int64_t size = 0;
  if (!textFile.MeasureSize(&size)) Conclude(ShortString(kOpenError) + fileName, ResultFailure);
  return static_cast<std::int32_t>(size);
}

void JudgeStream::StreamFailure(const ShortString& m, ResultNumber n) const {
  if (role == OutputRole) Conclude(m, n);
  Conclude(m + " (" + fileName + ")", ResultFailure);
}

unsigned char JudgeStream::PeekChar() const {
  if (AtEnd()) StreamFailure(kReadAfterEnd, ResultFailure);
  return lookahead;
}

unsigned char JudgeStream::Advance() {
  unsigned char r = PeekChar();
  if (!isOpen) return r;
  if (textFile.AtEnd()) {
    if (textFile.Failed()) StreamFailure(kReadError, ResultFailure);
    SetEndState(true);
  } else {
    lookahead = textFile.TakeByte();
  }
  return r;
}

// Equivalent to advancing while the lookahead is in the set, but scans the file's buffer directly.
void JudgeStream::SkipCharsIn(const CharSet& set) {
  if (AtEnd() || !set.Contains(lookahead)) return;
  if (textFile.SkipBytesIn(set.Bits())) {
    lookahead = textFile.TakeByte();
    return;
  }
  if (textFile.Failed()) StreamFailure(kReadError, ResultFailure);
  SetEndState(true);
}

void JudgeStream::SkipLineEnd() {
  while (!AtEnd() && lookahead != '\n' && lookahead != '\r') Advance();
  if (!AtEnd() && lookahead == '\r') Advance();
  if (!AtEnd() && lookahead == '\n') Advance();
}

ShortString JudgeStream::ReadToken(const CharSet& skip, const CharSet& stop) {
  SkipCharsIn(skip);
  ShortString token;
  std::size_t count = 0;
  while (!AtEnd() && !stop.Contains(lookahead)) {
    if (++count > ShortString::kCapacity) StreamFailure(kLineTooLong, ResultPresentationError);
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
