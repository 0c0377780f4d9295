#pragma once

#include <memory>

#include "platform/win/dialog.h"

namespace kraxwin {

// BLD_MAINWINCONTROLSCLPROC: the control panel's dialog procedure, one for each panel the
// shell embeds in the main window.
std::unique_ptr<win::DialogProcedure> MakeControlPanelProcedure();

// The panel's default handling: "About &KRAX..." (10025) opens the About box and "&Help"
// (10026) the help text, both owned by the panel; true for those, false for any other
// command, Enter (1) and Esc (2) included.
bool BLD_MAINWINCONTROLSDLGDEFAULT(win::Dialog& hDlg, int id);

}  // namespace kraxwin
