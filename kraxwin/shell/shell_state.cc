/*
 * Defines the shell's program-wide variables, all starting null or empty until start-up sets them.
 */
#include "kraxwin/shell/shell_state.h"

namespace kraxwin {

const win::Module* HINST = nullptr;
QWidget* MAINHWND = nullptr;
win::Dialog* HCLIENT = nullptr;
std::unique_ptr<win::DialogProcedure> LPCLIENT;
std::string MODULEFILENAME;
std::unique_ptr<dos::FileSystem> FILESYSTEM;

}  // namespace kraxwin
