/*
 * Builds the three dialog templates as data: the main control panel, the about box and the
 * big-logo box. Small helpers turn an id, a text and a rectangle into a control of one kind with
 * its fixed options. The main template then passes through SetPanelGrowth, which finds its
 * controls by id and, for the id-less labels, by text.
 */
#include "kraxwin/resources/dialogs.h"

#include "kraxwin/resources/panel_growth.h"
#include "kraxwin/resources/resource_ids.h"

namespace kraxwin {
namespace {

using win::Align;
using win::ControlKind;
using win::ControlTemplate;

using win::MakeControl;

// Plain push button.
ControlTemplate Button(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::PushButton, text, x, y, width, height);
}

// Check box; its mark is what ReadBoxes and ShowBoxes move to and from OptionBoxes.
ControlTemplate Box(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::CheckBox, text, x, y, width, height);
}

// Radio button; the panel uses these for Older Than and Newer Than.
ControlTemplate Radio(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::RadioButton, text, x, y, width, height);
}

// Static text. Most labels use id::kStatic (-1), so SetPanelGrowth can only tell them apart by
// their text.
ControlTemplate Label(int id, const char* text, int x, int y, int width, int height,
                      Align align = Align::Left) {
  ControlTemplate control = MakeControl(id, ControlKind::Static, text, x, y, width, height);
  control.align = align;
  return control;
}

// Edit line. `scrolls` lets typing run past the visible width, and `upper` makes typed letters
// upper case. The selection line sets both; the date field sets neither.
ControlTemplate Edit(int id, int x, int y, int width, int height, bool scrolls, bool upper) {
  ControlTemplate control = MakeControl(id, ControlKind::Edit, "", x, y, width, height);
  control.auto_horizontal_scroll = scrolls;
  control.upper_case = upper;
  return control;
}

// Sorted list box that notifies the dialog of clicks. `multiple` allows several selected lines, as
// the file list and drive list need for ListSelectedItems.
ControlTemplate List(int id, int x, int y, int width, int height, bool multiple) {
  ControlTemplate control = MakeControl(id, ControlKind::ListBox, "", x, y, width, height);
  control.sorted = true;
  control.notify = true;
  control.multiple_selection = multiple;
  return control;
}

// List box built without the sorted, notify and multiple-selection options that List sets.
ControlTemplate ResultList(int id, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::ListBox, "", x, y, width, height);
}

// A label whose text is shortened with an ellipsis in the middle of the path when it is too wide,
// as the current path can be.
ControlTemplate PathLine(int id, int x, int y, int width, int height) {
  ControlTemplate control = Label(id, "", x, y, width, height);
  control.path_ellipsis = true;
  return control;
}

// Button drawn by the program. `disabled` is set for the big logo and not for the small one.
ControlTemplate OwnerDrawn(int id, int x, int y, int width, int height, bool disabled) {
  ControlTemplate control = MakeControl(id, ControlKind::OwnerDrawButton, "", x, y, width, height);
  control.disabled = disabled;
  return control;
}

// Default button with id::kOk, the id that answers every dialog.
ControlTemplate DefaultButton(const char* text, int x, int y, int width, int height) {
  return MakeControl(id::kOk, ControlKind::DefaultPushButton, text, x, y, width, height);
}

}  // namespace

