// Runs one "&List Only" or "&Delete" command of the kraxwin engine on the drives of KRAX_DRIVES,
// from the working directory, with "Delete Rec&ursively" checked and a host that keeps every
// result line in memory, as the panel's result list does:
//   engine_bench list|delete SELECTION
// Prints the number of lines kept and the totals.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "kraxwin/engine/deletion_run.h"
#include "platform/dos/file_system.h"
#include "tests/support/scripted_host.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "list") != 0 && std::strcmp(argv[1], "delete") != 0)) {
    std::fprintf(stderr, "usage: engine_bench list|delete SELECTION\n");
    return 2;
  }
  std::string error;
  const std::unique_ptr<dos::FileSystem> fs = dos::FileSystem::OpenFromEnvironment(error);
  if (!fs) {
    std::fprintf(stderr, "engine_bench: %s\n", error.c_str());
    return 2;
  }
  kraxwin::RunState state;
  state.list_only = std::strcmp(argv[1], "list") == 0;
  test::ScriptedHost host;
  host.checked = {kraxwin::OptionBox::DeleteRecursively};
  host.selection_text = argv[2];
  kraxwin::Engine engine{state, *fs, host};
  kraxwin::DELETEFICDIR(engine);
  std::printf("%zu lines; %s\n", host.lines.size(), host.totals_text.c_str());
  return host.dialogs.empty() ? 0 : 1;
}
