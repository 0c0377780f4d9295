/*
 * Turns the screen's change notices into text lines. The screen calls each Will... handler before
 * rows move or blank, so the handler first writes out the rows about to lose their text. It then
 * shifts the per-row written_ and changed_ flags to follow the rows. open_row_ names the row whose
 * text continues a line already sent without its end; writing that row completes the line.
 */
#include "platform/console/plain_screen.h"

#include <algorithm>

#include "platform/console/cp437.h"

namespace console {

PlainScreen::PlainScreen(const Screen& screen, int fd) : screen_(screen), out_(fd) {}

void PlainScreen::CellsWritten(int row, int, int) {
  written_[row] = false;
  changed_[row] = true;
}

void PlainScreen::LineFed(int row) {
  WriteRowsUpTo(row - 1);
  // The row the line feed leaves comes out even when blank, unless its text is already out and no
  // open line waits for it.
  if (!written_[row] || row == open_row_) WriteRow(row);
}

void PlainScreen::WillScroll(const TextWindow& window) {
  WriteRowsUpTo(window.top);
  // For a window of rows 1 to 25, the flags of rows 2 to 25 move to rows 1 to 24, and row 25 comes
  // in blank.
  MoveFlags(window, window.top + 1, window.top, window.bottom - window.top, window.bottom);
  if (open_row_ > window.top && open_row_ <= window.bottom) --open_row_;
}

void PlainScreen::WillInsertLine(const TextWindow& window, int row) {
  WriteRowsUpTo(window.bottom);
  MoveFlags(window, row, row + 1, window.bottom - row, row);
  if (open_row_ == window.bottom) EndOpenLine();
  if (open_row_ >= row && open_row_ <= window.bottom) ++open_row_;
}

void PlainScreen::WillClear(const TextWindow& window) {
  WriteRowsUpTo(window.bottom);
  if (open_row_ >= window.top && open_row_ <= window.bottom) EndOpenLine();
  // Cleared rows are neither changed nor written: they come out only if a line feed leaves them.
  for (int row = window.top; row <= window.bottom; ++row)
    written_[row] = changed_[row] = false;
}

void PlainScreen::WriteCursorRow() {
  const int row = screen_.window().top + screen_.WhereY() - 1;
  WriteRowsUpTo(row - 1);
  if (changed_[row] || row == open_row_) WriteRow(row, true);
}

void PlainScreen::Flush() {
  out_.Flush();
}

void PlainScreen::FlushIfStale() {
  if (out_.Stale()) out_.Flush();
}

void PlainScreen::Finish() {
  WriteRowsUpTo(screen_.rows());
  EndOpenLine();
  out_.Flush();
}

void PlainScreen::WriteRowsUpTo(int last) {
  for (int row = 1; row <= last; ++row) {
    if (row == open_row_) {
      WriteRow(row);
    } else if (changed_[row]) {
      WriteRow(row, true);
    }
  }
}

void PlainScreen::WriteRow(int row, bool unless_blank) {
  // Straight from the screen's cells into the output: ASCII as it stands, the rest in UTF-8.
  line_.clear();
  const std::span<const Cell, kColumns> cells = screen_.Row(row);
  int columns = kColumns;
  while (columns > 0 && cells[columns - 1].character == ' ')
    --columns;
  if (unless_blank && columns == 0) return;
  for (int column = 1; column <= columns; ++column) {
    const std::uint8_t character = cells[column - 1].character;
    if (character >= ' ' && character < 127) {
      line_ += static_cast<char>(character);
    } else {
      AppendUtf8(line_, character);
    }
  }
  open_row_ = screen_.Continues(row + 1) ? row + 1 : 0;
  if (open_row_ != 0) {
    // The trimmed blanks go back, so that the next row's text joins after a full row's width.
    line_.append(std::size_t(kColumns - columns), ' ');
  } else {
    line_ += '\n';
  }
  out_.Append(line_);
  written_[row] = true;
  changed_[row] = false;
}

void PlainScreen::EndOpenLine() {
  if (open_row_ == 0) return;
  out_.Append("\n");
  open_row_ = 0;
}

void PlainScreen::MoveFlags(const TextWindow& window, int from, int to, int count, int blank) {
  // Rows only partly in the window hold a mix of texts: they count as new.
  if (!window.FullWidth()) {
    for (int row = window.top; row <= window.bottom; ++row) {
      written_[row] = false;
      changed_[row] = true;
    }
    return;
  }
  for (auto* flags : {&written_, &changed_}) {
    // A copy is taken, since source and target overlap in all but one row.
    const auto before = *flags;
    std::copy_n(before.begin() + from, count, flags->begin() + to);
    (*flags)[blank] = false;
  }
}

}  // namespace console
