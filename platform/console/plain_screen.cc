#include "platform/console/plain_screen.h"

#include <algorithm>

#include "platform/console/console.h"

namespace console {

PlainScreen::PlainScreen(const Screen& screen, int fd) : screen_(screen), out_(fd) {}

void PlainScreen::CellWritten(int, int row, const Cell&) {
  written_[row] = false;
}

void PlainScreen::LineFed(int row) {
  WriteRowsUpTo(row - 1);
  if (!written_[row]) WriteRow(row);
}

void PlainScreen::WillScroll(const TextWindow& window) {
  WriteRowsUpTo(window.top);
  if (window.FullWidth()) {
    std::copy(written_.begin() + window.top + 1, written_.begin() + window.bottom + 1,
              written_.begin() + window.top);
    written_[window.bottom] = false;
  } else {
    std::fill(written_.begin() + window.top, written_.begin() + window.bottom + 1, false);
  }
}

void PlainScreen::WillInsertLine(const TextWindow& window, int row) {
  WriteRowsUpTo(window.bottom);
  if (window.FullWidth()) {
    std::copy_backward(written_.begin() + row, written_.begin() + window.bottom,
                       written_.begin() + window.bottom + 1);
    written_[row] = false;
  } else {
    std::fill(written_.begin() + row, written_.begin() + window.bottom + 1, false);
  }
}

void PlainScreen::WillClear(const TextWindow& window) {
  WriteRowsUpTo(window.bottom);
  std::fill(written_.begin() + window.top, written_.begin() + window.bottom + 1, false);
}

void PlainScreen::Flush() {
  out_.Flush();
}

void PlainScreen::FlushIfStale() {
  if (out_.Stale()) out_.Flush();
}

void PlainScreen::Finish() {
  WriteRowsUpTo(kRows);
  out_.Flush();
}

void PlainScreen::WriteRowsUpTo(int last) {
  for (int row = 1; row <= last; ++row) {
    if (!written_[row] && !screen_.RowText(row).empty()) WriteRow(row);
  }
}

void PlainScreen::WriteRow(int row) {
  out_.Append(ToUtf8(screen_.RowText(row)));
  out_.Append("\n");
  written_[row] = true;
}

}  // namespace console
