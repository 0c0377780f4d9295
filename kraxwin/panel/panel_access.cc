// The panel for keyboard and screen-reader users: Enter in the directory list, names for the
// controls that have no label, the result list's heading, and the end of a run said aloud.
#include <QCheckBox>
#include <QString>
#include <string>

#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/announcement.h"
#include "platform/win/controls.h"

namespace kraxwin {

namespace {

constexpr std::size_t kTextSize = 256;

// A control's text as a screen reader's name: without its mnemonic marker and without the
// colon (and blanks) that leads to another control.
QString NameOf(const win::Dialog& dialog, int id) {
  QString name = win::WithoutMnemonic(QString::fromStdString(dialog.GetItemText(id, kTextSize)));
  while (name.endsWith(':') || name.endsWith(' '))
    name.chop(1);
  return name;
}

void NameAfter(win::Dialog& dialog, int control, int governing) {
  if (QWidget* widget = dialog.Item(control)) widget->setAccessibleName(NameOf(dialog, governing));
}

}  // namespace

void BLD_MAINWINCONTROLSCLPROC::EnterPressed(win::Dialog& dialog) {
  // As in a file dialog, Enter opens the directory or drive selected in the directory list;
  // anywhere else it does nothing.
  if (dialog.focusWidget() == dialog.Item(id::kDirectoryList)) Navigate(dialog);
}

void BLD_MAINWINCONTROLSCLPROC::KeepMarkDuringRun(win::Dialog& dialog, int box) {
  // A screen reader's toggle reaches a box during a run, where mouse and keys do not: the box
  // takes its mark back, so that the run's options stay as they were when it started.
  if (qobject_cast<QCheckBox*>(dialog.Item(box))) {
    dialog.CheckButton(box, !dialog.IsButtonChecked(box));
  }
}

void BLD_MAINWINCONTROLSCLPROC::NameGovernedControls(win::Dialog& dialog) {
  // The date field and the drive list have no label: each is named after the box that
  // enables it.
  NameAfter(dialog, id::kDate, id::kAccordingDate);
  NameAfter(dialog, id::kDriveList, id::kAcrossPartitions);
}

void BLD_MAINWINCONTROLSCLPROC::ShowRunHeading(win::Dialog& dialog) {
  dialog.SetItemText(id::kResultHeading,
                     state_.list_only ? "Files/Directories listed" : "Files/Directories deleted");
}

void BLD_MAINWINCONTROLSCLPROC::AnnounceEnd(win::Dialog& dialog) {
  const std::string totals = dialog.GetItemText(id::kTotals, kTextSize);
  // Without totals the run ended with a message box, which screen readers read anyway.
  if (totals.find_first_not_of(' ') == std::string::npos) return;
  const std::string run = state_.list_only ? "Listing" : "Deletion";
  const std::string end = state_.cancelled ? " stopped: " : " ended: ";
  win::Announce(dialog, QString::fromStdString(run + end + totals));
}

}  // namespace kraxwin
