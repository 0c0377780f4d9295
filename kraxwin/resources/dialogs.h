#pragma once

#include "platform/win/dialog_template.h"

namespace kraxwin {

// The dialog templates of the program.
win::DialogTemplate KraxMainTemplate();   // "KRAX_MAIN", the control panel
win::DialogTemplate KraxAboutTemplate();  // "KRAX_ABOUT"
win::DialogTemplate GrosLogoTemplate();   // "GROS_LOGO", the Big Logo box

}  // namespace kraxwin
