#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QListView>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kraxwin/panel/panel_clock.h"
#include "kraxwin/panel/panel_dialog.h"
#include "kraxwin/resources/module.h"
#include "kraxwin/resources/resource_ids.h"
#include "platform/dos/file_system.h"
#include "platform/win/dialog.h"
#include "platform/win/message_box.h"
#include "platform/win/profile.h"
#include "tests/support/scoped_faults.h"
#include "tests/support/temp_tree.h"

namespace kraxwin {

// Noon, local time, of a day: the calendar's time of that day in every time zone.
std::chrono::system_clock::time_point LocalNoon(int year, int month, int day);

// A control panel on real widgets (offscreen), over drives C: and D: mapped to a temporary
// tree, their host calls made through `seam`, with its Windows directory in the tree too.
// Message boxes are answered by `answer` (OK by default) and recorded in `boxes`. Today is
// 5 March 2000 unless the test says otherwise.
class PanelFixture : public ::testing::Test {
 protected:
  PanelFixture();
  ~PanelFixture() override;
  PanelFixture(const PanelFixture&) = delete;
  PanelFixture& operator=(const PanelFixture&) = delete;

  // Maps the drives, starting in C:\WORK, and opens the panel.
  void Open(std::string_view start = "C/WORK");
  void Close();
  win::Profile Profile() const { return win::Profile(tree.Path("WINDOWS")); }
  void WriteProfile(std::string_view content) { tree.WriteFile("WINDOWS/WIN.INI", content); }

  QListView* List(int id) const;
  std::vector<std::string> Lines(int id) const;
  int Row(int id, std::string_view text) const;  // -1 when absent
  void Click(int id);
  // The middle of a line of a list, scrolled into view.
  QPoint LineCenter(int id, std::string_view text);
  void ClickLine(int id, std::string_view text);
  void DoubleClickLine(int id, std::string_view text);
  void Type(int id, const QString& text);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  std::string Text(int id) const { return panel->GetItemText(id, 4096); }
  bool Checked(int id) const { return panel->IsButtonChecked(id); }
  bool Enabled(int id) const { return panel->IsItemEnabled(id); }
  std::vector<std::string> BoxTexts() const;

  test::TempTree tree;
  const win::Module module = KraxwinModule();
  const std::shared_ptr<test::FaultSeam> seam = std::make_shared<test::FaultSeam>();
  std::unique_ptr<dos::FileSystem> fs;
  std::unique_ptr<BLD_MAINWINCONTROLSCLPROC> procedure;
  win::Dialog* panel = nullptr;
  std::vector<win::MessageBoxRequest> boxes;
  std::function<int(const win::MessageBoxRequest&)> answer;
  ShellCommands shell;  // none by default: About and Help open nothing
  PanelClock clock = {.today = [] { return LocalNoon(2000, 3, 5); }};
};

}  // namespace kraxwin
