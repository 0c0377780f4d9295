#pragma once

#include <QApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dos/file_system.h"
#include "tests/support/temp_tree.h"

#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "win/resources/module.h"
#include "win/shell/shell_state.h"

namespace kraxwin {

// The program's resources as HINST, or a copy the test changed; every message box asked for
// is recorded and answered with IDOK instead of shown. Drive C: is a temporary tree, and the
// Windows directory another, so that the panel reads and writes nothing of the user's.
class ShellFixture {
 public:
  ShellFixture() : module(KraxwinModule()) {
    win::SetDialogFontFamily("DejaVu Sans");
    HINST = &module;
    setenv("KRAX_WINDIR", windows.root().c_str(), 1);
    std::string error;
    FILESYSTEM = dos::FileSystem::Open("C=" + drive.root(), drive.root(), error);
    win::SetMessageBoxAnswerer([this](const win::MessageBoxRequest& request) {
      boxes.push_back(request);
      return win::IDOK;
    });
  }
  ~ShellFixture() {
    win::SetMessageBoxAnswerer({});
    FILESYSTEM.reset();
    unsetenv("KRAX_WINDIR");
    HINST = nullptr;
  }

  test::TempTree drive;
  test::TempTree windows;
  win::Module module;
  std::vector<win::MessageBoxRequest> boxes;
};

}  // namespace kraxwin
