#include "kraxwin/engine/deletion_run.h"

#include <climits>
#include <cstdint>
#include <new>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "kraxwin/engine/date_field_reading.h"
#include "kraxwin/engine/directory_scan.h"
#include "kraxwin/engine/selection_entry.h"
#include "kraxwin/engine/text_pieces.h"
#include "platform/deletion/date_bounds.h"
#include "platform/deletion/failure_text.h"
#include "platform/dos/attributes.h"
#include "platform/dos/drive_directory.h"
#include "platform/dos/failure_reason.h"

namespace kraxwin {

namespace {

// The longest entry handled: any path the host can open.
constexpr std::size_t kLongestEntry = PATH_MAX - 1;
constexpr std::size_t kDateChars = 8;
constexpr std::string_view kCannotChange = "Cannot change to this directory :\n";

constexpr std::uint64_t kDirectoryBytes = 2048;  // what a directory adds to the byte total

// Which bound the date field gives.
enum class DateFilter { None, OlderThan, NewerThan };

// Takes the options of the run from the boxes, once: its rules, and which date bound to read.
DateFilter TakeOptions(Engine& engine) {
  RunState& state = engine.state;
  EngineHost& host = engine.host;
  state.totals = {};
  state.cancelled = false;
  state.line_count = 0;
  state.asked = false;
  const bool recursively = host.IsChecked(OptionBox::DeleteRecursively);
  const auto with_recursion = [&](OptionBox box) { return recursively && host.IsChecked(box); };
  state.across_partitions = with_recursion(OptionBox::AcrossPartitions);
  const bool hidden_system = host.IsChecked(OptionBox::HiddenSystemFiles);
  const bool read_only = host.IsChecked(OptionBox::ReadOnlyFiles);
  const auto unless = [](bool taken, std::uint8_t bits) -> std::uint8_t {
    return taken ? 0 : bits;
  };
  state.rules = deletion::WalkRules{
      .list_only = state.list_only,
      .recursive = recursively,
      .first_level_only = with_recursion(OptionBox::FirstLevelOnly),
      .keep_directories = with_recursion(OptionBox::KeepDirectories),
      .ask_files = host.IsChecked(OptionBox::ConfirmFiles),
      .ask_directories = with_recursion(OptionBox::ConfirmDirectories),
      .zero_fill = host.IsChecked(OptionBox::FillWithZeroes),
      // A file is kept out by hidden and system together, or by read-only; a directory by
      // hidden (the system bit plays no part) or read-only.
      .files = {{unless(hidden_system, dos::attr::kHidden | dos::attr::kSystem),
                 unless(read_only, dos::attr::kReadOnly)}},
      .directories = {{unless(hidden_system, dos::attr::kHidden),
                       unless(read_only, dos::attr::kReadOnly)}},
      .directory_bytes = kDirectoryBytes,
      // The walk must not go on deleting wherever it now is.
      .stop_when_way_back_fails = true,
  };
  if (!host.IsChecked(OptionBox::DeleteAccordingDate)) return DateFilter::None;
  return host.IsChecked(OptionBox::OlderThan) ? DateFilter::OlderThan : DateFilter::NewerThan;
}

// Sets the rules' date bound from the date field; false when the date is wrong.
bool TakeDateBound(Engine& engine, DateFilter filter) {
  if (filter == DateFilter::None) return true;
  const std::string text = engine.host.DateText().substr(0, kDateChars);
  const std::optional<dos::DateTime> day = ReadDateField(text, engine.state.month_first);
  if (!day) return false;
  deletion::WalkRules& rules = engine.state.rules;
  if (filter == DateFilter::OlderThan) {
    rules.older = deletion::OlderBoundOf(*day);
  } else {
    rules.newer = deletion::NewerBoundOf(*day);
  }
  return true;
}

// An entry such as \*.BAK, without a drive and in the root: taken on every selected drive.
bool IsAcrossDrives(const RunState& state, const SelectionEntry& entry) {
  return state.across_partitions && entry.drive.empty() && entry.directory == "\\";
}

// An exact name that several host entries bear, as the entry's name or a directory on its path,
// could mean either: the entry is refused before it touches anything, with the host names it
// stands for. True when refused.
bool RefusedAsAmbiguous(Engine& engine, const std::string& path) {
  const std::vector<std::string> hosts = engine.fs.AmbiguousHostNames(path);
  if (hosts.empty()) return false;
  WarnAmbiguousName(engine, path, hosts);
  return true;
}

void ScanEverySelectedDrive(Engine& engine, const SelectionEntry& entry) {
  for (int drive = 0; drive < dos::kDriveCount; ++drive) {
    engine.host.ShowCursor(Cursor::Wait);
    if (!engine.state.selected_drives[drive]) continue;
    engine.fs.SelectDrive(drive);
    // A drive that cannot be made current, or whose root cannot be entered, is passed over.
    if (engine.fs.CurrentDrive() != drive || RefusedAsAmbiguous(engine, "\\" + entry.mask) ||
        dos::Failed(engine.fs.ChangeDirectory("\\"))) {
      continue;
    }
    if (BALAYER(engine, entry.mask) == deletion::WalkEnd::Stopped) return;
  }
}

// Makes the entry's drive and directory current and scans them. An entry with neither is
// taken where the previous one left the current drive and directory.
void ScanOrdinaryEntry(Engine& engine, const SelectionEntry& entry) {
  dos::FileSystem& fs = engine.fs;
  if (RefusedAsAmbiguous(engine, entry.drive + entry.directory + entry.mask)) return;
  if (!entry.drive.empty()) {
    // A drive that cannot be made current is never replaced by the current one.
    const int drive = dos::DriveOfLetter(entry.drive[0]);
    if (!fs.DriveExists(drive)) {
      engine.host.Warn(std::string(kCannotChange) + entry.drive + entry.directory);
      return;
    }
    fs.SelectDrive(drive);
  }
  if (!CHAINEVIDE(entry.directory)) {
    std::string directory = entry.directory;
    if (directory != "\\" && directory.back() == '\\') directory.pop_back();
    if (dos::Failed(fs.ChangeDirectory(directory))) {
      engine.host.Warn(std::string(kCannotChange) + directory +
                       deletion::ReasonSuffix(dos::LastFailure(), true));
      return;
    }
  }
  std::ignore = BALAYER(engine, entry.mask);  // a stop is in the run state
}

void HandleEntry(Engine& engine, std::string_view text) {
  const std::optional<SelectionEntry> entry = SplitEntry(text);
  if (!entry) {
    engine.host.Warn("Name too long for DOS (8 characters, a dot and 3), entry skipped :\n" +
                     std::string(text));
    return;
  }
  if (IsAcrossDrives(engine.state, *entry)) return ScanEverySelectedDrive(engine, *entry);
  ScanOrdinaryEntry(engine, *entry);
}

// The entries one after the other, each ended by a ',' or a ';' or the end of the text. An
// empty entry (a separator first, or two in a row) ends the run there.
void WorkThroughSelection(Engine& engine, std::string_view selection) {
  for (std::size_t at = 0; at <= selection.size();) {
    engine.host.ShowCursor(Cursor::Wait);
    const std::size_t end = std::min(selection.find_first_of(",;", at), selection.size());
    const std::string_view entry = selection.substr(at, end - at);
    if (entry.empty()) return;
    if (entry.size() > kLongestEntry) {
      engine.host.ShowMessage(message::kPathTooLong, MessageStyle::Warning);
      return;
    }
    HandleEntry(engine, entry);
    if (engine.state.cancelled) return;
    at = end + 1;
  }
}

void ShowOutcome(Engine& engine) {
  const RunState& state = engine.state;
  // Files answered at a question were found, even when none was deleted.
  if (state.line_count == 0 && !state.cancelled && !state.asked) {
    engine.host.ShowMessage(message::kNoFilesFound, MessageStyle::Warning);
    return;
  }
  engine.host.SetTotalsText(std::to_string(state.totals.files) + " Files, " +
                            std::to_string(state.totals.directories) + " Directories, " +
                            std::to_string(state.totals.bytes) + " Bytes");
}

}  // namespace

void DELETEFICDIR(Engine& engine) {
  RunState& state = engine.state;
  EngineHost& host = engine.host;
  const DateFilter date_filter = TakeOptions(engine);
  host.ShowCursor(Cursor::Wait);
  if (!TakeDateBound(engine, date_filter)) {
    host.ShowMessage(message::kIncorrectDate, MessageStyle::Warning);
    host.ShowCursor(Cursor::Arrow);  // nothing else of the run happens
    return;
  }
  // Held by its descriptor: the way back never looks its name up.
  const dos::SavedDirectory start = engine.fs.SaveCurrentDirectory();
  state.start_directory = start.path;
  std::string selection;
  try {
    selection = host.SelectionText();
    state.last_selection = selection;
  } catch (const std::bad_alloc&) {
    host.ShowMessage(message::kOutOfMemory, MessageStyle::Error);
    return ARRETKRAX(engine, host.WindowsDirectory());
  }
  host.SetTotalsText(" ");
  host.SetQuitButtonText("Stop !");
  WorkThroughSelection(engine, selection);
  host.SetSelectionText("");
  // Other drives keep the directory the run left them in.
  dos::ReturnToDirectory(engine.fs, start);
  ShowOutcome(engine);
  host.ShowCursor(Cursor::Arrow);
  host.SetQuitButtonText("Quit");
}

void ARRETKRAX(Engine& engine, std::string_view directory) {
  dos::ReturnToDirectory(engine.fs, directory);
  engine.host.ShowMessage(message::kKraxStopped, MessageStyle::Plain);
  engine.host.DestroyWindows();
}

}  // namespace kraxwin
