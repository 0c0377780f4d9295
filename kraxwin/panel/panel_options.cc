// The panel's options in the profile, and the enable rules of the option boxes.
#include <string>

#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/panel/profile_options.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"

namespace kraxwin {

namespace {

// Boxes by id, with the mark each one shows in OptionBoxes.
struct BoxField {
  // Control id of a box in the panel template.
  int id;
  // Member pointer naming the bool of OptionBoxes that mirrors this box, so ReadBoxes and
  // ShowBoxes share this one table in both directions.
  bool OptionBoxes::*checked;
};

// Holds the twelve boxes and radio buttons; the date edit is not a button and is read and shown
// separately.
constexpr BoxField kBoxFields[] = {
    {id::kConfirmFiles, &OptionBoxes::confirm_files},
    {id::kHiddenSystem, &OptionBoxes::hidden_system},
    {id::kReadOnly, &OptionBoxes::read_only},
    {id::kZeroFill, &OptionBoxes::zero_fill},
    {id::kAccordingDate, &OptionBoxes::according_date},
    {id::kOlder, &OptionBoxes::older},
    {id::kNewer, &OptionBoxes::newer},
    {id::kRecursively, &OptionBoxes::recursively},
    {id::kAcrossPartitions, &OptionBoxes::across_partitions},
    {id::kConfirmDirectories, &OptionBoxes::confirm_directories},
    {id::kKeepDirectories, &OptionBoxes::keep_directories},
    {id::kFirstLevel, &OptionBoxes::first_level},
};

// The date field is saved with up to 26 characters.
constexpr std::size_t kSavedDateSize = 27;

}  // namespace

// Builds the boxes from the dialog's current marks and date text. The date is taken into room for
// 27 characters.
OptionBoxes BLD_MAINWINCONTROLSCLPROC::ReadBoxes(const win::Dialog& dialog) const {
  OptionBoxes boxes;
  for (const BoxField& field : kBoxFields)
    boxes.*field.checked = dialog.IsButtonChecked(field.id);
  boxes.date = dialog.GetItemText(id::kDate, kSavedDateSize);
  return boxes;
}

// The reverse of ReadBoxes: it sets every mark and the date text, but does not change which
// controls are enabled.
void BLD_MAINWINCONTROLSCLPROC::ShowBoxes(win::Dialog& dialog, const OptionBoxes& boxes) {
  for (const BoxField& field : kBoxFields)
    dialog.CheckButton(field.id, boxes.*field.checked);
  dialog.SetItemText(id::kDate, boxes.date);
}

// Reads the boxes back from the dialog and lets EnablesOf decide three things: the Older, Newer
// and Date group, the four boxes under "Delete Recursively", and the drive list.
void BLD_MAINWINCONTROLSCLPROC::ApplyEnables(win::Dialog& dialog) {
  const OptionEnables enables = EnablesOf(ReadBoxes(dialog));
  for (int date_control : {id::kOlder, id::kNewer, id::kDate}) {
    dialog.EnableItem(date_control, enables.date_controls);
  }
  for (int box :
       {id::kAcrossPartitions, id::kConfirmDirectories, id::kKeepDirectories, id::kFirstLevel}) {
    dialog.EnableItem(box, enables.recursion_boxes);
  }
  dialog.EnableItem(id::kDriveList, enables.drive_list);
}

// SETDATEINTL runs before LoadOptions and may clear state_.month_first, so today's default date
// already follows the system order. The drives are stored before SETLISTDRIVES because it selects
// entries from state_.selected_drives. ApplyEnables comes last since it reads the marks ShowBoxes
// has just set.
void BLD_MAINWINCONTROLSCLPROC::INITOPTIONS(win::Dialog& dialog) {
  const ProfileRead read = [this](std::string_view key, std::string_view default_value,
                                  std::size_t size) {
    return profile_.GetString(kOptionsSection, key, default_value, size);
  };
  const LoadedOptions loaded = LoadOptions(read, SETDATEINTL());
  state_.selected_drives = loaded.drives;
  ShowBoxes(dialog, loaded.boxes);
  SETLISTDRIVES(dialog);
  ApplyEnables(dialog);
}

// Takes the drive selection from the list only when both "Delete Recursively" and "Across
// Partitions" are checked. That is the only case in which OptionsToKeep writes it; otherwise the
// stored drives are used as they are.
void BLD_MAINWINCONTROLSCLPROC::KEEPOPTIONS(win::Dialog& dialog) {
  const OptionBoxes boxes = ReadBoxes(dialog);
  if (boxes.recursively && boxes.across_partitions) GETLISTDRIVES(dialog);
  for (const ProfileWrite& write : OptionsToKeep(boxes, state_.selected_drives)) {
    std::string error;
    // Writes one key at a time, in order. Keys written before a failure stay written, and the keys
    // after it are not tried.
    if (!profile_.WriteString(kOptionsSection, write.key, write.value, error)) {
      // The profile is replaced whole or not at all, so what it held is still there.
      win::MessageBox(&dialog, "Options not saved: " + error, "KRAX", win::MB_ICONHAND);
      return;
    }
  }
}

}  // namespace kraxwin
