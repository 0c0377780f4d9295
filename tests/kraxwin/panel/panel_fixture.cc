/*
 * Builds the fixture's temporary drive tree, records every message box and opens or closes the
 * panel over those drives. The helpers find list lines by text and send mouse clicks, typing and
 * keys through QTest. Keys go to the widget that has focus, so Open waits until the panel is
 * active.
 */
#include "tests/kraxwin/panel/panel_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <ctime>

#include "kraxwin/resources/dialogs.h"
#include "tests/support/tree_drives.h"

namespace kraxwin {

// Passing tm_isdst=-1 lets mktime decide daylight saving for the day. Using noon keeps a one-hour
// shift away from midnight, so the calendar date cannot change.
std::chrono::system_clock::time_point LocalNoon(int year, int month, int day) {
  std::tm noon{};
  noon.tm_year = year - 1900;
  noon.tm_mon = month - 1;
  noon.tm_mday = day;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&noon));
}

// C: holds WORK with SUB, A.TXT and B.TXT, plus ROOT.TXT at its root. D: holds OLD. WINDOWS is
// where WIN.INI goes.
PanelFixture::PanelFixture() {
  tree.MakeDirectory("C/WORK/SUB");
  tree.WriteFile("C/WORK/A.TXT", "aaaa");
  tree.WriteFile("C/WORK/B.TXT", "bb");
  tree.WriteFile("C/ROOT.TXT", "r");
  tree.MakeDirectory("D/OLD");
  tree.MakeDirectory("WINDOWS");
  answer = [](const win::MessageBoxRequest&) { return win::IDOK; };
  // Each request is recorded before it is answered by the current `answer`, so a test can replace
  // `answer` after construction.
  win::SetMessageBoxAnswerer([this](const win::MessageBoxRequest& request) {
    boxes.push_back(request);
    return answer(request);
  });
}

PanelFixture::~PanelFixture() {
  // Close runs while the recorder is still installed, so any box shown during teardown is still
  // recorded.
  Close();
  win::SetMessageBoxAnswerer({});
}

void PanelFixture::Open(std::string_view start) {
  // Maps C: and D: to the tree's C and D directories, starting at `start` inside the tree, with
  // host calls made through `seam`.
  fs = test::OpenDrives("C=" + tree.Path("C") + ";D=" + tree.Path("D"), tree.Path(start), seam);
  ASSERT_TRUE(fs);
  procedure =
      std::make_unique<BLD_MAINWINCONTROLSCLPROC>(module, *fs, Profile(), "C:\\", shell, clock);
  panel = win::CreateDialogIndirect(KraxMainTemplate(), nullptr, *procedure);
  ASSERT_NE(panel, nullptr);
  panel->show();
  panel->activateWindow();
  // Key and Tab steps need the panel active, because Key sends to the focused widget.
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel));
}

void PanelFixture::Close() {
  // The dialog is deleted before the procedure it was created over.
  delete panel;
  panel = nullptr;
  procedure.reset();
}

QListView* PanelFixture::List(int id) const {
  return qobject_cast<QListView*>(panel->Item(id));
}

std::vector<std::string> PanelFixture::Lines(int id) const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(panel->ListCount(id)));
  for (int index = 0; index < panel->ListCount(id); ++index) {
    lines.push_back(panel->ListText(id, index));
  }
  return lines;
}

int PanelFixture::Row(int id, std::string_view text) const {
  const std::vector<std::string> lines = Lines(id);
  for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
    if (lines[index] == text) return index;
  }
  return -1;
}

void PanelFixture::Click(int id) {
  QTest::mouseClick(panel->Item(id), Qt::LeftButton);
}

QPoint PanelFixture::LineCenter(int id, std::string_view text) {
  QListView* list = List(id);
  const int row = Row(id, text);
  // A missing line fails the test here and still goes on with row -1.
  EXPECT_GE(row, 0) << text;
  const QModelIndex index = list->model()->index(row, 0);
  // Scrolling first keeps the point inside the viewport, so the click lands on the line.
  list->scrollTo(index);
  return list->visualRect(index).center();
}

void PanelFixture::ClickLine(int id, std::string_view text) {
  QTest::mouseClick(List(id)->viewport(), Qt::LeftButton, {}, LineCenter(id, text));
}

void PanelFixture::DoubleClickLine(int id, std::string_view text) {
  const QPoint at = LineCenter(id, text);
  // The single click selects the line first, as the first press of a real double click would.
  QTest::mouseClick(List(id)->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(List(id)->viewport(), Qt::LeftButton, {}, at);
}

void PanelFixture::Type(int id, const QString& text) {
  panel->FocusItem(id);
  QTest::keyClicks(panel->Item(id), text);
}

void PanelFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget();
  // Falls back to the panel when no widget has focus.
  QTest::keyClick(target ? target : panel, key, modifiers);
}

std::vector<std::string> PanelFixture::BoxTexts() const {
  std::vector<std::string> texts;
  for (const win::MessageBoxRequest& box : boxes)
    texts.push_back(box.text);
  return texts;
}

}  // namespace kraxwin
