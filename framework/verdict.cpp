// Completes a verdict, reports it on the console or in the result file, and ends the process.
#include "framework/verdict.h"

#include "framework/stream.h"
#include "platform/console.h"
#include "platform/file.h"
#include "platform/process.h"
#include "platform/tone.h"

namespace {

constexpr char kOk[] = "ok";
// Messages in code page 866, each under its text.
// clang-format off
// "WA Неверный ответ"
constexpr char kWrongAnswer[] = "WA \x8d\xa5\xa2\xa5\xe0\xad\xeb\xa9 \xae\xe2\xa2\xa5\xe2";
// "PE Неверный формат вывода"
constexpr char kPresentationError[] = "PE \x8d\xa5\xa2\xa5\xe0\xad\xeb\xa9 \xe4\xae\xe0\xac\xa0\xe2 \xa2\xeb\xa2\xae\xa4\xa0";
// "ОШИБКА"
constexpr char kFailure[] = "\x8e\x98\x88\x81\x8a\x80";
constexpr char kPartialPrefix[] = "PC";
// " Частично верный ответ"
constexpr char kPartialSuffix[] = " \x97\xa0\xe1\xe2\xa8\xe7\xad\xae \xa2\xa5\xe0\xad\xeb\xa9 \xae\xe2\xa2\xa5\xe2";
// "Лишняя информация в выходном файле"
constexpr char kExtraOutput[] = "\x8b\xa8\xe8\xad\xef\xef \xa8\xad\xe4\xae\xe0\xac\xa0\xe6\xa8\xef \xa2 \xa2\xeb\xe5\xae\xa4\xad\xae\xac \xe4\xa0\xa9\xab\xa5";
// "Неверный код результата проверки"
constexpr char kBadResultNumber[] = "\x8d\xa5\xa2\xa5\xe0\xad\xeb\xa9 \xaa\xae\xa4 \xe0\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xa0 \xaf\xe0\xae\xa2\xa5\xe0\xaa\xa8";
// "Невозможно создать файл с результатом проверки "
constexpr char kCannotWriteResult[] = "\x8d\xa5\xa2\xae\xa7\xac\xae\xa6\xad\xae \xe1\xae\xa7\xa4\xa0\xe2\xec \xe4\xa0\xa9\xab \xe1 \xe0\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xae\xac \xaf\xe0\xae\xa2\xa5\xe0\xaa\xa8 ";
// clang-format on

constexpr int kOkColour = 10;
constexpr int kExtraOutputColour = 11;
constexpr int kErrorColour = 12;
constexpr int kPartialColour = 14;
constexpr int kCommentColour = 7;

constexpr int kToneHertz = 100;
constexpr int kToneMilliseconds = 30;

bool HasResultFile() {
  return resultFileName != nullptr && resultFileName[0] != '\0';
}

// The state of the one call of Conclude that ends the run.
class Verdict {
 public:
  Verdict(const ShortString& comment, ResultNumber n) : comment_(comment), n_(n) {}

  [[noreturn]] void Conclude();

 private:
  void ShowVerdictText(int colour, const ShortString& text);
  void FailCheck(const ShortString& message);
  void WriteResultFile();

  ShortString comment_;
  ShortString description_;
  ResultNumber n_;
};

void Verdict::Conclude() {
  switch (n_) {
    case ResultOk:
      if (outputStream.AtEndAfterBlanks()) {
        ShowVerdictText(kOkColour, kOk);
      } else {
        ShowVerdictText(kExtraOutputColour, kPresentationError);
        n_ = ResultPresentationError;
        comment_ = kExtraOutput;
      }
      break;
    case ResultWrongAnswer:
      ShowVerdictText(kErrorColour, kWrongAnswer);
      break;
    case ResultPresentationError:
      ShowVerdictText(kErrorColour, kPresentationError);
      break;
    case 3:
    case 4:
      FailCheck(kBadResultNumber);
      break;
    case ResultFailure:
      FailCheck(comment_);
      break;
    default: {
      ShortString text = kPartialPrefix;
      if (n_ != ResultPartialBase) text.Append(DecimalText(n_ - ResultPartialBase));
      ShowVerdictText(kPartialColour, text + kPartialSuffix);
    }
  }
  if (HasResultFile()) WriteResultFile();
  if (!HasResultFile()) ShowVerdictText(kCommentColour, ShortString(" ") + comment_ + " " + "\r\n");
  if (n_ == ResultFailure) Terminate(ResultFailure);
  inputStream.Close();
  outputStream.Close();
  answerStream.Close();
  Terminate(HasResultFile() ? 0 : n_);
}

void Verdict::ShowVerdictText(int colour, const ShortString& text) {
  description_ = text;
  if (HasResultFile()) return;
  SetConsoleColour(colour);
  WriteConsole(text.Data(), text.Length());
}

void Verdict::FailCheck(const ShortString& message) {
  resultFileName = nullptr;
  n_ = ResultFailure;
  comment_ = message;
  ShowVerdictText(kErrorColour, kFailure);
  SoundTone(kToneHertz, kToneMilliseconds);
}

// Three keyed lines, each ended by CR LF, written in one piece.
void Verdict::WriteResultFile() {
  char bytes[3 * (32 + ShortString::kCapacity)];
  std::size_t length = 0;
  auto put = [&](const char* text, std::size_t count) {
    std::memcpy(bytes + length, text, count);
    length += count;
  };
  auto line = [&](const char* key, const ShortString& value) {
    put(key, std::strlen(key));
    put(value.Data(), value.Length());
    put("\r\n", 2);
  };
  line(".Result Number = ", DecimalText(n_));
  line(".Result Description = ", description_);
  line(".Check Comments = ", comment_);
  if (!WriteWholeFile(resultFileName, bytes, length)) {
    FailCheck(ShortString(kCannotWriteResult) + resultFileName);
  }
}

}  // namespace

void Conclude(const ShortString& comment, ResultNumber n) {
  Verdict verdict(comment, n);
  verdict.Conclude();
}
