// The line and column of a byte, counted from the bytes before it in pieces, against a model that
// takes them one at a time: random tails of blanks and line ends around the vector steps, the
// blocks and the buffer's size, cut anywhere and after a CR most of all; and long rows in one call.
#include "framework/line_place.h"

#include <gtest/gtest.h>

#include "tests/random_tails.h"

namespace {

using checker::LinePlace;

bool SamePlace(const LinePlace& a, const LinePlace& b) {
  return a.lineEnds == b.lineEnds && a.column == b.column && a.afterCr == b.afterCr;
}

TEST(LinePlace, MatchesTheByteModelInAnyPieces) {
  RandomTails tails(20261231);
  for (int round = 0; round < 3000; ++round) {
    const std::string bytes = tails.Next();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    LinePlace place;
    LinePlace model;
    std::size_t done = 0;
    while (done < bytes.size()) {
      const std::size_t piece = tails.PieceAt(bytes, done);
      place.Pass(data + done, piece);
      ModelPass(bytes, done, done + piece, &model);
      done += piece;
      ASSERT_TRUE(SamePlace(place, model))
          << testing::PrintToString(bytes) << " at " << done << ": " << place.lineEnds << ", "
          << place.column << " where the model has " << model.lineEnds << ", " << model.column;
    }
  }
}

// Rows of line ends passed in one call, each long enough for a vector lane to count past 255
// steps: the lanes must be summed before they wrap.
TEST(LinePlace, CountsLongRowsInOneCall) {
  for (const std::string& row : {std::string(4096, '\r'), std::string(4096, '\n'),
                                 std::string(8192, '\r') + std::string(8192, '\n')}) {
    const std::string bytes = row + "x";
    LinePlace place;
    LinePlace model;
    place.Pass(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    ModelPass(bytes, 0, bytes.size(), &model);
    EXPECT_TRUE(SamePlace(place, model))
        << row.size() << " bytes from " << testing::PrintToString(row.substr(0, 1)) << ": "
        << place.lineEnds << ", " << place.column << " where the model has " << model.lineEnds
        << ", " << model.column;
  }
}

}  // namespace
