#include "kraxwin/panel/control_panel.h"

#include <cstdlib>
#include <string>

#include "kraxwin/panel/usercode.h"
#include "kraxwin/shell/about_box.h"
#include "kraxwin/shell/help.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/profile.h"
#include "platform/win/program_start.h"

namespace kraxwin {

std::unique_ptr<win::DialogProcedure> MakeControlPanelProcedure() {
  const char* drive_table = std::getenv("KRAX_DRIVES");
  const std::string windows_directory = win::WindowsDirectory();
  return std::make_unique<BLD_MAINWINCONTROLSCLPROC>(
      *FILESYSTEM, win::Profile(windows_directory),
      win::WindowsDirectoryAsDos(*FILESYSTEM, drive_table ? drive_table : "", windows_directory));
}

bool BLD_MAINWINCONTROLSDLGDEFAULT(win::Dialog& hDlg, int id) {
  switch (id) {
    case 10025:
      BLD_KRAXABOUTDLGFUNC(&hDlg);
      return true;
    case 10026:
      BLD_HELPEXEFUNC(&hDlg);
      return true;
    default:
      return false;
  }
}

}  // namespace kraxwin
