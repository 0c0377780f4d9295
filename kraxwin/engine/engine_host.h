#pragma once

#include <string>
#include <string_view>

#include "kraxwin/resources/resource_ids.h"

namespace kraxwin {

// The option boxes of the panel that a run reads, by their control ids.
enum class OptionBox : int {
  ConfirmFiles = id::kConfirmFiles,              // "&Confirm Files"
  HiddenSystemFiles = id::kHiddenSystem,         // "Delete Hidden && &System Files"
  ReadOnlyFiles = id::kReadOnly,                 // "Delete &Read-Only Files"
  FillWithZeroes = id::kZeroFill,                // "Fill Files with &Zeroes (0's)"
  DeleteAccordingDate = id::kAccordingDate,      // "D&elete According to Date"
  OlderThan = id::kOlder,                        // "O&lder Than"
  DeleteRecursively = id::kRecursively,          // "Delete Rec&ursively"
  KeepDirectories = id::kKeepDirectories,        // "&Keep Directories"
  ConfirmDirectories = id::kConfirmDirectories,  // "Confirm D&irectories"
  AcrossPartitions = id::kAcrossPartitions,      // "Across &Partitions  :"
  FirstLevelOnly = id::kFirstLevel,              // "First Level Onl&y"
};

// The answer to a question with Yes, No and Cancel.
enum class Answer { Yes, No, Cancel };

// The look of a numbered message's box.
enum class MessageStyle {
  Plain,    // OK only, no icon (MB_OK)
  Warning,  // exclamation icon (MB_ICONEXCLAMATION)
  Error,    // stop icon (MB_ICONHAND)
};

// What became of a line given to the result list.
enum class LineAdded {
  Added,
  OutOfSpace,  // the list has no room left (LB_ERRSPACE)
  Refused,     // any other failure (LB_ERR)
};

enum class Cursor { Wait, Arrow };

// The engine's whole view of the panel it works for. The panel implements it on its widgets;
// tests and benchmarks on a script or in memory. The engine calls it on its own thread, one
// call at a time, and never from inside another call. The drive selection, the date order and
// list-only are not asked here: they are variables of the run state, which the panel keeps.
class EngineHost {
 public:
  virtual ~EngineHost() = default;

  // Whether the box is checked now; read when a run starts, never during it.
  virtual bool IsChecked(OptionBox box) = 0;

  // A question box owned by the panel, caption "KRAX", buttons Yes, No and Cancel, the first
  // one default, no icon; modal.
  virtual Answer Ask(std::string_view question) = 0;
  // A warning box owned by the panel, caption "KRAX", exclamation icon, OK only; modal. The
  // text may hold a line break.
  virtual void Warn(std::string_view text) = 0;
  // The string table's message `id` (message::) in a box of the given style.
  virtual void ShowMessage(unsigned id, MessageStyle style) = 0;

  // Appends a line at the end of the result list, in the order given. From the 7th line on
  // the list scrolls so that the newest line shows as the 5th visible one.
  virtual LineAdded AppendLine(std::string_view line) = 0;
  // Called after every directory entry of a walk. True when the user has clicked "Stop !"
  // since the last call. Meanwhile the panel keeps its window painted; any other input
  // reaching it during a run is dropped.
  virtual bool StopRequested() = 0;
  // The wait cursor while a run works (shown again after every entry), the arrow after it.
  virtual void ShowCursor(Cursor cursor) = 0;

  // The date field's text (control id::kDate).
  virtual std::string DateText() = 0;
  // The selection edit line's text (control id::kSelection), and setting it (which goes
  // through the panel's change handling as typing would).
  virtual std::string SelectionText() = 0;
  virtual void SetSelectionText(std::string_view text) = 0;
  // The totals line (control id::kTotals).
  virtual void SetTotalsText(std::string_view text) = 0;
  // The label of the quit button (control id::kQuit): "Stop !" during a run, "Quit" after it.
  virtual void SetQuitButtonText(std::string_view text) = 0;

  // The Windows directory as a DOS path with its drive (C:\WINDOWS), where the program goes
  // when it must stop.
  virtual std::string WindowsDirectory() = 0;
  // Destroys the panel, then the main window: the program ends.
  virtual void DestroyWindows() = 0;
};

}  // namespace kraxwin
