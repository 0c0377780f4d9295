#pragma once

#include <memory>
#include <string>

#include "platform/dos/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/module.h"

class QWidget;

namespace kraxwin {

// The shell's program-wide variables.
extern const win::Module* HINST;  // the program's resources
extern QWidget* MAINHWND;         // the main window "KRAX Windows"
extern win::Dialog* HCLIENT;      // the control panel; null when there is none
// The panel's dialog procedure, made by the shell with the panel and released with it.
extern std::unique_ptr<win::DialogProcedure> LPCLIENT;
// The full path of the running program, taken at start-up.
extern std::string MODULEFILENAME;
// The drives and directories as DOS shows them, opened at start-up from KRAX_DRIVES.
extern std::unique_ptr<dos::FileSystem> FILESYSTEM;

}  // namespace kraxwin
