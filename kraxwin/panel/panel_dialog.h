#pragma once

#include <cstdint>
#include <string>

#include "kraxwin/engine/run_state.h"
#include "kraxwin/panel/control_panel.h"
#include "kraxwin/panel/late_click.h"
#include "kraxwin/panel/option_boxes.h"
#include "kraxwin/panel/panel_clock.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"
#include "platform/win/profile.h"

namespace dos {
class FileSystem;
}

namespace kraxwin {

class PanelHost;

// The control panel's dialog procedure: set-up and tear-down, the command table, navigation
// in the directory list, the enable rules of the option boxes, the selection, the drive list,
// the date field, the options in the profile, and the runs through the deletion engine.
class BLD_MAINWINCONTROLSCLPROC : public win::DialogProcedure {
 public:
  // `resources`: the templates and the string table of the program's messages;
  // `windows_directory`: the Windows directory as a DOS path, where a fatal stop goes;
  // `shell`: what the About and Help buttons open;
  // `clock`: what tells a late click on "Stop !" and today's date.
  BLD_MAINWINCONTROLSCLPROC(const win::Module& resources, dos::FileSystem& file_system,
                            win::Profile profile, std::string windows_directory,
                            ShellCommands shell = {}, PanelClock clock = {});

  bool InitDialog(win::Dialog& dialog) override;
  void Command(win::Dialog& dialog, int id, win::Notification code) override;
  void Destroyed(win::Dialog& dialog) override;

  const RunState& state() const { return state_; }
  // The selection buffer: the selection edit line's text as last seen.
  const std::string& selection() const { return selection_; }
  const std::string& current_path() const { return current_path_; }

 private:
  void Navigate(win::Dialog& dialog);
  void FillLists(win::Dialog& dialog);
  void FillFileList(win::Dialog& dialog);
  void AttributeBoxClicked(win::Dialog& dialog, int box, std::uint16_t bits);
  void OptionBoxClicked(win::Dialog& dialog, int box);
  void Run(win::Dialog& dialog, bool list_only);
  void Quit(win::Dialog& dialog);

  // Options in the profile.
  void INITOPTIONS(win::Dialog& dialog);
  void KEEPOPTIONS(win::Dialog& dialog);
  OptionBoxes ReadBoxes(const win::Dialog& dialog) const;
  void ShowBoxes(win::Dialog& dialog, const OptionBoxes& boxes);
  void ApplyEnables(win::Dialog& dialog);

  // The selection, the drive list and the date field.
  void AddDirectoryBelow(win::Dialog& dialog);
  void AddFilesBelow(win::Dialog& dialog);
  void ADDBELOW(win::Dialog& dialog, const std::string& entry);
  void SelectionChanged(win::Dialog& dialog);
  void Last(win::Dialog& dialog);
  void SETLISTDRIVES(win::Dialog& dialog);
  void GETLISTDRIVES(win::Dialog& dialog);
  std::string SETDATEINTL();
  void DateLeft(win::Dialog& dialog);

  void Warn(win::Dialog& dialog, unsigned message);

  // Keyboard and screen readers.
  void EnterPressed(win::Dialog& dialog);
  void KeepMarkDuringRun(win::Dialog& dialog, int box);
  void NameGovernedControls(win::Dialog& dialog);
  void ShowRunHeading(win::Dialog& dialog);
  void AnnounceEnd(win::Dialog& dialog);

  // The engine's host while a run is under way, else null.
  PanelHost* run_host_ = nullptr;
  const win::Module& resources_;
  dos::FileSystem& file_system_;
  win::Profile profile_;
  std::string windows_directory_;
  ShellCommands shell_;
  RunState state_;
  LateClickFilter late_click_;
  PanelClock::Calendar today_;
  std::string selection_;
  std::size_t selection_length_ = 0;
  std::string current_path_;
  std::uint16_t directory_list_attributes_ = 0;
  std::uint16_t file_list_attributes_ = 0;
  std::uint16_t drive_list_attributes_ = 0;
};

}  // namespace kraxwin
