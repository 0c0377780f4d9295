#pragma once

#include <functional>
#include <memory>

#include "platform/dos/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"

class QWidget;

namespace kraxwin {

// What the panel asks of the shell that holds it, each over the panel as `owner`: the About
// box for "About &KRAX..." and the help text for "&Help". Either may be empty: nothing opens.
struct ShellCommands {
  std::function<void(QWidget* owner)> about;
  std::function<void(QWidget* owner)> help;
};

// BLD_MAINWINCONTROLSCLPROC: the control panel's dialog procedure, one for each panel the
// shell embeds in the main window, over the drives of `file_system`, with the Windows
// directory and its profile found from the environment.
std::unique_ptr<win::DialogProcedure> MakeControlPanelProcedure(const win::Module& resources,
                                                                dos::FileSystem& file_system,
                                                                ShellCommands shell);

// The panel's default handling: "About &KRAX..." and "&Help" go to the shell;
// true for those, false for any other command, Enter (1) and Esc (2) included.
bool BLD_MAINWINCONTROLSDLGDEFAULT(const ShellCommands& shell, win::Dialog& dialog, int id);

}  // namespace kraxwin
