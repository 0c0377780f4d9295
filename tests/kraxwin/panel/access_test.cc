// The panel for keyboard and screen-reader users: the focus going round, Enter in the
// directory list, every way of checking a box, names, the result list's heading, a late click
// on "Stop !", and the end of a run.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <chrono>
#include <climits>
#include <functional>
#include <string>

#include "platform/win/announcement.h"
#include "tests/kraxwin/panel/panel_fixture.h"

namespace kraxwin {
namespace {

using ::testing::ElementsAre;

// Every tab stop of the panel, in order, with the selection entered and both date and
// recursion boxes checked (so that nothing is disabled but what a run would need).
const int kTabOrder[] = {
    id::kSelection,
    id::kResultList,
    id::kDirectoryList,
    id::kAddDirectoryBelow,
    id::kFileList,
    id::kAddFilesBelow,
    id::kListOnly,
    id::kDelete,
    id::kQuit,
    id::kConfirmFiles,
    id::kHiddenSystem,
    id::kReadOnly,
    id::kZeroFill,
    id::kAccordingDate,
    id::kOlder,
    id::kNewer,
    id::kDate,
    id::kRecursively,
    id::kAcrossPartitions,
    id::kDriveList,
    id::kConfirmDirectories,
    id::kKeepDirectories,
    id::kFirstLevel,
    id::kSaveOptions,
    id::kAbout,
    id::kHelp,
    id::kLast,
};

// Adds to PanelFixture the panel's focus widget, a way to enable every stop of the tab order, and
// the toggle that assistive software performs.
class PanelAccess : public PanelFixture {
 protected:
  QWidget* Focused() const { return QApplication::focusWidget(); }
  // Checks the date, recursion and across-partitions boxes and types a selection, so that every
  // stop in kTabOrder is enabled.
  void EnableEverything() {
    Click(id::kAccordingDate);
    Click(id::kRecursively);
    Click(id::kAcrossPartitions);
    panel->SetItemText(id::kSelection, "C:\\WORK\\*.TXT,");
  }
  // The toggle a screen reader performs on a box.
  void ToggleAsAScreenReader(int id) {
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(panel->Item(id));
    // A failed assertion here returns only from this helper, not from the calling test.
    ASSERT_TRUE(box && box->actionInterface());
    // Goes through the accessibility interface instead of the widget, as assistive software would.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  }
};

TEST_F(PanelAccess, TabAndShiftTabGoRoundThePanelBothWays) {
  Open();
  EnableEverything();
  panel->FocusItem(id::kSelection);
  // Starting on index 0, step k must land on kTabOrder[k % n], so the last step wraps back to the
  // selection field.
  for (int step = 1; step <= static_cast<int>(std::size(kTabOrder)); ++step) {
    Key(Qt::Key_Tab);
    const int expected = kTabOrder[step % std::size(kTabOrder)];
    ASSERT_EQ(Focused(), panel->Item(expected)) << "Tab to " << expected;
  }
  // Shift+Tab from the selection field goes first to the last stop, then back through the list
  // down to index 0.
  for (int step = static_cast<int>(std::size(kTabOrder)) - 1; step >= 0; --step) {
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(Focused(), panel->Item(kTabOrder[step])) << "Shift+Tab to " << kTabOrder[step];
  }
  // Disabled controls are passed over, round the ends too.
  Click(id::kAccordingDate);
  // With the date box unchecked, two Tabs from kZeroFill go to kAccordingDate and then skip the
  // three date controls to reach kRecursively.
  panel->FocusItem(id::kZeroFill);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), panel->Item(id::kRecursively));
}

TEST_F(PanelAccess, EnterInTheDirectoryListOpensTheSelectedEntryAndNowhereElse) {
  Open();
  // Selecting the line also gives the directory list the focus, which Enter needs.
  ClickLine(id::kDirectoryList, "[SUB]");
  ASSERT_EQ(Focused(), panel->Item(id::kDirectoryList));
  Key(Qt::Key_Return);
  EXPECT_EQ(procedure->current_path(), "C:\\WORK\\SUB");
  EXPECT_EQ(Text(id::kPath), "C:\\WORK\\SUB");
  // Nothing selected after the refill: Enter does nothing.
  Key(Qt::Key_Enter);
  EXPECT_EQ(procedure->current_path(), "C:\\WORK\\SUB");
  ClickLine(id::kDirectoryList, "[..]");
  Key(Qt::Key_Enter);
  EXPECT_EQ(procedure->current_path(), "C:\\WORK");

  // Return outside the directory list, first in the file list and then in the selection field
  // while "[SUB]" is selected, changes no directory, brings no box and leaves the selection empty.
  ClickLine(id::kFileList, "A.TXT");
  Key(Qt::Key_Return);
  panel->FocusItem(id::kAddDirectoryBelow);
  ClickLine(id::kDirectoryList, "[SUB]");
  panel->FocusItem(id::kSelection);
  Key(Qt::Key_Return);
  EXPECT_EQ(procedure->current_path(), "C:\\WORK");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Text(id::kSelection), "");
}

