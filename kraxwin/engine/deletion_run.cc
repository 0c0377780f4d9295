#include "kraxwin/engine/deletion_run.h"

#include <climits>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "kraxwin/engine/date_field.h"
#include "kraxwin/engine/directory_scan.h"
#include "kraxwin/engine/selection_entry.h"
#include "kraxwin/engine/text_pieces.h"
#include "platform/deletion/date_bounds.h"
#include "platform/deletion/failure_text.h"
#include "platform/dos/drive_directory.h"
#include "platform/dos/failure_reason.h"

namespace kraxwin {

namespace {

// The longest entry handled: any path the host can open.
constexpr std::size_t kLongestEntry = PATH_MAX - 1;
constexpr std::size_t kDateChars = 8;
constexpr std::string_view kCannotChange = "Cannot change to this directory :\n";

struct DateBounds {
  std::int32_t older = 0;
  std::int32_t newer = 0;
};

void TakeOptions(Engine& engine) {
  RunState& state = engine.state;
  EngineHost& host = engine.host;
  state.NBFICHIERS = state.NBREPERTOIRES = state.TAILLETOTALE = 0;
  state.ANNULATION = false;
  state.NBDELETEDFILES = 0;
  state.RECURSIVELY = host.IsChecked(OptionBox::DeleteRecursively);
  const auto with_recursion = [&](OptionBox box) {
    return state.RECURSIVELY && host.IsChecked(box);
  };
  state.ACROSSPART = with_recursion(OptionBox::AcrossPartitions);
  state.CONFDIR = with_recursion(OptionBox::ConfirmDirectories);
  state.KEEPDIR = with_recursion(OptionBox::KeepDirectories);
  state.FIRSTLEVEL = with_recursion(OptionBox::FirstLevelOnly);
  state.DELETEDATE = host.IsChecked(OptionBox::DeleteAccordingDate);
  state.OLDERTHAN = state.DELETEDATE && host.IsChecked(OptionBox::OlderThan);
  state.file_boxes = {
      host.IsChecked(OptionBox::ConfirmFiles), host.IsChecked(OptionBox::HiddenSystemFiles),
      host.IsChecked(OptionBox::ReadOnlyFiles), host.IsChecked(OptionBox::FillWithZeroes)};
}

// The bound the date field gives, none without the date filter; empty when the date is wrong.
std::optional<DateBounds> BoundsFromDateField(Engine& engine) {
  const RunState& state = engine.state;
  if (!state.DELETEDATE) return DateBounds{};
  const std::string text = engine.host.DateText().substr(0, kDateChars);
  const std::optional<dos::DateTime> day = ReadDateField(text, state.ENGLISH);
  if (!day) return std::nullopt;
  if (state.OLDERTHAN) return DateBounds{deletion::OlderBoundOf(*day), 0};
  return DateBounds{0, deletion::NewerBoundOf(*day)};
}

// An entry such as \*.BAK, without a drive and in the root: taken on every selected drive.
bool IsAcrossDrives(const RunState& state, const SelectionEntry& entry) {
  return state.ACROSSPART && entry.drive.empty() && entry.directory == "\\";
}

void ScanEverySelectedDrive(Engine& engine, const SelectionEntry& entry, DateBounds bounds) {
  for (int drive = 0; drive < dos::kDriveCount; ++drive) {
    engine.host.ShowCursor(Cursor::Wait);
    if (!engine.state.SELECTEDDRIVES[drive]) continue;
    engine.fs.SelectDrive(drive);
    // A drive that cannot be made current, or whose root cannot be entered, is passed over.
    if (engine.fs.CurrentDrive() != drive || dos::Failed(engine.fs.ChangeDirectory("\\"))) {
      continue;
    }
    if (BALAYER(engine, entry.mask, bounds.older, bounds.newer) == ScanStatus::Stopped) return;
  }
}

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Makes the entry's drive and directory current and scans them. An entry with neither is
// taken where the previous one left the current drive and directory.
void ScanOrdinaryEntry(Engine& engine, const SelectionEntry& entry, DateBounds bounds) {
  dos::FileSystem& fs = engine.fs;
  if (!entry.drive.empty()) {
    // A drive that cannot be made current is never replaced by the current one.
    const int drive = UpperLetter(entry.drive[0]) - 'A';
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
  BALAYER(engine, entry.mask, bounds.older, bounds.newer);
}

void HandleEntry(Engine& engine, std::string_view text, DateBounds bounds) {
  const std::optional<SelectionEntry> entry = SplitEntry(text);
  if (!entry) {
    engine.host.Warn("Name too long for DOS (8 characters, a dot and 3), entry skipped :\n" +
                     std::string(text));
    return;
  }
  if (IsAcrossDrives(engine.state, *entry)) return ScanEverySelectedDrive(engine, *entry, bounds);
  ScanOrdinaryEntry(engine, *entry, bounds);
}

// The entries one after the other, each ended by a ',' or a ';' or the end of the text. An
// empty entry (a separator first, or two in a row) ends the run there.
void WorkThroughSelection(Engine& engine, std::string_view selection, DateBounds bounds) {
  for (std::size_t at = 0; at <= selection.size();) {
    engine.host.ShowCursor(Cursor::Wait);
    const std::size_t end = std::min(selection.find_first_of(",;", at), selection.size());
    const std::string_view entry = selection.substr(at, end - at);
    if (entry.empty()) return;
    if (entry.size() > kLongestEntry) {
      engine.host.ShowMessage(message::kPathTooLong, MessageStyle::Warning);
      return;
    }
    HandleEntry(engine, entry, bounds);
    if (engine.state.ANNULATION) return;
    at = end + 1;
  }
}

void ShowOutcome(Engine& engine) {
  const RunState& state = engine.state;
  if (state.NBDELETEDFILES == 0 && !state.ANNULATION) {
    engine.host.ShowMessage(message::kNoFilesFound, MessageStyle::Warning);
    return;
  }
  engine.host.SetTotalsText(std::to_string(state.NBFICHIERS) + " Files, " +
                            std::to_string(state.NBREPERTOIRES) + " Directories, " +
                            std::to_string(state.TAILLETOTALE) + " Bytes");
}

}  // namespace

void DELETEFICDIR(Engine& engine) {
  RunState& state = engine.state;
  EngineHost& host = engine.host;
  TakeOptions(engine);
  host.ShowCursor(Cursor::Wait);
  const std::optional<DateBounds> bounds = BoundsFromDateField(engine);
  if (!bounds) {
    host.ShowMessage(message::kIncorrectDate, MessageStyle::Warning);
    host.ShowCursor(Cursor::Arrow);  // nothing else of the run happens
    return;
  }
  state.REPCOURANT = engine.fs.CurrentDirectory();
  std::string selection;
  try {
    selection = host.SelectionText();
    state.SAVEFILESTOBEDELETED = selection;
  } catch (const std::bad_alloc&) {
    host.ShowMessage(message::kOutOfMemory, MessageStyle::Error);
    return ARRETKRAX(engine, host.WindowsDirectory());
  }
  host.SetTotalsText(" ");
  host.SetQuitButtonText("Stop !");
  WorkThroughSelection(engine, selection, *bounds);
  host.SetSelectionText("");
  // Other drives keep the directory the run left them in.
  dos::ReturnToDirectory(engine.fs, state.REPCOURANT);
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
