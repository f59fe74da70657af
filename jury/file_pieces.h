// A file read in pieces, for what takes a file's bytes in order without holding them all: its
// size costs no memory.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace checker::jury {

// Gives every byte of the file at `path` to `take`, in pieces, in order; false when the file
// cannot be opened or read.
bool ReadInPieces(const std::filesystem::path& path,
                  const std::function<void(std::string_view)>& take);

}  // namespace checker::jury
