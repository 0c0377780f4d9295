#include "win/panel/control_panel.h"

#include "win/shell/about_box.h"
#include "win/shell/help.h"

namespace kraxwin {
namespace {

// The panel's controls as the template lays them out; until the panel's own rules arrive,
// only the default handling acts.
class BLD_MAINWINCONTROLSCLPROC : public win::DialogProcedure {
 public:
  void Command(win::Dialog& dialog, int id, win::Notification) override {
    BLD_MAINWINCONTROLSDLGDEFAULT(dialog, id);
  }
};

}  // namespace

std::unique_ptr<win::DialogProcedure> MakeControlPanelProcedure() {
  return std::make_unique<BLD_MAINWINCONTROLSCLPROC>();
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
