// An answer file read for its checks in bounded memory: the bytes the checks look at, however
// large the file.
#pragma once

#include <filesystem>
#include <string>

namespace checker::jury {

// Reads the answer file at `path` into `bytes` as far as its checks need it: up to a byte 26
// (never read after it), its first line, and after that its line ends and, kept short, its
// blank lines up to the first line that holds more than blanks, which is kept up to a few
// kilobytes and ends the reading. Where the first line or the blank lines run past a mebibyte,
// the rest of them is left out. False when the file cannot be read.
bool ReadAnswerExcerpt(const std::filesystem::path& path, std::string* bytes);

}  // namespace checker::jury
