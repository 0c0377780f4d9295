/*
 * Mirrors the Screen on a terminal by handling its observer calls. Written cells are drawn at
 * once. Scrolls, inserted lines and clears use terminal sequences where possible; otherwise their
 * rows are marked in dirty_ and redrawn from the screen at the next Flush or Finish.
 * terminal_cursor_ and terminal_intensity_ track the terminal so that only changes are sent, and
 * an empty value forces the next sequence.
 */
#include "platform/console/terminal_screen.h"

#include <algorithm>

#include "platform/console/cp437.h"

namespace console {

TerminalScreen::TerminalScreen(const Screen& screen, int fd, Terminfo terminfo, int rows)
    : screen_(screen),
      out_(fd),
      terminfo_(std::move(terminfo)),
      rows_(rows),
      whole_scroll_region_(terminfo_.ScrollRegion(0, rows_ - 1)) {}

void TerminalScreen::Start() {
  out_.Append(terminfo_.normal);
  out_.Append(terminfo_.CursorAddress(rows_ - 1, 0));
  out_.Append(std::string(rows_, '\n'));
  terminal_cursor_.reset();
  terminal_intensity_ = Intensity::Normal;
  MoveTo({1, 1});
  out_.Flush();
}

void TerminalScreen::CellsWritten(int row, int first_column, int last_column) {
  // A dirty row is later redrawn whole, so drawing its cells now would only send them twice.
  if (dirty_[row]) return;
  for (int column = first_column; column <= last_column; ++column)
    DrawCell(column, row);
}

void TerminalScreen::DrawCell(int column, int row) {
  const Cell& cell = screen_.At(column, row);
  MoveTo({column, row});
  SetIntensity(cell.intensity);
  std::string glyph;
  AppendUtf8(glyph, cell.character);
  out_.Append(glyph);
  // At the last column terminals differ on where the cursor goes; it is placed again.
  if (column == kColumns) {
    terminal_cursor_.reset();
  } else {
    terminal_cursor_ = Position{column + 1, row};
  }
}

void TerminalScreen::WillScroll(const TextWindow& window) {
  // Without a usable region every window row is redrawn later; otherwise the terminal moves the
  // rows and the flags move with them. For a window of rows 3 to 10, the flags of rows 4 to 10 go
  // to 3 to 9 and row 10 comes in blank.
  if (!CanUseScrollRegion(window)) return MarkDirty(window.top, window.bottom);
  InScrollRegion(window, [&] {
    MoveTo({1, window.bottom});
    out_.Append(terminfo_.scroll_up);
  });
  std::copy(dirty_.begin() + window.top + 1, dirty_.begin() + window.bottom + 1,
            dirty_.begin() + window.top);
  dirty_[window.bottom] = false;
}

void TerminalScreen::WillInsertLine(const TextWindow& window, int row) {
  if (!CanUseScrollRegion(window) || terminfo_.insert_row.empty()) {
    return MarkDirty(row, window.bottom);
  }
  InScrollRegion(window, [&] {
    MoveTo({1, row});
    out_.Append(terminfo_.insert_row);
  });
  // The flags of row to bottom-1 move down one, as the terminal's rows did; the inserted row is
  // blank and needs no redraw.
  std::copy_backward(dirty_.begin() + row, dirty_.begin() + window.bottom,
                     dirty_.begin() + window.bottom + 1);
  dirty_[row] = false;
}

void TerminalScreen::WillClear(const TextWindow& window) {
  // Only a clear of the whole screen first saves what it showed into the scrollback.
  if (window.FullWidth() && window.top == 1 && window.bottom == screen_.rows()) {
    PushIntoScrollback();
  }
  if (!window.FullWidth() || terminfo_.clear_to_end_of_line.empty()) {
    return MarkDirty(window.top, window.bottom);
  }
  SetIntensity(Intensity::Normal);
  // Each row is erased on the terminal rather than redrawn, so it is no longer dirty.
  for (int row = window.top; row <= window.bottom; ++row) {
    MoveTo({1, row});
    out_.Append(terminfo_.clear_to_end_of_line);
    dirty_[row] = false;
  }
}

void TerminalScreen::CursorMoved(int column, int row) {
  screen_cursor_ = {column, row};
}

void TerminalScreen::BellSounded() {
  out_.Append(terminfo_.beep);
}

void TerminalScreen::Flush() {
  RedrawDirtyRows();
  MoveTo(screen_cursor_);
  out_.Flush();
}

void TerminalScreen::FlushIfStale() {
  if (out_.Stale()) Flush();
}

void TerminalScreen::Finish() {
  RedrawDirtyRows();
  SetIntensity(Intensity::Normal);
  const int last_text_row = LastTextRow();
  // With text through row 20 on a terminal of 25 rows, the cursor goes to row 21.
  if (last_text_row < rows_) {
    MoveTo({1, last_text_row + 1});
  } else {
    // The terminal has no row below the text: it scrolls up one, into its scrollback.
    MoveTo({1, rows_});
    out_.Append("\r\n");
  }
  out_.Flush();
}

int TerminalScreen::LastTextRow() const {
  int row = screen_.rows();
  while (row > 0 && screen_.RowText(row).empty())
    --row;
  return row;
}

// A line feed on the terminal's last row scrolls the whole terminal up by one row, and its top
// row goes into the scrollback.
void TerminalScreen::PushIntoScrollback() {
  RedrawDirtyRows();
  const int last_text_row = LastTextRow();
  if (last_text_row == 0) return;
  SetIntensity(Intensity::Normal);
  MoveTo({1, rows_});
  // From the terminal's last row, one line feed per text row scrolls exactly those rows off the
  // top; the blank rows below them need not go.
  out_.Append(std::string(last_text_row, '\n'));
  terminal_cursor_.reset();
}

void TerminalScreen::MoveTo(Position position) {
  if (terminal_cursor_ == position) return;
  if (position.row > kRows) {
    // Below the screen, on a taller terminal: rare enough not to keep.
    out_.Append(terminfo_.CursorAddress(position.row - 1, position.column - 1));
  } else {
    // Addresses are expanded once per cell and reused; row and column index the cache directly.
    std::string& address = cursor_addresses_[position.row][position.column];
    if (address.empty()) address = terminfo_.CursorAddress(position.row - 1, position.column - 1);
    out_.Append(address);
  }
  terminal_cursor_ = position;
}

void TerminalScreen::SetIntensity(Intensity intensity) {
  if (terminal_intensity_ == intensity || terminfo_.bold.empty()) return;
  out_.Append(intensity == Intensity::High ? terminfo_.bold : terminfo_.normal);
  terminal_intensity_ = intensity;
}

template <typename Edit>
void TerminalScreen::InScrollRegion(const TextWindow& window, Edit edit) {
  // A window spanning the whole terminal edits with no region sent; any other sets its own region
  // and afterwards the whole one again.
  const bool whole_terminal = window.top == 1 && window.bottom == rows_;
  std::string& region = scroll_regions_[window.top][window.bottom];
  if (region.empty()) region = terminfo_.ScrollRegion(window.top - 1, window.bottom - 1);
  if (!whole_terminal) out_.Append(region);
  // Setting the region moves the cursor to an unknown place on some terminals.
  terminal_cursor_.reset();
  edit();
  if (!whole_terminal) out_.Append(whole_scroll_region_);
  terminal_cursor_.reset();
}

bool TerminalScreen::CanUseScrollRegion(const TextWindow& window) const {
  const bool whole_terminal = window.top == 1 && window.bottom == rows_;
  return window.FullWidth() && (whole_terminal || !terminfo_.scroll_region.empty());
}

void TerminalScreen::MarkDirty(int first_row, int last_row) {
  std::fill(dirty_.begin() + first_row, dirty_.begin() + last_row + 1, true);
}

void TerminalScreen::RedrawDirtyRows() {
  for (int row = 1; row <= screen_.rows(); ++row) {
    if (!dirty_[row]) continue;
    dirty_[row] = false;
    for (int column = 1; column <= kColumns; ++column)
      DrawCell(column, row);
  }
}

}  // namespace console
