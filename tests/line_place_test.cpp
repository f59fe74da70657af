// The line and column of a byte, counted from the bytes before it in pieces, against a model that
// takes them one at a time: random tails of blanks and line ends around the vector steps, the
// blocks and the buffer's size, cut anywhere and after a CR most of all.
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

}  // namespace
