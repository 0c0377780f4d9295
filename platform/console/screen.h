#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
// A terminal of 24 rows, the usual default, gets a screen of 24 rows.
inline constexpr int kFewestRows = 24;

enum class Intensity : std::uint8_t { Normal, High };

struct Cell {
  std::uint8_t character = ' ';  // code page 437
  Intensity intensity = Intensity::Normal;
};

// A rectangle of the screen in screen coordinates, 1-based and inclusive.
struct TextWindow {
  int left = 1, top = 1, right = kColumns, bottom = kRows;

  bool FullWidth() const { return left == 1 && right == kColumns; }
};

class ScreenObserver;  // a presentation that shows the screen somewhere

// The 80 x 25 text screen as the BIOS keeps it: cells of code page 437 characters, a text
// window, and a cursor within it. Rows and columns count from 1. This is what a presentation
// shows and what tests read. On a terminal of 24 rows the screen has 24.
class Screen {
 public:
  // `rows` is kRows or kFewestRows.
  explicit Screen(int rows = kRows);

  int rows() const { return rows_; }

  // The window, in screen coordinates, inclusive. The cursor goes to its top-left.
  void SetWindow(int left, int top, int right, int bottom);
  // Blanks the window and puts the cursor at its top-left.
  void Clear();
  // Cursor position relative to the window; positions outside it are ignored.
  void GotoXY(int column, int row);
  int WhereX() const;
  int WhereY() const;
  // Inserts a blank row at the cursor's row; the window's bottom row drops out.
  void InsertLine();
  // Writes code page 437 text at the cursor as the BIOS teletype does: CR to column 1, LF one
  // row down (scrolling the window past its last row), 7 sounds the bell, anything else is
  // stored and the cursor advances, wrapping at the window's right edge.
  void Write(std::string_view text);
  void SetIntensity(Intensity intensity);

  // Screen coordinates, 1-based.
  const Cell& At(int column, int row) const;
  // The cells of a screen row, column 1 first.
  std::span<const Cell, kColumns> Row(int row) const;
  // The characters of a screen row, trailing blanks removed, as code page 437.
  std::string RowText(int row) const;
  // Whether `row` goes on with the text of the row above: the cursor came into it by wrapping
  // at the window's right edge, and no line feed or placing of the cursor at its first column
  // has broken the line since.
  bool Continues(int row) const;
  // How many times the bell has sounded.
  int BellCount() const { return bells_; }

  // The current window, in screen coordinates.
  TextWindow window() const { return TextWindow{left_, top_, right_, bottom_}; }

  void SetObserver(ScreenObserver* observer) { observer_ = observer; }

 private:
  using RowCells = std::array<Cell, kColumns>;

  RowCells& Cells(int row) { return cells_[storage_[row]]; }
  const RowCells& Cells(int row) const { return cells_[storage_[row]]; }
  // Stores the characters at the start of `text` along the cursor's row, up to a control
  // character or the window's right edge; returns how many it took.
  std::size_t StoreRun(std::string_view text);
  void MoveCursor(int column, int row);
  // The cursor goes one row down, or the window scrolls when it is on the window's last row.
  void NextRow();
  void CopyRow(int from, int to);
  void BlankRow(int row);

  std::array<RowCells, kRows> cells_{};
  // By screen row: where its cells are kept, so that a scroll of whole rows moves no cell.
  std::array<std::uint8_t, kRows + 1> storage_{};
  std::array<bool, kRows + 1> continues_{};  // by row
  int rows_ = kRows;
  int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
  int column_ = 1, row_ = 1;  // screen coordinates
  Intensity intensity_ = Intensity::Normal;
  int bells_ = 0;
  ScreenObserver* observer_ = nullptr;
};

}  // namespace console
