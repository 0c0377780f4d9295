#pragma once

#include "platform/dos/file_system.h"
#include "win/engine/engine_host.h"
#include "win/engine/run_state.h"

namespace kraxwin {

// What the deletion engine works with: the shared run state, the DOS services and the panel.
struct Engine {
  RunState& state;
  dos::FileSystem& fs;
  EngineHost& host;
};

}  // namespace kraxwin
