// Every text the framework reports, in code page 866: the verdict descriptions and the comments
// of the faults it finds itself. The product, the tests and the fuzz targets all use these.
#pragma once

#include "framework/text.h"

namespace checker::messages {

// Verdict descriptions.
inline constexpr auto kOk = Cp866(u8"ok");
inline constexpr auto kWrongAnswer = Cp866(u8"WA Неверный ответ");
inline constexpr auto kPresentationError = Cp866(u8"PE Неверный формат вывода");
inline constexpr auto kFailure = Cp866(u8"ОШИБКА");
inline constexpr auto kPartialPrefix = Cp866(u8"PC");                      // then the score
inline constexpr auto kPartialSuffix = Cp866(u8" Частично верный ответ");  // after the score

// Comments.
inline constexpr auto kExtraOutput = Cp866(u8"Лишняя информация в выходном файле");
inline constexpr auto kBadResultNumber = Cp866(u8"Неверный код результата проверки");
inline constexpr auto kCannotWriteResult =
    Cp866(u8"Невозможно создать файл с результатом проверки ");        // then the file's name
inline constexpr auto kMissingFile = Cp866(u8"Отсутствует файл ");     // then the file's name
inline constexpr auto kOpenError = Cp866(u8"Ошибка открытия файла ");  // then the file's name
inline constexpr auto kReadAfterEnd = Cp866(u8"Чтение после конца файла");
inline constexpr auto kReadError = Cp866(u8"Ошибка чтения файла");
inline constexpr auto kLineTooLong = Cp866(u8"Слишком длинная строка во входном файле");
// The usage failure: this, then the program's name and its parameters.
inline constexpr auto kUsage =
    Cp866(u8"Тестирующая программа должна вызываться со следующими параметрами:\r\n");

}  // namespace checker::messages
