/*
 * Keeps the screen's cells, a text window within them, the cursor and the text intensity, and
 * tells an observer of each change. The Will... handlers and LineFed run before the cells change,
 * so a presentation can still read the old rows. Written text is stored in runs; it wraps at the
 * window's right edge and scrolls at its bottom. storage_ gives each row its slot of cells, so a
 * full-width scroll or insert rotates slots instead of copying cells. continues_ marks a row
 * holding text wrapped from the row above.
 */
#include "platform/console/screen.h"

#include <algorithm>

#include "platform/console/screen_observer.h"

namespace console {

namespace {

constexpr Cell kBlank{};

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

}  // namespace

Screen::Screen(int rows) : rows_(std::clamp(rows, kFewestRows, kRows)), bottom_(rows_) {
  for (int row = 1; row <= kRows; ++row)
    storage_[row] = static_cast<std::uint8_t>(row - 1);
}

void Screen::SetWindow(int left, int top, int right, int bottom) {
  // As the BIOS window call does, an impossible window leaves the current one in place.
  if (!InRange(left, 1, kColumns) || !InRange(right, left, kColumns) || !InRange(top, 1, rows_) ||
      !InRange(bottom, top, rows_)) {
    return;
  }
  left_ = left;
  top_ = top;
  right_ = right;
  bottom_ = bottom;
  MoveCursor(left_, top_);
}

void Screen::Clear() {
  if (observer_) observer_->WillClear(window());
  for (int row = top_; row <= bottom_; ++row)
    BlankRow(row);
  MoveCursor(left_, top_);
}

void Screen::GotoXY(int column, int row) {
  // Coordinates are within the window: with the window's corner at column 11, row 5, GotoXY(1, 1)
  // puts the cursor at column 11, row 5.
  if (!InRange(column, 1, right_ - left_ + 1) || !InRange(row, 1, bottom_ - top_ + 1)) return;
  MoveCursor(left_ + column - 1, top_ + row - 1);
  // Text placed at the start of a row begins a line of its own.
  if (column == 1) continues_[row_] = false;
}

int Screen::WhereX() const {
  return column_ - left_ + 1;
}

int Screen::WhereY() const {
  return row_ - top_ + 1;
}

void Screen::InsertLine() {
  if (observer_) observer_->WillInsertLine(window(), row_);
  if (window().FullWidth()) {
    // Whole rows move: the storage of the bottom row comes up to the cursor's row.
    std::rotate(storage_.begin() + row_, storage_.begin() + bottom_,
                storage_.begin() + bottom_ + 1);
    std::rotate(continues_.begin() + row_, continues_.begin() + bottom_,
                continues_.begin() + bottom_ + 1);
  } else {
    // Copying from the bottom up reads each row before it is overwritten.
    for (int row = bottom_; row > row_; --row)
      CopyRow(row - 1, row);
  }
  BlankRow(row_);
}

void Screen::Write(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    switch (static_cast<std::uint8_t>(text[at])) {
      case '\r':
        column_ = left_;
        ++at;
        break;
      case '\n':
        // The row below, or the one scrolled in, starts a line of its own.
        if (row_ < bottom_) continues_[row_ + 1] = false;
        if (observer_) observer_->LineFed(row_);
        NextRow();
        ++at;
        break;
      case 7:
        ++bells_;
        if (observer_) observer_->BellSounded();
        ++at;
        break;
      default:
        at += StoreRun(text.substr(at));
        // Filling the last column wraps at once, so the cursor rests at the start of the next row,
        // scrolling if need be.
        if (column_ > right_) {
          column_ = left_;
          NextRow();
          continues_[row_] = true;
        }
    }
  }
  if (observer_) observer_->CursorMoved(column_, row_);
}

std::size_t Screen::StoreRun(std::string_view text) {
  auto& cells = Cells(row_);
  const int first = column_;
  std::size_t stored = 0;
  for (; stored < text.size() && column_ <= right_; ++stored, ++column_) {
    const auto character = static_cast<std::uint8_t>(text[stored]);
    if (character == '\r' || character == '\n' || character == 7) break;
    cells[column_ - 1] = Cell{character, intensity_};
  }
  if (observer_) observer_->CellsWritten(row_, first, column_ - 1);
  return stored;
}

void Screen::SetIntensity(Intensity intensity) {
  intensity_ = intensity;
}

const Cell& Screen::At(int column, int row) const {
  if (!InRange(column, 1, kColumns) || !InRange(row, 1, rows_)) return kBlank;
  return Cells(row)[column - 1];
}

std::span<const Cell, kColumns> Screen::Row(int row) const {
  static constexpr RowCells kBlankRow{};
  return InRange(row, 1, rows_) ? Cells(row) : kBlankRow;
}

std::string Screen::RowText(int row) const {
  if (!InRange(row, 1, rows_)) return {};
  const auto& cells = Cells(row);
  std::string text(kColumns, ' ');
  std::transform(cells.begin(), cells.end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.character); });
  // An all-blank row comes back empty: find_last_not_of gives npos, and npos + 1 is 0.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool Screen::Continues(int row) const {
  // Out of range is false, so the last row never continues into a row below.
  return InRange(row, 1, rows_) && continues_[row];
}

void Screen::MoveCursor(int column, int row) {
  column_ = column;
  row_ = row;
  if (observer_) observer_->CursorMoved(column_, row_);
}

void Screen::NextRow() {
  if (row_ < bottom_) {
    ++row_;
    return;
  }
  if (observer_) observer_->WillScroll(window());
  if (window().FullWidth()) {
    // Whole rows move: the storage of the top row goes down to the bottom, to be blanked.
    std::rotate(storage_.begin() + top_, storage_.begin() + top_ + 1,
                storage_.begin() + bottom_ + 1);
    std::rotate(continues_.begin() + top_, continues_.begin() + top_ + 1,
                continues_.begin() + bottom_ + 1);
  } else {
    for (int row = top_; row < bottom_; ++row)
      CopyRow(row + 1, row);
  }
  BlankRow(bottom_);
}

void Screen::CopyRow(int from, int to) {
  const auto& source = Cells(from);
  std::copy(source.begin() + left_ - 1, source.begin() + right_, Cells(to).begin() + left_ - 1);
  continues_[to] = continues_[from];
}

void Screen::BlankRow(int row) {
  auto& cells = Cells(row);
  // Only the window's columns are blanked, but the row's continues_ mark is cleared whole.
  std::fill(cells.begin() + left_ - 1, cells.begin() + right_, kBlank);
  continues_[row] = false;
}

}  // namespace console
