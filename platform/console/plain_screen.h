#pragma once

#include <array>
#include <string>

#include "platform/console/output_buffer.h"
#include "platform/console/presentation.h"
#include "platform/console/screen.h"

namespace console {

// Shows the screen as UTF-8 text lines, without control sequences, for a pipe or a file.
//
// A screen row is written out as one line, trailing blanks removed, once it is finished: when
// a line feed leaves it, when it scrolls or drops out of the window, when it is cleared, or at
// the program's end. Writing out a row first writes the rows above it that hold unwritten text,
// so lines come in screen order, and a row comes out again only if its text changed since.
// Until then a row may be overwritten freely: only its final text is shown. Blank rows come out
// only when a line feed leaves them. A row that the text wrapped into goes on the same line as
// the row above, so a line longer than the screen is wide comes out whole.
class PlainScreen : public Presentation {
 public:
  PlainScreen(const Screen& screen, int fd);

  void CellsWritten(int row, int first_column, int last_column) override;
  void LineFed(int row) override;
  void WillScroll(const TextWindow& window) override;
  void WillInsertLine(const TextWindow& window, int row) override;
  void WillClear(const TextWindow& window) override;
  void CursorMoved(int, int) override {}
  void BellSounded() override {}

  // Writes out the row holding the cursor as it stands, after the rows above it: a question
  // whose answer comes from a pipe goes out before the answer is read, so that a log shows it.
  void WriteCursorRow();

  void Flush() override;
  void FlushIfStale() override;
  void Finish() override;

 private:
  // Writes out the rows down to `last` whose unwritten text is not blank.
  void WriteRowsUpTo(int last);
  // Writes out the row, unless it is blank and `unless_blank`; when the row below goes on with
  // its text, the line is left open.
  void WriteRow(int row, bool unless_blank = false);
  // Ends a line left open whose rest is going.
  void EndOpenLine();
  // Moves the flags of `count` rows from row `from` to row `to`, as the window's rows move;
  // row `blank` comes in blank.
  void MoveFlags(const TextWindow& window, int from, int to, int count, int blank);

  const Screen& screen_;
  OutputBuffer out_;
  // The row that goes on with a line written out without its end; 0 when none is open.
  int open_row_ = 0;
  std::string line_;  // the row being written out, kept to spare an allocation per row

  // By row: its current text has been written out.
  std::array<bool, kRows + 1> written_{};
  // By row: characters were written into it since it was written out or blanked.
  std::array<bool, kRows + 1> changed_{};
};

}  // namespace console
