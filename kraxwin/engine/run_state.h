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
  bool LISTONLY = false;  // set before each run: on for "&List Only", off for "&Delete"
  bool ENGLISH = false;   // on: dates are written and read month first; off: day first
  // One flag per drive A..Z: selected in the drive list for a run across partitions.
  std::array<bool, dos::kDriveCount> SELECTEDDRIVES{};

  // Options of the current run, taken from the boxes when it starts. The four directory
  // options need "Delete Rec&ursively", OLDERTHAN needs "D&elete According to Date".
  bool RECURSIVELY = false;
  bool ACROSSPART = false;
  bool CONFDIR = false;
  bool KEEPDIR = false;  // on: emptied directories are kept; off: they are removed
  bool FIRSTLEVEL = false;
  bool DELETEDATE = false;
  bool OLDERTHAN = false;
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
  bool ANNULATION = false;          // the run was stopped
  std::int64_t NBFICHIERS = 0;      // files deleted (or listed)
  std::int64_t NBREPERTOIRES = 0;   // directories removed (or listed)
  std::int64_t TAILLETOTALE = 0;    // bytes: file sizes plus 2048 a directory
  std::int64_t NBDELETEDFILES = 0;  // lines added to the result list

  // The current drive and directory when the run began, whole, restored at its end.
  std::string REPCOURANT;
  // The selection as it stood when the last run began, for "L&ast"; none before the first.
  std::optional<std::string> SAVEFILESTOBEDELETED;
};

}  // namespace kraxwin
