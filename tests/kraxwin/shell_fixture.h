#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "kraxwin/resources/module.h"
#include "kraxwin/shell/application.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "tests/support/temp_tree.h"

namespace kraxwin {

// The application over the program's resources, or a copy the test changed, and a temporary
// drive C: holding the Windows directory; every message box asked for is recorded and
// answered with IDOK instead of shown.
class ShellFixture {
 public:
  ShellFixture() : module(KraxwinModule()), application(module, "", OpenDrive(drive.root())) {
    qputenv("KRAX_WINDIR", QByteArray::fromStdString(drive.Path("WIN")));
    win::SetDialogFontFamily("DejaVu Sans");
    win::SetMessageBoxAnswerer([this](const win::MessageBoxRequest& request) {
      boxes.push_back(request);
      return win::IDOK;
    });
  }
  ~ShellFixture() { win::SetMessageBoxAnswerer({}); }
  ShellFixture(const ShellFixture&) = delete;
  ShellFixture& operator=(const ShellFixture&) = delete;

  test::TempTree drive;  // drive C: and the Windows directory
  win::Module module;
  std::vector<win::MessageBoxRequest> boxes;
  Application application;

 private:
  static std::unique_ptr<dos::FileSystem> OpenDrive(const std::string& root) {
    std::string error;
    return dos::FileSystem::Open("C=" + root, root, error);
  }
};

}  // namespace kraxwin
