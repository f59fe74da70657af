// A terminal model just large enough for the checker's report: cells, a cursor and colours.
#include "screen_text.h"

#include <cstdio>

namespace {

// Plays a program's terminal output on a grid of cells and reads the result back as coloured text.
// ReadScreen walks the bytes once: printable characters go to Terminal::Print, while escape
// sequences go through Control to become cursor moves, erasing or colour changes. The grid grows
// as rows and columns are touched, and a cell takes the colours current at the moment it is
// written. After the last byte, Runs merges the cells into runs.
struct Cell {
  std::string character = " ";  // one UTF-8 character
  int attribute = 0x07;
};

// ANSI colour order is red, green, yellow (red+green), blue...; the PC's is blue, green, red.
int PcColour(int ansi) {
  // Swaps bits 0 and 2 and keeps bit 1: red 1 becomes 4, yellow 3 becomes 6, blue 4 becomes 1.
  return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2);
}

class Terminal {
 public:
  void Print(const std::string& character) {
    if (column_ >= kScreenColumns) {  // the wrap left pending at the margin happens now
      column_ = 0;
      ++row_;
    }
    std::vector<Cell>& line = Line();
    auto at = static_cast<std::size_t>(column_);
    // After a cursor move to the right, the skipped cells are filled with default blanks in 0x07.
    if (line.size() <= at) line.resize(at + 1);
    line[at] = {character, background_ << 4 | foreground_};
    ++column_;
  }
  void CarriageReturn() { column_ = 0; }
  void LineFeed() {
    ++row_;
    // Drops a pending wrap; otherwise the next Print would go down a second row.
    if (column_ >= kScreenColumns) column_ = kScreenColumns - 1;
    Line();
  }
  void EraseToLineEnd() {
    std::vector<Cell>& line = Line();
    auto at = static_cast<std::size_t>(column_);
    if (line.size() > at) line.resize(at);
  }
  void MoveTo(int row, int column) {
    row_ = row < 0 ? 0 : row;
    column_ = column < 0 ? 0 : column >= kScreenColumns ? kScreenColumns - 1 : column;
  }
  void MoveBy(int rows, int columns) { MoveTo(row_ + rows, column_ + columns); }
  void Colour(const std::vector<int>& parameters);

  std::vector<ColouredText> Runs() const;

 private:
  std::vector<Cell>& Line() {
    auto at = static_cast<std::size_t>(row_);
    if (rows_.size() <= at) rows_.resize(at + 1);
    return rows_[at];
  }

  std::vector<std::vector<Cell>> rows_;
  int row_ = 0;
  // Ranges from 0 to kScreenColumns; the top value means the last column was just filled and the
  // wrap is still pending.
  int column_ = 0;
  int foreground_ = 7;
  int background_ = 0;
};

void Terminal::Colour(const std::vector<int>& parameters) {
  // Codes apply from left to right: "0;91" first resets, then sets the foreground to 4 | 8 = 12.
  // Codes outside the cases below change nothing.
  for (int p : parameters) {
    if (p == 0) {
      foreground_ = 7;
      background_ = 0;
    } else if (p >= 30 && p <= 37) {
      foreground_ = PcColour(p - 30);
    } else if (p >= 90 && p <= 97) {
      foreground_ = PcColour(p - 90) | 8;
    } else if (p == 39) {
      foreground_ = 7;
    } else if (p >= 40 && p <= 47) {
      background_ = PcColour(p - 40);
    } else if (p >= 100 && p <= 107) {
      background_ = PcColour(p - 100) | 8;
    } else if (p == 49) {
      background_ = 0;
    }
  }
}

std::vector<ColouredText> Terminal::Runs() const {
  std::vector<ColouredText> runs;
  auto put = [&](int attribute, const std::string& text) {
    if (runs.empty() || runs.back().attribute != attribute) runs.push_back({attribute, ""});
    runs.back().text += text;
  };
  std::size_t used = rows_.size();
  while (used > 0 && rows_[used - 1].empty()) --used;
  for (std::size_t r = 0; r < used; ++r) {
    std::size_t length = rows_[r].size();
    while (length > 0 && rows_[r][length - 1].character == " ") --length;
    for (std::size_t c = 0; c < length; ++c) put(rows_[r][c].attribute, rows_[r][c].character);
    // Line ends are put in 0x07, so red text on two rows gives separate runs with a "\n" run
    // between them.
    put(0x07, "\n");
  }
  return runs;
}

