// Follows a terminal's byte stream as far as colours and text go.
#include "screen_text.h"

#include <cstdio>

namespace {

// ANSI colour order is red, green, yellow (red+green), blue...; the PC's is blue, green, red.
int PcColour(int ansi) {
  return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2);
}

void Apply(const std::vector<int>& parameters, int& foreground, int& background) {
  for (int p : parameters) {
    if (p == 0) {
      foreground = 7;
      background = 0;
    } else if (p >= 30 && p <= 37) {
      foreground = PcColour(p - 30);
    } else if (p >= 90 && p <= 97) {
      foreground = PcColour(p - 90) | 8;
    } else if (p == 39) {
      foreground = 7;
    } else if (p >= 40 && p <= 47) {
      background = PcColour(p - 40);
    } else if (p >= 100 && p <= 107) {
      background = PcColour(p - 100) | 8;
    } else if (p == 49) {
      background = 0;
    }
  }
}

// Blanks at the end of a line are not told apart from an erase to the end of the line.
void DropBlanksBeforeLineEnds(std::vector<ColouredText>& runs) {
  bool lineEndFollows = true;  // the end of the screen counts as a line end
  for (std::size_t i = runs.size(); i-- > 0;) {
    std::string& text = runs[i].text;
    for (std::size_t j = text.size(); j-- > 0;) {
      if (text[j] == '\n') {
        lineEndFollows = true;
      } else if (text[j] == ' ' && lineEndFollows) {
        text.erase(j, 1);
      } else {
        lineEndFollows = false;
      }
    }
  }
}

}  // namespace

Screen ReadScreen(const std::string& bytes) {
  Screen screen;
  int foreground = 7;
  int background = 0;
  std::vector<ColouredText> runs;
  auto put = [&](char c) {
    int attribute = background << 4 | foreground;
    if (runs.empty() || runs.back().attribute != attribute) runs.push_back({attribute, ""});
    runs.back().text.push_back(c);
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\a') {
      ++screen.bells;
    } else if (c == '\r') {
    } else if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      // A control sequence: parameters and intermediates, then one final byte 0x40-0x7E.
      std::size_t j = i + 2;
      while (j < bytes.size() && (bytes[j] < 0x40 || bytes[j] > 0x7E)) ++j;
      if (j < bytes.size() && bytes[j] == 'm') {
        std::vector<int> parameters{0};
        for (std::size_t k = i + 2; k < j; ++k) {
          if (bytes[k] == ';') {
            parameters.push_back(0);
          } else if (bytes[k] >= '0' && bytes[k] <= '9') {
            parameters.back() = parameters.back() * 10 + (bytes[k] - '0');
          }
        }
        Apply(parameters, foreground, background);
      }
      i = j;
    } else if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == ']') {
      // An operating system command (a window title), up to BEL or ESC backslash.
      std::size_t j = i + 2;
      while (j < bytes.size() && bytes[j] != '\a' && bytes[j] != '\x1b') ++j;
      i = j < bytes.size() && bytes[j] == '\x1b' ? j + 1 : j;
    } else if (c == '\x1b') {
      ++i;  // a two-byte escape
    } else {
      put(c);
    }
  }
  DropBlanksBeforeLineEnds(runs);
  for (ColouredText& run : runs) {
    if (run.text.empty()) continue;
    if (!screen.runs.empty() && screen.runs.back().attribute == run.attribute) {
      screen.runs.back().text += run.text;
    } else {
      screen.runs.push_back(run);
    }
  }
  return screen;
}

std::string Describe(const std::vector<ColouredText>& runs) {
  std::string text;
  for (const ColouredText& run : runs) {
    char attribute[8];
    std::snprintf(attribute, sizeof attribute, "%02X", run.attribute);
    text += std::string("[") + attribute + "]" + run.text;
  }
  return text;
}