TEST_F(PanelAccess, EveryWayOfCheckingABoxRunsItsRules) {
  // Each way is applied twice in a row: once to check the box and once to uncheck it.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"mouse", [this] { Click(id::kRecursively); }},
      {"space",
       [this] {
         panel->FocusItem(id::kRecursively);
         Key(Qt::Key_Space);
       }},
      {"mnemonic", [this] { Key(Qt::Key_U, Qt::AltModifier); }},
      {"screen reader", [this] { ToggleAsAScreenReader(id::kRecursively); }},
  };
  for (const auto& [way, check] : ways) {
    // A fresh panel for each way, so no state carries over from the previous way.
    Open();
    check();
    EXPECT_TRUE(Checked(id::kRecursively)) << way;
    // Checking recursion enables the four controls that depend on it, whichever way was used.
    EXPECT_TRUE(Enabled(id::kAcrossPartitions) && Enabled(id::kConfirmDirectories) &&
                Enabled(id::kKeepDirectories) && Enabled(id::kFirstLevel))
        << way;
    check();
    EXPECT_FALSE(Enabled(id::kAcrossPartitions) || Enabled(id::kFirstLevel)) << way;
    Close();
  }
  // The attribute boxes too: a screen reader's toggle widens the file list.
  tree.WriteFile("C/WORK/.hidden", "h");
  Open();
  const std::size_t plain = Lines(id::kFileList).size();
  ToggleAsAScreenReader(id::kHiddenSystem);
  EXPECT_EQ(Lines(id::kFileList).size(), plain + 1);
}

TEST_F(PanelAccess, AScreenReaderCannotChangeABoxDuringARun) {
  // Puts 800 files below SUB for the recursive deletion to work through.
  for (int d = 0; d < 4; ++d) {
    for (int f = 0; f < 200; ++f) {
      tree.WriteFile("C/WORK/SUB/D" + std::to_string(d) + "/F" + std::to_string(f), "x");
    }
  }
  Open();
  Click(id::kRecursively);
  panel->SetItemText(id::kSelection, "C:\\WORK\\SUB\\*.*,");
  // The zero-delay timer fires the first time events are processed inside Click, that is, during
  // the run.
  QTimer::singleShot(0, panel, [this] { ToggleAsAScreenReader(id::kConfirmFiles); });
  Click(id::kDelete);
  // The toggle has no effect: the box stays unchecked, only the opening question is asked, and
  // every file down to the last is deleted.
  EXPECT_FALSE(Checked(id::kConfirmFiles));
  EXPECT_THAT(BoxTexts(), ElementsAre("Sure ?!?"));
  EXPECT_FALSE(tree.Exists("C/WORK/SUB/D3/F199"));
}

TEST_F(PanelAccess, TheDateFieldAndTheDriveListAreNamedAfterTheirBoxes) {
  Open();
  // The date field and the drive list carry the labels of their boxes, and the result list carries
  // the label of its heading.
  EXPECT_EQ(panel->Item(id::kDate)->accessibleName(), "Delete According to Date");
  EXPECT_EQ(panel->Item(id::kDriveList)->accessibleName(), "Across Partitions");
  EXPECT_EQ(panel->Item(id::kResultList)->accessibleName(), "Files/Directories deleted");
}

TEST_F(PanelAccess, AResultLineTooLongForTheListShowsWholeInATooltip) {
  Open();
  // Over 300 characters, far wider than the list shows.
  const std::string long_line = "C:\\" + std::string(300, 'X') + " - 1 - Deleted ";
  panel->ListAddMany(id::kResultList, {"C:\\A.TXT - 1 - Deleted ", long_line});
  QListView* list = List(id::kResultList);
  // Sends the tooltip event that a hovering mouse would, at the centre of the given row.
  auto hover = [list](int row) {
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
  };
  hover(1);
  EXPECT_EQ(QToolTip::text().toStdString(), long_line);
  hover(0);  // a line that shows whole: the tooltip goes
  // Polled, since the tooltip may take a moment to hide.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
}

