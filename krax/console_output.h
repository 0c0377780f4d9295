#pragma once

#include <string_view>

#include "krax/krax.h"

namespace krax {

enum class TitleMode { Run, Help, Editor };

// The program's name and version, first on the screen at start and on row 2 of the title.
inline constexpr std::string_view kBanner = "the Omnierase command v1.00";

// Whether the screen goes out as lines of text (a pipe, a file, a terminal that cannot show it
// whole) rather than shown whole on a terminal.
bool PlainLines(const Krax& krax);

// Clears the screen, draws the four title lines of the mode and leaves the work window at
// rows 6-25 (5-24 on a screen of 24 rows) with the cursor at its top-left. As lines of text,
// for logs, the title is its first line only, and the editor's key line: the banner came
// once at start, and the rule and the run's key hint say nothing there.
void DrawTitle(Krax& krax, TitleMode mode);
// Counts one result line and pauses every 19 when paginating. False when Esc was pressed at
// the pause: the run stops.
bool PageTick(Krax& krax);
// Ends a stopped run: back to the start directory, stop message, totals.
void StopRun(Krax& krax);
// The totals line, and the warning line when something could not be deleted.
void ShowSummary(Krax& krax);

// Writes program text (UTF-8 in the source) to the screen in code page 437.
void Say(Krax& krax, std::string_view text);
// The same, then ends the line.
void SayLine(Krax& krax, std::string_view text);
// Ends the current line unless the cursor is in column 1.
void EndLineIfNeeded(Krax& krax);
// Moves the cursor back over the last `characters` written, across rows the text wrapped over.
void MoveCursorBack(Krax& krax, int characters);

}  // namespace krax
