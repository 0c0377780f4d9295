#pragma once

#include <string>

#include "krax/run_state.h"
#include "platform/console/console.h"
#include "platform/console/keyboard.h"
#include "platform/console/screen.h"
#include "platform/dos/file_system.h"
#include "platform/dos/program_directory.h"

namespace krax {

// What every routine of the program works with: the DOS services and the state of the run.
struct Krax {
  Krax(dos::FileSystem& file_system, dos::ProgramDirectory& program_directory,
       console::Screen& screen_in_use, console::Keyboard& keyboard_in_use,
       console::Console* whole_console = nullptr, bool output_is_plain = false)
      : fs(file_system),
        program(program_directory),
        screen(screen_in_use),
        keyboard(keyboard_in_use),
        console(whole_console),
        plain_output(output_is_plain) {}

  dos::FileSystem& fs;
  dos::ProgramDirectory& program;
  console::Screen& screen;
  console::Keyboard& keyboard;
  // Shown to the end before the program exits; none in unit tests.
  console::Console* console;
  // The screen goes to a pipe or a file: the messages that refuse a command line then also go
  // to standard error, where a script sees them.
  bool plain_output;

  Options options;
  DateLimits limits;
  Totals totals;
  Arguments arguments;
  std::string start_directory;  // drive and directory at start, as C:\WORK
  std::string title_options;    // "[/...]" from the defaults file, at most 12 characters
  int page_lines = 0;           // result lines since the last pause
};

}  // namespace krax
