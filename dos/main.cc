#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "dos/krax.h"
#include "dos/start_up.h"

// Opens the drive table, the program's own directory and the console; a failure there, before
// anything is touched, is the only end with a non-zero exit code.
int main(int argc, char** argv) {
  std::string error;
  const std::unique_ptr<dos::FileSystem> fs = dos::FileSystem::OpenFromEnvironment(error);
  if (!fs) {
    std::fprintf(stderr, "krax: cannot use the drive table (KRAX_DRIVES): %s\n", error.c_str());
    return 2;
  }
  const std::unique_ptr<dos::ProgramDirectory> program = dos::ProgramDirectory::OfRunningProgram();
  const std::unique_ptr<console::Console> console = console::Console::Open(error);
  if (!console) {
    std::fprintf(stderr, "krax: cannot open the console: %s\n", error.c_str());
    return 2;
  }
  krax::Krax krax{{}, *fs, *program, console->screen(), console->keyboard(), console.get()};
  const int exit_code = krax::RunKrax(krax, std::vector<std::string>(argv + 1, argv + argc));
  console->Flush();
  return exit_code;
}
