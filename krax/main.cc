#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "krax/krax.h"
#include "krax/start_up.h"
#include "platform/console/signals.h"

// Opens the drive table, the program's own directory and the console; a failure there, before
// anything is touched, ends with exit code 2. A run stopped by Ctrl+C or SIGTERM ends, once its
// totals are shown and the terminal is given back, by that signal, as a shell loop expects.
int main(int argc, char** argv) {
  std::string error;
  const std::unique_ptr<dos::FileSystem> fs = dos::FileSystem::OpenFromEnvironment(error);
  if (!fs) {
    std::fprintf(stderr, "krax: cannot use the drive table (KRAX_DRIVES): %s\n", error.c_str());
    return krax::kExitRefused;
  }
  // Without its own directory (not readable, or no /proc to find it), krax runs on the start
  // values, without defaults file and help.
  std::unique_ptr<dos::ProgramDirectory> program = dos::ProgramDirectory::OfRunningProgram();
  if (!program) program = dos::ProgramDirectory::Unavailable();
  std::unique_ptr<console::Console> console = console::Console::Open(error);
  if (!console) {
    std::fprintf(stderr, "krax: cannot open the console: %s\n", error.c_str());
    return krax::kExitRefused;
  }
  // Plain output to a pipe or a file: the refusals go to standard error too (on a terminal they
  // would show twice).
  const bool plain_output = !console->FullScreen() && isatty(STDOUT_FILENO) == 0;
  krax::Krax krax{*fs,           *program,    console->screen(), console->keyboard(),
                  console.get(), plain_output};
  const int exit_code = krax::RunKrax(krax, std::vector<std::string>(argv + 1, argv + argc));
  console.reset();
  if (const int signal = console::StopSignal(); signal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
  }
  return exit_code;
}
