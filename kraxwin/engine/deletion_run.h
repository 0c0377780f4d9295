#pragma once

#include <string_view>

#include "kraxwin/engine/engine.h"

namespace kraxwin {

// One "&List Only" or "&Delete" command over the whole selection: takes the options from the
// panel's boxes into the run state, builds the date bound, saves the selection for "L&ast",
// then enters each entry's drive and directory (or, across partitions, the root of every
// selected drive) and scans it with the entry's name. Restores the drive and directory it
// started in, empties the selection, and shows the totals or that nothing was found. The
// caller sets `list_only` before and looks at `cancelled` after.
void DELETEFICDIR(Engine& engine);

// Stops the program after a fatal failure: goes to `directory` (or the root of its drive),
// shows message 20009 and destroys the windows. The caller does nothing more after it.
void ARRETKRAX(Engine& engine, std::string_view directory);

}  // namespace kraxwin
