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

Screen::Screen(int rows) : rows_(std::clamp(rows, kFewestRows, kRows)), bottom_(rows_) {}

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
  for (int row = bottom_; row > row_; --row)
    CopyRow(row - 1, row);
  BlankRow(row_);
}

void Screen::Write(std::string_view text) {
  for (const char byte : text) {
    const auto character = static_cast<std::uint8_t>(byte);
    switch (character) {
      case '\r':
        column_ = left_;
        break;
      case '\n':
        // The row below, or the one scrolled in, starts a line of its own.
        if (row_ < bottom_) continues_[row_ + 1] = false;
        if (observer_) observer_->LineFed(row_);
        NextRow();
        break;
      case 7:
        ++bells_;
        if (observer_) observer_->BellSounded();
        break;
      default:
        Cell& cell = cells_[row_ - 1][column_ - 1];
        cell = Cell{character, intensity_};
        if (observer_) observer_->CellWritten(column_, row_, cell);
        if (++column_ > right_) {
          column_ = left_;
          NextRow();
          continues_[row_] = true;
        }
    }
  }
  if (observer_) observer_->CursorMoved(column_, row_);
}

void Screen::SetIntensity(Intensity intensity) {
  intensity_ = intensity;
}

const Cell& Screen::At(int column, int row) const {
  if (!InRange(column, 1, kColumns) || !InRange(row, 1, rows_)) return kBlank;
  return cells_[row - 1][column - 1];
}

std::string Screen::RowText(int row) const {
  if (!InRange(row, 1, rows_)) return {};
  std::string text(kColumns, ' ');
  std::transform(cells_[row - 1].begin(), cells_[row - 1].end(), text.begin(),
                 [](const Cell& cell) { return static_cast<char>(cell.character); });
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool Screen::Continues(int row) const {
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
  for (int row = top_; row < bottom_; ++row)
    CopyRow(row + 1, row);
  BlankRow(bottom_);
}

void Screen::CopyRow(int from, int to) {
  const auto& source = cells_[from - 1];
  std::copy(source.begin() + left_ - 1, source.begin() + right_,
            cells_[to - 1].begin() + left_ - 1);
  continues_[to] = continues_[from];
}

void Screen::BlankRow(int row) {
  auto& cells = cells_[row - 1];
  std::fill(cells.begin() + left_ - 1, cells.begin() + right_, kBlank);
  continues_[row] = false;
}

}  // namespace console
