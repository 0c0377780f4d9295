// The panel's selection, drive list and date field.
#include <chrono>
#include <ctime>
#include <string>

#include "kraxwin/engine/date_field_reading.h"
#include "kraxwin/panel/date_text.h"
#include "kraxwin/panel/drive_list.h"
#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/panel/selection.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/dos/file_system.h"
#include "platform/win/directory_listing.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"

namespace kraxwin {

namespace {

// Returns every line of the list in index order, so position i in the vector is list index i, the
// same numbering that ListSelectedItems returns.
std::vector<std::string> ListLines(const win::Dialog& dialog, int list) {
  std::vector<std::string> lines;
  const int count = dialog.ListCount(list);
  lines.reserve(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index)
    lines.push_back(dialog.ListText(list, index));
  return lines;
}

}  // namespace

// Adds the directory list's current entry to the selection. A missing selection gets a warning. A
// failed DlgDirSelect returns silently. An answer for which DirectoryEntry gives nothing, such as
// "..\", only beeps.
void BLD_MAINWINCONTROLSCLPROC::AddDirectoryBelow(win::Dialog& dialog) {
  if (dialog.ListCurrentSelection(id::kDirectoryList) == win::LB_ERR) {
    Warn(dialog, message::kNoDirectorySelected);
    return;
  }
  std::string answer;
  if (!win::DlgDirSelect(dialog, id::kDirectoryList, answer)) return;
  const auto entry =
      DirectoryEntry(current_path_, answer, dialog.IsButtonChecked(id::kRecursively));
  if (!entry) {
    win::MessageBeep();
    return;
  }
  ADDBELOW(dialog, *entry);
}

// Adds each selected file, and warns only when none is selected.
void BLD_MAINWINCONTROLSCLPROC::AddFilesBelow(win::Dialog& dialog) {
  if (dialog.ListSelectedCount(id::kFileList) == 0) {
    Warn(dialog, message::kNoFileSelected);
    return;
  }
  // Each file is added or refused by itself.
  for (int index : dialog.ListSelectedItems(id::kFileList)) {
    ADDBELOW(dialog, FileEntry(current_path_, dialog.ListText(id::kFileList, index)));
  }
}

// Works on a copy of selection_, so a refused duplicate leaves both the edit line and selection_
// unchanged. For example, with "C:\A.TXT," already present, adding "C:\A.TXT," warns and stops. On
// success the whole new text is selected in the edit line.
void BLD_MAINWINCONTROLSCLPROC::ADDBELOW(win::Dialog& dialog, const std::string& entry) {
  std::string selection = selection_;
  if (AddBelow(selection, entry) == AddOutcome::AlreadySelected) {
    Warn(dialog, message::kAlreadySelected);
    return;
  }
  dialog.SetItemText(id::kSelection, selection);
  dialog.SelectEditText(id::kSelection, 0, static_cast<int>(selection.size()));
}

// Runs on edits of the selection line. Delete and List Only are enabled only when the line is not
// empty. The text is read with one extra character of room beyond its length.
void BLD_MAINWINCONTROLSCLPROC::SelectionChanged(win::Dialog& dialog) {
  selection_length_ = static_cast<std::size_t>(dialog.EditLength(id::kSelection));
  const bool any = selection_length_ != 0;
  dialog.EnableItem(id::kDelete, any);
  dialog.EnableItem(id::kListOnly, any);
  selection_ = dialog.GetItemText(id::kSelection, selection_length_ + 1);
}

void BLD_MAINWINCONTROLSCLPROC::Last(win::Dialog& dialog) {
  // Does nothing until there is a last selection to restore.
  if (!state_.last_selection) return;
  dialog.SetItemText(id::kSelection, "");
  dialog.SetItemText(id::kSelection, *state_.last_selection);
}

// Refills the drive list from scratch. kAllDrivesEntry is inserted at index 0 only after
// DlgDirList has filled the list, so it sits above the drives. The stored drives are then matched
// against the final lines, so the indices line up.
void BLD_MAINWINCONTROLSCLPROC::SETLISTDRIVES(win::Dialog& dialog) {
  dialog.ListReset(id::kDriveList);
  win::DlgDirList(dialog, file_system_, "*.*", id::kDriveList, 0, drive_list_attributes_);
  dialog.ListInsert(id::kDriveList, 0, kAllDrivesEntry);
  for (int index : EntriesToSelect(ListLines(dialog, id::kDriveList), state_.selected_drives)) {
    dialog.ListSetSelected(id::kDriveList, index, true);
  }
}

// Maps the indices selected in the drive list back to drives through the list's own lines.
void BLD_MAINWINCONTROLSCLPROC::GETLISTDRIVES(win::Dialog& dialog) {
  state_.selected_drives = DrivesOfSelection(ListLines(dialog, id::kDriveList),
                                             dialog.ListSelectedItems(id::kDriveList));
}

// Returns today's date as text. It may also switch state_.month_first off when the system date
// order is 1. std::tm counts years from 1900 and months from 0, hence the +1900 and +1 before
// DateText.
std::string BLD_MAINWINCONTROLSCLPROC::SETDATEINTL() {
  const win::DateSettings settings = win::ReadDateSettings(profile_);
  if (settings.order == 1) state_.month_first = false;
  const std::time_t now = std::chrono::system_clock::to_time_t(today_());
  std::tm today{};
  localtime_r(&now, &today);
  return DateText(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday,
                  {.month_first = state_.month_first, .separator = settings.separator});
}

// Runs when the date field loses focus. An unreadable date only raises a warning, and the typed
// text stays in the field.
void BLD_MAINWINCONTROLSCLPROC::DateLeft(win::Dialog& dialog) {
  if (!ReadDateField(dialog.GetItemText(id::kDate, kDateFieldSize), state_.month_first)) {
    Warn(dialog, message::kIncorrectDate);
  }
}

}  // namespace kraxwin
