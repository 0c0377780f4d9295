/*
 * Builds the control panel's dialog procedure from the environment and sends the panel's About and
 * Help commands to the shell. The profile is built on the Windows directory as found, while the
 * procedure keeps that directory's DOS form, derived through the KRAX_DRIVES drive table.
 */
#include "kraxwin/panel/control_panel.h"

#include <cstdlib>
#include <string>

#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/win/profile.h"
#include "platform/win/program_start.h"

namespace kraxwin {

std::unique_ptr<win::DialogProcedure> MakeControlPanelProcedure(const win::Module& resources,
                                                                dos::FileSystem& file_system,
                                                                ShellCommands shell) {
  // An unset KRAX_DRIVES is passed on as an empty drive table rather than as a null pointer.
  const char* drive_table = std::getenv("KRAX_DRIVES");
  const std::string windows_directory = win::WindowsDirectory();
  return std::make_unique<BLD_MAINWINCONTROLSCLPROC>(
      resources, file_system, win::Profile(windows_directory),
      win::WindowsDirectoryAsDos(file_system, drive_table ? drive_table : "", windows_directory),
      std::move(shell));
}

bool BLD_MAINWINCONTROLSDLGDEFAULT(const ShellCommands& shell, win::Dialog& dialog, int id) {
  const std::function<void(QWidget*)>* command = nullptr;
  switch (id) {
    case id::kAbout:
      command = &shell.about;
      break;
    case id::kHelp:
      command = &shell.help;
      break;
    default:
      return false;
  }
  // An empty command still counts as handled: the call returns true and nothing opens.
  if (*command) (*command)(&dialog);
  return true;
}

}  // namespace kraxwin