class PanelRunEnds : public PanelAccess {
 protected:
  // Types a run's entries into the selection field.
  void Select(const std::string& selection) { panel->SetItemText(id::kSelection, selection); }
  std::string Heading() const { return Text(id::kResultHeading); }
};

TEST_F(PanelRunEnds, TheHeadingSaysWhatTheRunDid) {
  Open();
  EXPECT_EQ(Heading(), "Files/Directories deleted");
  Select("C:\\WORK\\A.TXT,");
  Click(id::kListOnly);
  // After a listing, the heading and the result list's accessible name both say "listed"; a
  // deletion turns them back.
  EXPECT_EQ(Heading(), "Files/Directories listed");
  EXPECT_EQ(panel->Item(id::kResultList)->accessibleName(), "Files/Directories listed");
  Select("C:\\WORK\\A.TXT,");
  Click(id::kDelete);
  EXPECT_EQ(Heading(), "Files/Directories deleted");
  EXPECT_FALSE(tree.Exists("C/WORK/A.TXT"));
}

TEST_F(PanelRunEnds, AClickOnQuitJustAfterARunIsTakenForStop) {
  // A clock the test moves by hand.
  std::chrono::steady_clock::time_point now{};
  // The fixture's clock is replaced, so time moves only when the test adds to now.
  clock.now = [&now] { return now; };
  Open();
  Select("C:\\WORK\\*.TXT,");
  Click(id::kListOnly);
  // At 499 ms after the run, the click on Quit still counts as a click on Stop, so the panel
  // stays.
  now += std::chrono::milliseconds(499);
  Click(id::kQuit);
  // Deletes whatever deleteLater has queued, so a closed panel would be gone by now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(panel->isVisible());
  // At 500 ms the click is a real Quit, and the panel is deleted.
  now += std::chrono::milliseconds(1);
  QPointer<win::Dialog> watched = panel;
  Click(id::kQuit);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  // Cleared so the fixture does not touch the deleted panel.
  panel = nullptr;
}

TEST_F(PanelRunEnds, CancelAtAQuestionEndsWithTheTotals) {
  Open();
  Click(id::kConfirmFiles);
  Select("C:\\WORK\\*.TXT,");
  // Answers OK to the opening question and Cancel to everything else, so the first file's question
  // ends the run.
  answer = [](const win::MessageBoxRequest& box) {
    return box.text == "Sure ?!?" ? win::IDOK : win::IDCANCEL;
  };
  Click(id::kDelete);
  EXPECT_THAT(BoxTexts(), ElementsAre("Sure ?!?", "C:\\WORK\\A.TXT - Delete ?"));
  // The totals are still shown after the cancel, all zero since nothing was deleted.
  EXPECT_EQ(Text(id::kTotals), "0 Files, 0 Directories, 0 Bytes");
  EXPECT_TRUE(tree.Exists("C/WORK/A.TXT"));
}

TEST_F(PanelRunEnds, EachEndIsAnnouncedWithItsTotals) {
  Open();
  Select("C:\\WORK\\*.TXT,");
  Click(id::kListOnly);
  // The fixture's two .TXT files hold 6 bytes between them; B.TXT alone holds 2.
  EXPECT_EQ(win::LastAnnouncement(*panel), "Listing ended: 2 Files, 0 Directories, 6 Bytes");
  // The announcement is a child widget named "announcement", whose accessible name carries the
  // text and whose role is Notification.
  QWidget* announcement = panel->findChild<QWidget*>("announcement");
  ASSERT_TRUE(announcement);
  QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(announcement);
  ASSERT_TRUE(spoken);
  EXPECT_EQ(spoken->role(), QAccessible::Notification);
  EXPECT_EQ(spoken->text(QAccessible::Name), "Listing ended: 2 Files, 0 Directories, 6 Bytes");

  Select("C:\\WORK\\B.TXT,");
  Click(id::kDelete);
  EXPECT_EQ(win::LastAnnouncement(*panel), "Deletion ended: 1 Files, 0 Directories, 2 Bytes");
}

TEST_F(PanelRunEnds, ATooLongEntryNamesTheRealLimit) {
  Open();
  // "C:\" followed by PATH_MAX X's; the message gives PATH_MAX - 1 as the limit, and the run then
  // finds no files.
  Select("C:\\" + std::string(PATH_MAX, 'X') + ",");
  Click(id::kListOnly);
  EXPECT_THAT(BoxTexts(),
              ElementsAre("Path too long (" + std::to_string(PATH_MAX - 1) + " char MAX) ",
                          "No files found ! "));
}

}  // namespace
}  // namespace kraxwin
