#pragma once

#include "krax/run_state.h"
#include "platform/console/console.h"
#include "platform/console/keyboard.h"
#include "platform/console/screen.h"
#include "platform/dos/file_system.h"
#include "platform/dos/program_directory.h"

namespace krax {

// What every routine of the program works with: the run state and the DOS services.
struct Krax {
  RunState state;
  dos::FileSystem& fs;
  dos::ProgramDirectory& program;
  console::Screen& screen;
  console::Keyboard& keyboard;
  // Shown to the end before the program exits; none in unit tests.
  console::Console* console = nullptr;
  // The screen goes to a pipe or a file: the messages that refuse a command line then also go
  // to standard error, where a script sees them.
  bool plain_output = false;
  // StartDirectory, held by its descriptor: the way back never looks its name up.
  dos::SavedDirectory start_directory{};
};

}  // namespace krax
