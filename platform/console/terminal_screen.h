#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/console/output_buffer.h"
#include "platform/console/presentation.h"
#include "platform/console/screen.h"
#include "platform/console/terminfo.h"

namespace console {

// Shows the screen in the top-left corner of a terminal at least as large, in the terminal's
// normal screen, so that what was written stays there after the program. Clearing the whole
// screen first pushes what it showed up into the terminal's scrollback. Scrolls and inserted
// lines use the terminal's scroll region where it has one; rows it cannot move are redrawn.
class TerminalScreen : public Presentation {
 public:
  // `rows` is the terminal's height, at least the screen's.
  TerminalScreen(const Screen& screen, int fd, Terminfo terminfo, int rows);

  // Pushes what the terminal shows up into its scrollback, leaving a blank screen to draw on.
  void Start();

  void CellsWritten(int row, int first_column, int last_column) override;
  void LineFed(int) override {}
  void WillScroll(const TextWindow& window) override;
  void WillInsertLine(const TextWindow& window, int row) override;
  void WillClear(const TextWindow& window) override;
  void CursorMoved(int column, int row) override;
  void BellSounded() override;

  void Flush() override;
  void FlushIfStale() override;
  // Leaves the cursor at the start of the row below the screen's last row of text.
  void Finish() override;

 private:
  struct Position {
    int column = 0, row = 0;
    bool operator==(const Position&) const = default;
  };

  void DrawCell(int column, int row);
  void MoveTo(Position position);
  void SetIntensity(Intensity intensity);
  // Runs `edit` with the scroll region set to the window's rows, then resets the region.
  template <typename Edit>
  void InScrollRegion(const TextWindow& window, Edit edit);
  bool CanUseScrollRegion(const TextWindow& window) const;
  void MarkDirty(int first_row, int last_row);
  // The screen's last row holding text; 0 when it is blank.
  int LastTextRow() const;
  void PushIntoScrollback();
  void RedrawDirtyRows();

  const Screen& screen_;
  OutputBuffer out_;
  Terminfo terminfo_;
  int rows_;
  std::optional<Position> terminal_cursor_;  // unknown after some sequences
  Position screen_cursor_{1, 1};
  std::optional<Intensity> terminal_intensity_;
  std::array<bool, kRows + 1> dirty_{};  // by row: to be redrawn from the screen
  // Expanded terminfo strings, by row and column, kept since a run uses the same few again and
  // again.
  std::array<std::array<std::string, kColumns + 1>, kRows + 1> cursor_addresses_;
  std::array<std::array<std::string, kRows + 1>, kRows + 1> scroll_regions_;
  std::string whole_scroll_region_;
};

}  // namespace console
