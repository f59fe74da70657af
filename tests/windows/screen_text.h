// What a terminal shows of a program's output, reduced to coloured text. The bytes are played on
// a small model of the terminal: text lands in cells, CR, LF, cursor moves, erasing to the end of
// the line and wrapping at the right margin act as on the terminal, SGR colour sequences set
// the attribute of the cells written, and any other sequence (cursor show/hide) changes nothing.
// Bells are counted.
#pragma once

#include <string>
#include <vector>

// The width of the pseudo-terminal the tests run on.
constexpr int kScreenColumns = 80;

// A stretch of text in one PC text attribute (background in bits 4-6, foreground in bits 0-3);
// the terminal's default colours count as light grey on black, 0x07, and so do line ends.
struct ColouredText {
  int attribute = 0x07;
  std::string text;

  friend bool operator==(const ColouredText&, const ColouredText&) = default;
};

struct Screen {
  // The rows down to the last one written, blanks at the end of each row dropped and each row
  // ended by '\n'; no empty runs, and neighbours differ in attribute.
  std::vector<ColouredText> runs;
  int bells = 0;
};

Screen ReadScreen(const std::string& bytes);

// For test messages: the runs with their attributes in hex.
std::string Describe(const std::vector<ColouredText>& runs);