// The control panel. Its box names match the labels quoted in the profile option comments. The
// drive list at x 250 starts just right of "Across Partitions", which spans 173 to 248.
win::DialogTemplate KraxMainTemplate() {
  win::DialogTemplate dialog;
  dialog.name = "KRAX_MAIN";
  dialog.style = 0x84CA0040;
  dialog.x = 2;
  dialog.y = 0;
  dialog.width = 283;
  dialog.height = 231;
  dialog.caption = "KRAX - The Omnierase command";
  dialog.font_points = 8;
  dialog.font_name = "Helv";
  // Controls follow tab order, so changing their order changes keyboard navigation. Older and
  // Newer (y 54 and 64) bracket the date edit at y 57. The run buttons end at y 217, above the
  // bottom label at 220 in a dialog 231 high.
  dialog.controls = {
      Edit(id::kSelection, 6, 126, 232, 12, true, true),
      // The result list's lines can be read from the keyboard: it is the next tab stop.
      ResultList(id::kResultList, 6, 151, 269, 57),
      List(id::kDirectoryList, 6, 43, 71, 49, false),
      Button(id::kAddDirectoryBelow, "Add Dir. &Below", 6, 94, 71, 14),
      List(id::kFileList, 84, 43, 71, 49, true),
      Button(id::kAddFilesBelow, "Add &File(s) Below", 84, 94, 71, 14),
      Button(id::kListOnly, "&List Only", 75, 203, 60, 14),
      Button(id::kDelete, "&Delete", 145, 203, 60, 14),
      Button(id::kQuit, "&Quit", 214, 203, 60, 14),
      Box(id::kConfirmFiles, "&Confirm Files", 166, 3, 93, 10),
      Box(id::kHiddenSystem, "Delete Hidden && &System Files", 166, 13, 112, 10),
      Box(id::kReadOnly, "Delete &Read-Only Files", 166, 23, 93, 10),
      Box(id::kZeroFill, "Fill Files with &Zeroes (0's)", 166, 33, 93, 10),
      Box(id::kAccordingDate, "D&elete According to Date", 166, 43, 93, 10),
      Radio(id::kOlder, "O&lder Than", 173, 54, 51, 8),
      Radio(id::kNewer, "&Newer Than", 173, 64, 52, 8),
      Edit(id::kDate, 230, 57, 34, 13, false, false),
      Box(id::kRecursively, "Delete Rec&ursively", 166, 73, 78, 10),
      Box(id::kAcrossPartitions, "Across &Partitions  :", 173, 83, 75, 10),
      List(id::kDriveList, 250, 81, 24, 33, true),
      Box(id::kConfirmDirectories, "Confirm D&irectories", 173, 93, 75, 10),
      Box(id::kKeepDirectories, "&Keep Directories", 173, 103, 75, 10),
      Box(id::kFirstLevel, "First Level Onl&y", 173, 113, 75, 10),
      Button(id::kSaveOptions, "Save &Options", 6, 203, 60, 14),
      Button(id::kAbout, "About &KRAX...", 6, 4, 71, 14),
      Button(id::kHelp, "&Help", 84, 4, 71, 14),
      Button(id::kLast, "L&ast", 239, 126, 36, 12),
      Label(id::kStatic, "Directories", 6, 33, 55, 9),
      Label(id::kStatic, "Files/Directories to delete", 6, 116, 103, 8),
      Label(id::kResultHeading, "Files/Directories deleted", 6, 141, 85, 9),
      Label(id::kStatic, "Path :", 6, 22, 24, 9),
      Label(id::kStatic, "Files", 85, 33, 55, 9),
      PathLine(id::kPath, 33, 22, 119, 9),
      Label(id::kStatic, "KRAX for Windows - the Omnierase command - version 0.91", 29, 220, 225, 8,
            Align::Center),
      Label(id::kTotals, "", 96, 141, 179, 8, Align::Right),
  };
  // Must run after the control list is complete, since it matches entries against the ids and
  // label texts present at that point.
  SetPanelGrowth(dialog);
  return dialog;
}

// About box in the larger "System" font. Its OK button closes it through id::kOk.
win::DialogTemplate KraxAboutTemplate() {
  win::DialogTemplate dialog;
  dialog.name = "KRAX_ABOUT";
  dialog.style = 0x84C800C0;
  dialog.x = 24;
  dialog.y = 0;
  dialog.width = 171;
  dialog.height = 163;
  dialog.caption = " KRAX - The Omnierase Command v 0.91";
  dialog.font_points = 10;
  dialog.font_name = "System";
  // The small logo sits between the two version headings and the description lines.
  dialog.controls = {
      DefaultButton("OK", 107, 146, 48, 14),
      OwnerDrawn(id::kSmallLogo, 77, 58, 16, 16, false),
      Label(id::kStatic, "______________ DOS Version _____________", 7, 3, 164, 9),
      Label(id::kStatic, "krax: deletes from the command line", 8, 13, 163, 9),
      Label(id::kStatic, "___________ WINDOWS Version  __________", 8, 25, 163, 9),
      Label(id::kStatic, "kraxwin: this control panel", 8, 35, 163, 9),
      Label(id::kStatic, "Deletes or lists files and whole", 8, 84, 163, 9),
      Label(id::kStatic, "directory trees, with confirmations,", 8, 94, 163, 9),
      Label(id::kStatic, "date limits and zero fill.", 8, 104, 163, 9),
      Label(id::kStatic, "Version 0.91", 8, 120, 163, 9),
  };
  return dialog;
}

// The big-logo box sets no font, unlike the other two templates, so it keeps DialogTemplate's
// default.
win::DialogTemplate GrosLogoTemplate() {
  win::DialogTemplate dialog;
  dialog.name = "GROS_LOGO";
  dialog.style = 0x84C80080;
  dialog.x = 116;
  dialog.y = 32;
  dialog.width = 132;
  dialog.height = 147;
  dialog.caption = "Big Logo";
  // The big logo is drawn disabled at 65 by 65, over the two centered texts.
  dialog.controls = {
      DefaultButton("OKay !", 23, 127, 85, 14),
      OwnerDrawn(id::kBigLogo, 32, 26, 65, 65, true),
      Label(id::kSameLogoText, "Same logo, but not same size !", 6, 8, 120, 11, Align::Center),
      Label(id::kStatic, "You have found the hidden feature !", 6, 100, 119, 8, Align::Center),
  };
  return dialog;
}

}  // namespace kraxwin