// The parameters of a control sequence, missing ones as 0.
std::vector<int> Parameters(const std::string& text) {
  // The initial 0 guarantees that p[0] exists even for empty text; "3;5" gives {3, 5} and ";5"
  // gives {0, 5}.
  std::vector<int> parameters{0};
  for (char c : text) {
    if (c == ';') {
      parameters.push_back(0);
    } else if (c >= '0' && c <= '9') {
      parameters.back() = parameters.back() * 10 + (c - '0');
    }
  }
  return parameters;
}

void Control(Terminal& terminal, char final, const std::string& text) {
  std::vector<int> p = Parameters(text);
  if (!text.empty() && (text[0] == '?' || text[0] == '>')) return;  // modes: cursor, keys
  int count = p[0] == 0 ? 1 : p[0];
  switch (final) {
    case 'm':
      terminal.Colour(p);
      break;
    case 'K':
      if (p[0] == 0) terminal.EraseToLineEnd();
      break;
    case 'H':
    case 'f':
      // Positions in the sequence count from 1, the grid from 0: "3;5H" goes to row 2, column 4,
      // and a bare "H" to the top left.
      terminal.MoveTo((p[0] == 0 ? 1 : p[0]) - 1, (p.size() > 1 && p[1] > 0 ? p[1] : 1) - 1);
      break;
    case 'A':
      terminal.MoveBy(-count, 0);
      break;
    case 'B':
      terminal.MoveBy(count, 0);
      break;
    case 'C':
      terminal.MoveBy(0, count);
      break;
    case 'D':
      terminal.MoveBy(0, -count);
      break;
    default:
      break;
  }
}

}  // namespace

Screen ReadScreen(const std::string& bytes) {
  Screen screen;
  Terminal terminal;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\a') {
      ++screen.bells;
    } else if (c == '\r') {
      terminal.CarriageReturn();
    } else if (c == '\n') {
      terminal.LineFeed();
    } else if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      // Parameters and intermediates, then one final byte 0x40-0x7E.
      std::size_t j = i + 2;
      while (j < bytes.size() && (bytes[j] < 0x40 || bytes[j] > 0x7E)) ++j;
      // A sequence cut off by the end of the input is dropped.
      if (j < bytes.size()) Control(terminal, bytes[j], bytes.substr(i + 2, j - i - 2));
      i = j;
    } else if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == ']') {
      // An operating system command (a window title), up to BEL or ESC backslash.
      std::size_t j = i + 2;
      while (j < bytes.size() && bytes[j] != '\a' && bytes[j] != '\x1b') ++j;
      // Leaves i on the last byte consumed, because the loop adds one. A BEL that ends a title is
      // swallowed here and not counted as a bell.
      i = j < bytes.size() && bytes[j] == '\x1b' ? j + 1 : j;
    } else if (c == '\x1b') {
      ++i;  // a two-byte escape
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      std::size_t length = 1;  // a UTF-8 character: its lead byte and continuation bytes
      while (i + length < bytes.size() &&
             (static_cast<unsigned char>(bytes[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      terminal.Print(bytes.substr(i, length));
      i += length - 1;
    }
  }
  screen.runs = terminal.Runs();
  return screen;
}

std::string Describe(const std::vector<ColouredText>& runs) {
  std::string text;
  for (const ColouredText& run : runs) {
    char attribute[8];
    // Two digits keep the text aligned with the PC attribute: bright red "FAIL" on black reads
    // "[0C]FAIL".
    std::snprintf(attribute, sizeof attribute, "%02X", run.attribute);
    text += std::string("[") + attribute + "]" + run.text;
  }
  return text;
}
