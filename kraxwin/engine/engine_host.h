#pragma once

#include <string>
#include <string_view>

namespace kraxwin {

// The option boxes of the panel that a run reads, by their control ids.
enum class OptionBox : int {
  ConfirmFiles = 10009,         // "&Confirm Files"
  HiddenSystemFiles = 10010,    // "Delete Hidden && &System Files"
  ReadOnlyFiles = 10011,        // "Delete &Read-Only Files"
  FillWithZeroes = 10012,       // "Fill Files with &Zeroes (0's)"
  DeleteAccordingDate = 10013,  // "D&elete According to Date"
  OlderThan = 10014,            // "O&lder Than"
  DeleteRecursively = 10016,    // "Delete Rec&ursively"
  KeepDirectories = 10017,      // "&Keep Directories"
  ConfirmDirectories = 10018,   // "Confirm D&irectories"
  AcrossPartitions = 10019,     // "Across &Partitions  :"
  FirstLevelOnly = 10020,       // "First Level Onl&y"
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

// The numbered messages the engine shows, as the string table numbers them.
namespace message {
inline constexpr int kOutOfMemory = 20003;
inline constexpr int kIncorrectDate = 20008;
inline constexpr int kKraxStopped = 20009;
inline constexpr int kSetFileAttributes = 20010;
inline constexpr int kSendMessage = 20011;
inline constexpr int kPathTooLong = 20012;
inline constexpr int kNoFilesFound = 20013;
}  // namespace message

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
  // The string table's message `id` in a box of the given style (AFFICHERMESSAGE).
  virtual void ShowMessage(int id, MessageStyle style) = 0;

  // Appends a line at the end of the result list, in the order given. From the 7th line on
  // the list scrolls so that the newest line shows as the 5th visible one.
  virtual LineAdded AppendLine(std::string_view line) = 0;
  // Called after every directory entry of a walk (TESTERMESSAGE). True when the user has
  // clicked "Stop !" since the last call. Meanwhile the panel keeps its window painted; any other
  // input reaching it during a run is dropped.
  virtual bool StopRequested() = 0;
  // The wait cursor while a run works (shown again after every entry), the arrow after it.
  virtual void ShowCursor(Cursor cursor) = 0;

  // The date field's text (control 10021).
  virtual std::string DateText() = 0;
  // The selection edit line's text (control 10005), and setting it (which goes through the
  // panel's change handling as typing would).
  virtual std::string SelectionText() = 0;
  virtual void SetSelectionText(std::string_view text) = 0;
  // The totals line (control 10035).
  virtual void SetTotalsText(std::string_view text) = 0;
  // The label of the quit button (control 10022): "Stop !" during a run, "Quit" after it.
  virtual void SetQuitButtonText(std::string_view text) = 0;

  // The Windows directory as a DOS path with its drive (C:\WINDOWS), where the program goes
  // when it must stop.
  virtual std::string WindowsDirectory() = 0;
  // Destroys the panel, then the main window: the program ends.
  virtual void DestroyWindows() = 0;
};

}  // namespace kraxwin
