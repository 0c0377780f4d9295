#pragma once

#include "platform/console/screen.h"

namespace console {

// What a presentation hears from the screen. Coordinates are screen coordinates, 1-based.
// Scrolls, inserted lines and clears are announced before the cells change, so that a
// presentation can still read the rows that are about to go.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;

  // Characters were stored in `row` from `first_column` to `last_column` (none when the last
  // is before the first); the screen holds them.
  virtual void CellsWritten(int row, int first_column, int last_column) = 0;
  // The cursor leaves `row` by a line feed (before any scroll it causes).
  virtual void LineFed(int row) = 0;
  // The window moves up one row: its top row goes, its bottom row comes in blank.
  virtual void WillScroll(const TextWindow& window) = 0;
  // Rows from `row` move down one within the window: its bottom row goes, `row` comes in blank.
  virtual void WillInsertLine(const TextWindow& window, int row) = 0;
  virtual void WillClear(const TextWindow& window) = 0;
  virtual void CursorMoved(int column, int row) = 0;
  virtual void BellSounded() = 0;
};

}  // namespace console
