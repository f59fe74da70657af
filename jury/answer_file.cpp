// Read in blocks; each byte kept or dropped by where it stands: in the first line, in a blank
// line after it, or in the first line with more than blanks.
#include "jury/answer_file.h"

#include <cstdio>

namespace checker::jury {

namespace {

constexpr std::size_t kFirstLineKept = std::size_t{1} << 20;
constexpr std::size_t kBlankLinesKept = std::size_t{1} << 20;
constexpr std::size_t kTextLineKept = 4096;

}  // namespace

bool ReadAnswerExcerpt(const std::filesystem::path& path, std::string* bytes) {
  bytes->clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  enum class Place { FirstLine, Blanks, Text, Done } place = Place::FirstLine;
  std::size_t firstLine = 0;  // bytes of the first line seen
  std::size_t blanks = 0;     // bytes kept after the first line
  std::string pending;        // the blanks of the current line after the first, kept short
  std::size_t text = 0;       // bytes of the text line kept
  char buffer[65536];
  std::size_t count = 0;
  while (place != Place::Done && (count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    for (std::size_t k = 0; k < count && place != Place::Done; ++k) {
      const char c = buffer[k];
      if (c == '\x1A') {
        place = Place::Done;
        break;
      }
      const bool lineEnd = c == '\r' || c == '\n';
      switch (place) {
        case Place::FirstLine:
          if (lineEnd) {
            place = Place::Blanks;
            bytes->push_back(c);
          } else if (++firstLine <= kFirstLineKept) {
            bytes->push_back(c);
          }
          break;
        case Place::Blanks:
          if (lineEnd) {
            // A blank line's blanks matter only as one, which keeps "\r \n" two line ends.
            if (!pending.empty() && ++blanks <= kBlankLinesKept) bytes->push_back(pending[0]);
            if (++blanks <= kBlankLinesKept) bytes->push_back(c);
            pending.clear();
          } else if (c == ' ' || c == '\t') {
            if (pending.size() < kTextLineKept) pending.push_back(c);
          } else {
            place = Place::Text;
            *bytes += pending;
            bytes->push_back(c);
            text = pending.size() + 1;
          }
          break;
        case Place::Text:
          if (lineEnd || ++text > kTextLineKept) {
            place = Place::Done;
          } else {
            bytes->push_back(c);
          }
          break;
        case Place::Done:
          break;
      }
    }
  }
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  return !failed;
}

}  // namespace checker::jury
