#include "kraxwin/resources/dialogs.h"

#include "kraxwin/resources/panel_growth.h"

namespace kraxwin {
namespace {

using win::Align;
using win::ControlKind;
using win::ControlTemplate;

using win::MakeControl;

ControlTemplate Button(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::PushButton, text, x, y, width, height);
}

ControlTemplate Box(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::CheckBox, text, x, y, width, height);
}

ControlTemplate Radio(int id, const char* text, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::RadioButton, text, x, y, width, height);
}

ControlTemplate Label(int id, const char* text, int x, int y, int width, int height,
                      Align align = Align::Left) {
  ControlTemplate control = MakeControl(id, ControlKind::Static, text, x, y, width, height);
  control.align = align;
  return control;
}

ControlTemplate Edit(int id, int x, int y, int width, int height, bool scrolls, bool upper) {
  ControlTemplate control = MakeControl(id, ControlKind::Edit, "", x, y, width, height);
  control.auto_horizontal_scroll = scrolls;
  control.upper_case = upper;
  return control;
}

ControlTemplate List(int id, int x, int y, int width, int height, bool multiple) {
  ControlTemplate control = MakeControl(id, ControlKind::ListBox, "", x, y, width, height);
  control.sorted = true;
  control.notify = true;
  control.multiple_selection = multiple;
  return control;
}

ControlTemplate ResultList(int id, int x, int y, int width, int height) {
  return MakeControl(id, ControlKind::ListBox, "", x, y, width, height);
}

ControlTemplate PathLine(int id, int x, int y, int width, int height) {
  ControlTemplate control = Label(id, "", x, y, width, height);
  control.path_ellipsis = true;
  return control;
}

ControlTemplate OwnerDrawn(int id, int x, int y, int width, int height, bool disabled) {
  ControlTemplate control = MakeControl(id, ControlKind::OwnerDrawButton, "", x, y, width, height);
  control.disabled = disabled;
  return control;
}

ControlTemplate DefaultButton(const char* text, int x, int y, int width, int height) {
  return MakeControl(1, ControlKind::DefaultPushButton, text, x, y, width, height);
}

}  // namespace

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
  dialog.controls = {
      Edit(10005, 6, 126, 232, 12, true, true),
      // The result list's lines can be read from the keyboard: it is the next tab stop.
      ResultList(10004, 6, 151, 269, 57),
      List(10001, 6, 43, 71, 49, false),
      Button(10006, "Add Dir. &Below", 6, 94, 71, 14),
      List(10002, 84, 43, 71, 49, true),
      Button(10007, "Add &File(s) Below", 84, 94, 71, 14),
      Button(10032, "&List Only", 75, 203, 60, 14),
      Button(10008, "&Delete", 145, 203, 60, 14),
      Button(10022, "&Quit", 214, 203, 60, 14),
      Box(10009, "&Confirm Files", 166, 3, 93, 10),
      Box(10010, "Delete Hidden && &System Files", 166, 13, 112, 10),
      Box(10011, "Delete &Read-Only Files", 166, 23, 93, 10),
      Box(10012, "Fill Files with &Zeroes (0's)", 166, 33, 93, 10),
      Box(10013, "D&elete According to Date", 166, 43, 93, 10),
      Radio(10014, "O&lder Than", 173, 54, 51, 8),
      Radio(10015, "&Newer Than", 173, 64, 52, 8),
      Edit(10021, 230, 57, 34, 13, false, false),
      Box(10016, "Delete Rec&ursively", 166, 73, 78, 10),
      Box(10019, "Across &Partitions  :", 173, 83, 75, 10),
      List(10034, 250, 81, 24, 33, true),
      Box(10018, "Confirm D&irectories", 173, 93, 75, 10),
      Box(10017, "&Keep Directories", 173, 103, 75, 10),
      Box(10020, "First Level Onl&y", 173, 113, 75, 10),
      Button(10003, "Save &Options", 6, 203, 60, 14),
      Button(10025, "About &KRAX...", 6, 4, 71, 14),
      Button(10026, "&Help", 84, 4, 71, 14),
      Button(10033, "L&ast", 239, 126, 36, 12),
      Label(-1, "Directories", 6, 33, 55, 9),
      Label(-1, "Files/Directories to delete", 6, 116, 103, 8),
      Label(10036, "Files/Directories deleted", 6, 141, 85, 9),
      Label(-1, "Path :", 6, 22, 24, 9),
      Label(-1, "Files", 85, 33, 55, 9),
      PathLine(10024, 33, 22, 119, 9),
      Label(-1, "KRAX for Windows - the Omnierase command - version 0.91", 29, 220, 225, 8,
            Align::Center),
      Label(10035, "", 96, 141, 179, 8, Align::Right),
  };
  SetPanelGrowth(dialog);
  return dialog;
}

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
  dialog.controls = {
      DefaultButton("OK", 107, 146, 48, 14),
      OwnerDrawn(3999, 77, 58, 16, 16, false),
      Label(-1, "______________ DOS Version _____________", 7, 3, 164, 9),
      Label(-1, "krax: deletes from the command line", 8, 13, 163, 9),
      Label(-1, "___________ WINDOWS Version  __________", 8, 25, 163, 9),
      Label(-1, "kraxwin: this control panel", 8, 35, 163, 9),
      Label(-1, "Deletes or lists files and whole", 8, 84, 163, 9),
      Label(-1, "directory trees, with confirmations,", 8, 94, 163, 9),
      Label(-1, "date limits and zero fill.", 8, 104, 163, 9),
      Label(-1, "Version 0.91", 8, 120, 163, 9),
  };
  return dialog;
}

win::DialogTemplate GrosLogoTemplate() {
  win::DialogTemplate dialog;
  dialog.name = "GROS_LOGO";
  dialog.style = 0x84C80080;
  dialog.x = 116;
  dialog.y = 32;
  dialog.width = 132;
  dialog.height = 147;
  dialog.caption = "Big Logo";
  dialog.controls = {
      DefaultButton("OKay !", 23, 127, 85, 14),
      OwnerDrawn(3998, 32, 26, 65, 65, true),
      Label(101, "Same logo, but not same size !", 6, 8, 120, 11, Align::Center),
      Label(-1, "You have found the hidden feature !", 6, 100, 119, 8, Align::Center),
  };
  return dialog;
}

}  // namespace kraxwin
