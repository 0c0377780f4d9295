#pragma once

#include <QApplication>
#include <string>
#include <vector>

#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "win/resources/module.h"
#include "win/shell/shell_state.h"

namespace kraxwin {

// The program's resources as HINST, or a copy the test changed, and the drives of the
// environment as FILESYSTEM, which the panel lists; every message box asked for is recorded
// and answered with IDOK instead of shown.
class ShellFixture {
 public:
  ShellFixture() : module(KraxwinModule()) {
    win::SetDialogFontFamily("DejaVu Sans");
    HINST = &module;
    std::string error;
    FILESYSTEM = dos::FileSystem::OpenFromEnvironment(error);
    win::SetMessageBoxAnswerer([this](const win::MessageBoxRequest& request) {
      boxes.push_back(request);
      return win::IDOK;
    });
  }
  ~ShellFixture() {
    win::SetMessageBoxAnswerer({});
    FILESYSTEM.reset();
    HINST = nullptr;
  }

  win::Module module;
  std::vector<win::MessageBoxRequest> boxes;
};

}  // namespace kraxwin
