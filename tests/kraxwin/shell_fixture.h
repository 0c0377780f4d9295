#pragma once

#include <QApplication>
#include <string>
#include <vector>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/shell_state.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "tests/support/temp_tree.h"

namespace kraxwin {

// The program's resources as HINST, or a copy the test changed, and a temporary drive C: holding
// the Windows directory; every message box asked for is recorded and answered with IDOK
// instead of shown.
class ShellFixture {
 public:
  ShellFixture() : module(KraxwinModule()) {
    std::string error;
    FILESYSTEM = dos::FileSystem::Open("C=" + drive.root(), drive.root(), error);
    qputenv("KRAX_WINDIR", QByteArray::fromStdString(drive.Path("WIN")));
    win::SetDialogFontFamily("DejaVu Sans");
    HINST = &module;
    win::SetMessageBoxAnswerer([this](const win::MessageBoxRequest& request) {
      boxes.push_back(request);
      return win::IDOK;
    });
  }
  ~ShellFixture() {
    win::SetMessageBoxAnswerer({});
    HINST = nullptr;
    FILESYSTEM.reset();
  }

  test::TempTree drive;  // drive C: and the Windows directory
  win::Module module;
  std::vector<win::MessageBoxRequest> boxes;
};

}  // namespace kraxwin
