#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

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

  // Options of the current run, taken from the boxes when it starts. The four directory
  // options need "Delete Rec&ursively", older_than needs "D&elete According to Date".
  bool recursively = false;
  bool across_partitions = false;
  bool confirm_directories = false;
  bool keep_directories = false;  // on: emptied directories are kept; off: they are removed
  bool first_level_only = false;
  bool according_date = false;
  bool older_than = false;
  // The file boxes the scan applies, taken with the others: nothing reads a widget while a run
  // goes on.
  struct FileBoxes {
    bool confirm_files = false;        // "&Confirm Files"
    bool hidden_system_files = false;  // "Delete Hidden && &System Files"
    bool read_only_files = false;      // "Delete &Read-Only Files"
    bool fill_with_zeroes = false;     // "Fill Files with &Zeroes (0's)"
  };
  FileBoxes file_boxes;

  // Results of the current run, cleared when it starts. The counters are 64-bit, so that a
  // long run keeps true figures.
  bool cancelled = false;            // the run was stopped
  std::int64_t file_count = 0;       // files deleted (or listed)
  std::int64_t directory_count = 0;  // directories removed (or listed)
  std::int64_t total_bytes = 0;      // bytes: file sizes plus 2048 a directory
  std::int64_t line_count = 0;       // lines added to the result list
  bool asked = false;                // a question about a file or directory was answered

  // The current drive and directory when the run began, whole, restored at its end.
  std::string start_directory;
  // The selection as it stood when the last run began, for "L&ast"; none before the first.
  std::optional<std::string> last_selection;
};

}  // namespace kraxwin
