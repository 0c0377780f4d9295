#pragma once

#include "platform/win/module.h"

namespace kraxwin {

// The program's resources: its three dialog templates, its string table, the icons "KRAX" and
// "TOLVA" and the bitmap "TOLVA".
win::Module KraxwinModule();

}  // namespace kraxwin
