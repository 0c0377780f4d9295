#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/deletion/walk.h"
#include "platform/dos/drive_table.h"

namespace kraxwin {

// The program-wide variables of kraxwin that the panel and the deletion engine share. All are
// zero (off, empty) when the program starts.
struct RunState {
  // Kept by the panel.
  bool list_only = false;    // set before each run: on for "&List Only", off for "&Delete"
  bool month_first = false;  // on: dates are written and read month first; off: day first
  // One flag per drive A..Z: selected in the drive list for a run across partitions.
  std::array<bool, dos::kDriveCount> selected_drives{};

  // The options of the current run, taken from the boxes and the date field when it starts:
  // nothing reads a widget while a run goes on.
  deletion::WalkRules rules;
  bool across_partitions = false;  // needs "Delete Rec&ursively"

  // Results of the current run, cleared when it starts. The counters are 64-bit, so that a
  // long run keeps true figures; a directory adds 2048 bytes.
  deletion::Totals totals;
  bool cancelled = false;       // the run was stopped
  std::int64_t line_count = 0;  // lines added to the result list
  bool asked = false;           // a question about a file or directory was answered

  // The current drive and directory when the run began, whole, restored at its end.
  std::string start_directory;
  // The selection as it stood when the last run began, for "L&ast"; none before the first.
  std::optional<std::string> last_selection;
};

}  // namespace kraxwin
