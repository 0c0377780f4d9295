#pragma once

#include <QApplication>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "platform/win/dialog.h"

namespace win {

// A dialog procedure that records every command it gets, and may act on each.
struct RecordingProcedure : DialogProcedure {
  std::vector<std::pair<int, Notification>> commands;
  std::function<void(Dialog&, int, Notification)> on_command;

  void Command(Dialog& dialog, int id, Notification code) override {
    commands.emplace_back(id, code);
    if (on_command) on_command(dialog, id, code);
  }
  int Count(int id, Notification code) const {
    int count = 0;
    for (const auto& command : commands)
      count += command == std::make_pair(id, code);
    return count;
  }
};

// Shows a dialog as the active window, so that keys reach its focused control.
inline bool ShowActive(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

}  // namespace win
