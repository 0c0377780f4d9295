/*
 * Runs the control panel. InitDialog fills the directory and file lists and restores the options.
 * Command dispatches each control's notification. Run hands the dialog to the deletion engine
 * through a PanelHost for the length of one run. While run_host_ is set, Command reacts only to a
 * stop request, the selection edit line and stray box toggles. The attribute masks decide what
 * each list shows, and current_path_ is read back from the file system after each listing.
 */
#include "kraxwin/panel/panel_dialog.h"

#include <utility>

#include "kraxwin/engine/deletion_run.h"
#include "kraxwin/panel/control_panel.h"
#include "kraxwin/panel/panel_host.h"
#include "kraxwin/resources/messages.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/dos/file_system.h"
#include "platform/win/directory_listing.h"
#include "platform/win/message_box.h"

namespace kraxwin {

// The clock is split here: its steady reading goes to the late-click filter, and its calendar
// reading is kept for today's date.
BLD_MAINWINCONTROLSCLPROC::BLD_MAINWINCONTROLSCLPROC(const win::Module& resources,
                                                     dos::FileSystem& file_system,
                                                     win::Profile profile,
                                                     std::string windows_directory,
                                                     ShellCommands shell, PanelClock clock)
    : resources_(resources),
      file_system_(file_system),
      profile_(std::move(profile)),
      windows_directory_(std::move(windows_directory)),
      shell_(std::move(shell)),
      late_click_(std::move(clock.now)),
      today_(std::move(clock.today)) {}

bool BLD_MAINWINCONTROLSCLPROC::InitDialog(win::Dialog& dialog) {
  selection_.clear();
  state_.month_first = true;
  current_path_ = file_system_.CurrentDirectory();
  // The directory list is exclusive to drives and directories. The file list starts from the
  // archive bit alone, and AttributeBoxClicked widens it.
  directory_list_attributes_ = win::ddl::kExclusive | win::ddl::kDrives | win::ddl::kDirectory;
  dialog.EnableItem(id::kAddDirectoryBelow, true);
  dialog.EnableItem(id::kDirectoryList, true);
  file_list_attributes_ = win::ddl::kArchive;
  dialog.EnableItem(id::kAddFilesBelow, true);
  dialog.EnableItem(id::kFileList, true);
  FillLists(dialog);
  // Set only after the first listing, since FillLists does not read it.
  drive_list_attributes_ = win::ddl::kExclusive | win::ddl::kDrives;
  INITOPTIONS(dialog);
  NameGovernedControls(dialog);
  dialog.EnableItem(id::kDelete, false);
  dialog.EnableItem(id::kListOnly, false);
  // The drives the profile selected stay in force: they are the ones the drive list shows.
  return true;
}

void BLD_MAINWINCONTROLSCLPROC::Command(win::Dialog& dialog, int id, win::Notification code) {
  using win::Notification;
  if (run_host_) {
    // During a run no command acts but "Stop !" pressed by a screen reader's action (mouse
    // and keys go to the run's own poll) and the run's own change of the selection edit line.
    if (id == id::kQuit) run_host_->RequestStop();
    // Keeps selection_ in step with the text the engine writes into the edit line during the run.
    if (id == id::kSelection && code == Notification::EditChange) SelectionChanged(dialog);
    // Reached for every id. It acts only on check boxes, undoing the toggle so the run's options
    // stay as they were when it started.
    KeepMarkDuringRun(dialog, id);
    return;
  }
  switch (id) {
    case id::kDirectoryList:
      if (code == Notification::ListDoubleClick) Navigate(dialog);
      return;
    case id::kAddDirectoryBelow:
      AddDirectoryBelow(dialog);
      return;
    case id::kAddFilesBelow:
      AddFilesBelow(dialog);
      return;
    case id::kSelection:
      if (code == Notification::EditChange) SelectionChanged(dialog);
      return;
    case id::kLast:
      Last(dialog);
      return;
    case id::kDriveList:
      GETLISTDRIVES(dialog);
      return;
    case id::kDate:
      if (code == Notification::EditKillFocus) DateLeft(dialog);
      return;
    case id::kHiddenSystem:
      AttributeBoxClicked(dialog, id, win::ddl::kHidden | win::ddl::kSystem);
      return;
    case id::kReadOnly:
      AttributeBoxClicked(dialog, id, win::ddl::kReadOnly);
      return;
    case id::kAccordingDate:
    case id::kOlder:
    case id::kNewer:
    case id::kRecursively:
    case id::kAcrossPartitions:
      OptionBoxClicked(dialog, id);
      return;
    case id::kSaveOptions:
      KEEPOPTIONS(dialog);
      return;
    case id::kDelete:
      Run(dialog, false);
      return;
    case id::kListOnly:
      Run(dialog, true);
      return;
    case id::kQuit:
      // A click within half a second of a run's end was meant for "Stop !" and is dropped.
      if (!late_click_.IsLate()) Quit(dialog);
      return;
    // Enter arrives as IDOK and only acts when the directory list has the focus.
    case win::IDOK:
      EnterPressed(dialog);
      return;
    default:
      // Covers About, Help and any unknown id. Whether the id was handled does not matter here.
      BLD_MAINWINCONTROLSDLGDEFAULT(shell_, dialog, id);
  }
}

void BLD_MAINWINCONTROLSCLPROC::Destroyed(win::Dialog&) {
  selection_.clear();
  state_.last_selection.reset();
}

void BLD_MAINWINCONTROLSCLPROC::Navigate(win::Dialog& dialog) {
  std::string answer;
  // A false result leaves both lists and current_path_ as they were.
  if (!win::DlgDirSelect(dialog, id::kDirectoryList, answer)) return;
  // The selected entry is listed with "*.*" appended. current_path_ is read back only after a
  // successful listing, so it follows whatever directory the file system then has as current.
  if (!win::DlgDirList(dialog, file_system_, answer + "*.*", id::kDirectoryList, id::kPath,
                       directory_list_attributes_)) {
    return;
  }
  FillFileList(dialog);
  current_path_ = file_system_.CurrentDirectory();
}

void BLD_MAINWINCONTROLSCLPROC::FillLists(win::Dialog& dialog) {
  // Both lists use "*.*". Only the directory list updates the kPath text; the file list passes 0
  // for no path control.
  win::DlgDirList(dialog, file_system_, "*.*", id::kDirectoryList, id::kPath,
                  directory_list_attributes_);
  FillFileList(dialog);
}

void BLD_MAINWINCONTROLSCLPROC::FillFileList(win::Dialog& dialog) {
  win::DlgDirList(dialog, file_system_, "*.*", id::kFileList, 0, file_list_attributes_);
}

void BLD_MAINWINCONTROLSCLPROC::AttributeBoxClicked(win::Dialog& dialog, int box,
                                                    std::uint16_t bits) {
  if (dialog.IsButtonChecked(box)) {
    file_list_attributes_ |= bits;
  } else {
    // ~ promotes to int, so the cast brings the mask back to 16 bits. Unchecking Read-Only clears
    // only that bit and keeps kArchive.
    file_list_attributes_ &= static_cast<std::uint16_t>(~bits);
  }
  FillFileList(dialog);
}

void BLD_MAINWINCONTROLSCLPROC::OptionBoxClicked(win::Dialog& dialog, int box) {
  // The marks as they stand after the click.
  OptionBoxes boxes = ReadBoxes(dialog);
  // The date buttons change no enables, so they return before ApplyEnables.
  if (box == id::kOlder || box == id::kNewer) {
    if (box == id::kOlder) {
      AfterOlderClicked(boxes);
    } else {
      AfterNewerClicked(boxes);
    }
    dialog.CheckButton(id::kOlder, boxes.older);
    dialog.CheckButton(id::kNewer, boxes.newer);
    return;
  }
  // Sampled before ApplyEnables so that a change from disabled to enabled can be seen. For
  // example, checking Recursively while Across Partitions is already checked refills the drive
  // list, but a click that leaves the list enabled does not.
  const bool drive_list_was_enabled = dialog.IsItemEnabled(id::kDriveList);
  ApplyEnables(dialog);
  if (EnablesOf(boxes).drive_list && !drive_list_was_enabled) SETLISTDRIVES(dialog);
}

void BLD_MAINWINCONTROLSCLPROC::Run(win::Dialog& dialog, bool list_only) {
  // Set before the confirmation so that ShowRunHeading and AnnounceEnd read the right kind of run.
  state_.list_only = list_only;
  // Only a real deletion asks. Cancel, or any other answer than OK, ends here.
  if (!list_only && win::MessageBox(&dialog, "Sure ?!?", "KRAX",
                                    win::MB_OKCANCEL | win::MB_ICONHAND) != win::IDOK) {
    return;
  }
  // An empty selection edit line means there is nothing to work on, and the engine is never
  // started.
  selection_length_ = static_cast<std::size_t>(dialog.EditLength(id::kSelection));
  if (selection_length_ == 0) {
    Warn(dialog, message::kNoFileToDelete);
    return;
  }
  dialog.ListReset(id::kResultList);
  ShowRunHeading(dialog);
  bool close_requested = false;
  {
    PanelHost host(dialog, resources_, windows_directory_);
    Engine engine{state_, file_system_, host};
    // Set only while DELETEFICDIR runs, so that Command can route a screen reader's Stop to the
    // host.
    run_host_ = &host;
    DELETEFICDIR(engine);
    run_host_ = nullptr;
    close_requested = host.close_requested();
  }
  // Starts the half-second during which a click on Quit counts as a late Stop.
  late_click_.ButtonGivenBack();
  // A close during the run skips the announcement and the cancel warning.
  if (close_requested) {
    Quit(dialog);
    return;
  }
  AnnounceEnd(dialog);
  if (state_.cancelled) Warn(dialog, message::kOperationCancelled);
  // The run may have removed files and directories, so both lists are filled again.
  FillLists(dialog);
}

void BLD_MAINWINCONTROLSCLPROC::Quit(win::Dialog& dialog) {
  // Taken before deleteLater. When the panel is embedded, its window is another widget, which is
  // closed as well; a top-level panel only schedules its own deletion.
  QWidget* main_window = dialog.window();
  dialog.deleteLater();
  if (main_window != &dialog) main_window->close();
}

void BLD_MAINWINCONTROLSCLPROC::Warn(win::Dialog& dialog, unsigned message) {
  // The message is shown with no extra argument.
  AFFICHERMESSAGE(resources_, &dialog, message, std::nullopt, win::MB_ICONEXCLAMATION);
}

}  // namespace kraxwin
