/*
 * Reads a file in binary through one fixed buffer and lends each piece to the callback, which must
 * copy what it keeps, as the next read overwrites it.
 */
#include "jury/file_pieces.h"

#include <cstdio>

namespace checker::jury {

bool ReadInPieces(const std::filesystem::path& path,
                  const std::function<void(std::string_view)>& take) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  char buffer[8192];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) take({buffer, count});
  // A read of 0 bytes means the end or an error, and only the stream can tell which, so it is
  // asked before it is closed.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

}  // namespace checker::jury
