// What a terminal shows of a program's output, reduced to coloured text: SGR colour sequences are
// followed and turned into PC text attributes, every other escape sequence (cursor show/hide,
// erase to the end of the line) is dropped, CRs and the blanks before a line end go, and bells
// are counted.
#pragma once

#include <string>
#include <vector>

// A stretch of text in one PC text attribute (background in bits 4-6, foreground in bits 0-3);
// the terminal's default colours count as light grey on black, 0x07.
struct ColouredText {
  int attribute = 0x07;
  std::string text;

  friend bool operator==(const ColouredText&, const ColouredText&) = default;
};

struct Screen {
  std::vector<ColouredText> runs;  // no empty runs; neighbours differ in attribute
  int bells = 0;
};

Screen ReadScreen(const std::string& bytes);

// For test messages: the runs with their attributes in hex.
std::string Describe(const std::vector<ColouredText>& runs);
