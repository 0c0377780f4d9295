#pragma once

#include "kraxwin/engine/engine_host.h"
#include "kraxwin/engine/run_state.h"
#include "platform/dos/file_system.h"

namespace kraxwin {

// What the deletion engine works with: the shared run state, the DOS services and the panel.
struct Engine {
  RunState& state;
  dos::FileSystem& fs;
  EngineHost& host;
};

}  // namespace kraxwin
