// Runs one "&List Only" or "&Delete" command of the kraxwin engine on the drives of KRAX_DRIVES,
// from the working directory, with "Delete Rec&ursively" checked and a host that keeps every
// result line in memory, as the panel's result list does:
//   engine_bench list|delete SELECTION
// Prints the number of lines kept and the totals.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kraxwin/engine/deletion_run.h"
#include "platform/dos/file_system.h"

namespace {

// A host without a window: recursion checked, every other box clear, each question answered
// Cancel; result lines kept in memory as the panel's list keeps them.
class BenchHost : public kraxwin::EngineHost {
 public:
  explicit BenchHost(std::string selection) : selection_(std::move(selection)) {}

  bool IsChecked(kraxwin::OptionBox box) override {
    return box == kraxwin::OptionBox::DeleteRecursively;
  }
  kraxwin::Answer Ask(std::string_view) override {
    ++dialogs;
    return kraxwin::Answer::Cancel;
  }
  void Warn(std::string_view) override { ++dialogs; }
  void ShowMessage(unsigned, kraxwin::MessageStyle) override { ++dialogs; }
  kraxwin::LineAdded AppendLine(std::string_view line) override {
    lines.emplace_back(line);
    return kraxwin::LineAdded::Added;
  }
  bool StopRequested() override { return false; }
  void ShowCursor(kraxwin::Cursor) override {}
  std::string DateText() override { return {}; }
  std::string SelectionText() override { return selection_; }
  void SetSelectionText(std::string_view text) override { selection_ = text; }
  void SetTotalsText(std::string_view text) override { totals = text; }
  void SetQuitButtonText(std::string_view) override {}
  std::string WindowsDirectory() override { return "C:\\"; }
  void DestroyWindows() override {}

  std::vector<std::string> lines;
  std::string totals;
  int dialogs = 0;

 private:
  std::string selection_;
};

}  // namespace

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
  BenchHost host(argv[2]);
  kraxwin::Engine engine{state, *fs, host};
  kraxwin::DELETEFICDIR(engine);
  std::printf("%zu lines; %s\n", host.lines.size(), host.totals.c_str());
  return host.dialogs == 0 ? 0 : 1;
}
