#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kraxwin/engine/deletion_run.h"
#include "kraxwin/engine/engine.h"
#include "platform/dos/file_system.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace kraxwin {

// Two temporary drives, C: and D:, mapped as KRAX_DRIVES maps them, their host calls made
// through `seam`, with the run state and a scripted host: what a run of the engine needs,
// without a window.
class EngineDrives {
 public:
  // Maps the drives, C: current at the directory `start` of its tree.
  void Mount(std::string_view start = "") {
    fs_ = test::OpenDrives("C=" + c.root() + ";D=" + d.root(), c.Path(start), seam);
    ASSERT_TRUE(fs_);
  }
  dos::FileSystem& fs() { return *fs_; }
  Engine engine() { return Engine{state, *fs_, host}; }

  // A "&Delete" or "&List Only" command on this selection.
  void RunCommand(std::string_view selection, bool list_only = false) {
    state.list_only = list_only;
    host.selection_text = selection;
    Engine run = engine();
    DELETEFICDIR(run);
  }

  // Everything under `directory` of a tree, as DOS paths from it (`\` between names, a
  // directory ending in `\`), sorted.
  static std::vector<std::string> Left(const test::TempTree& tree, std::string_view directory) {
    namespace fs = std::filesystem;
    const fs::path top = tree.Path(directory);
    std::vector<std::string> left;
    for (const auto& item : fs::recursive_directory_iterator(top)) {
      std::string path = fs::relative(item.path(), top).string();
      std::replace(path.begin(), path.end(), '/', '\\');
      if (item.is_directory() && !item.is_symlink()) path += '\\';
      left.push_back(path);
    }
    std::sort(left.begin(), left.end());
    return left;
  }

  test::TempTree c;
  test::TempTree d;
  const std::shared_ptr<test::FaultSeam> seam = std::make_shared<test::FaultSeam>();
  RunState state;
  test::ScriptedHost host;

 private:
  std::unique_ptr<dos::FileSystem> fs_;
};

class EngineTest : public ::testing::Test, public EngineDrives {};

}  // namespace kraxwin
