// Listing and deletion runs from the panel, end to end on a temporary drive.
#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <csignal>
#include <string>

#include "kraxwin/shell/stop_signals.h"
#include "tests/kraxwin/panel/panel_fixture.h"
#include "tests/support/scoped_faults.h"

namespace kraxwin {
namespace {

using ::testing::ElementsAre;

// Adds helpers to PanelFixture for starting runs. The stop helpers depend on a zero-delay timer,
// which fires only once the run lets the event loop process events.
class PanelRuns : public PanelFixture {
 protected:
  // Sets the selection as typing would.
  void Select(const std::string& selection) { panel->SetItemText(id::kSelection, selection); }
  // Clicks "Stop !" as soon as the run lets the window handle events.
  void StopSoon() {
    // Must be called before the click that starts the run, because Click only returns when the run
    // has ended. The queued timer then fires from inside the run.
    QTimer::singleShot(0, panel, [this] { Click(id::kQuit); });
  }
  // Each file holds one byte, "x". For example (10, 200) makes 2000 files under D0 to D9, enough
  // that the run is still going when a queued stop arrives.
  void MakeLargeTree(int directories, int files) {
    for (int d = 0; d < directories; ++d) {
      for (int f = 0; f < files; ++f) {
        tree.WriteFile("C/WORK/SUB/D" + std::to_string(d) + "/F" + std::to_string(f), "x");
      }
    }
  }
};

TEST_F(PanelRuns, ListOnlyShowsLinesAndTotalsAndRefillsTheLists) {
  Open();
  Click(id::kRecursively);
  Select("C:\\WORK\\*.TXT,");
  Click(id::kListOnly);
  // Each line is the path, then the size, then a trailing space. The two sizes, 4 and 2, add up to
  // the 6 bytes in the totals.
  EXPECT_THAT(Lines(id::kResultList), ElementsAre("C:\\WORK\\A.TXT - 4 ", "C:\\WORK\\B.TXT - 2 "));
  EXPECT_EQ(Text(id::kTotals), "2 Files, 0 Directories, 6 Bytes");
  EXPECT_EQ(Text(id::kQuit), "Quit");
  // Once the run ends, the selection is empty and both run buttons are disabled.
  EXPECT_EQ(Text(id::kSelection), "");
  EXPECT_FALSE(Enabled(id::kDelete) || Enabled(id::kListOnly));
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(tree.Exists("C/WORK/A.TXT"));

  // "L&ast" brings the run's selection back, and with it the run buttons.
  Click(id::kLast);
  EXPECT_EQ(Text(id::kSelection), "C:\\WORK\\*.TXT,");
  // The procedure's own selection is restored too, not only the text of the field.
  EXPECT_EQ(procedure->selection(), "C:\\WORK\\*.TXT,");
  EXPECT_TRUE(Enabled(id::kDelete) && Enabled(id::kListOnly));
}

TEST_F(PanelRuns, DeleteAsksFirstAndRefillsTheFileList) {
  Open();
  Select("C:\\WORK\\A.TXT,");
  // Cancel at the "Sure ?!?" box must delete nothing and keep the selection.
  answer = [](const win::MessageBoxRequest&) { return win::IDCANCEL; };
  // Alt+D starts the deletion the same way a click on Delete does.
  Key(Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Sure ?!?");
  EXPECT_EQ(boxes[0].style, win::MB_OKCANCEL | win::MB_ICONHAND);
  EXPECT_TRUE(tree.Exists("C/WORK/A.TXT"));
  EXPECT_EQ(Text(id::kSelection), "C:\\WORK\\A.TXT,");

  // With OK, only the selected A.TXT goes, and the file list is filled again without it.
  answer = [](const win::MessageBoxRequest&) { return win::IDOK; };
  Key(Qt::Key_D, Qt::AltModifier);
  EXPECT_FALSE(tree.Exists("C/WORK/A.TXT"));
  EXPECT_TRUE(tree.Exists("C/WORK/B.TXT"));
  EXPECT_THAT(Lines(id::kResultList), ElementsAre("C:\\WORK\\A.TXT - 4 - Deleted "));
  EXPECT_THAT(Lines(id::kFileList), ElementsAre("B.TXT"));
}

TEST_F(PanelRuns, RunWithoutSelectionOrWithABadDateChangesNothing) {
  // 45 is neither a valid day nor a valid month, so the date check fails before any listing is
  // done.
  WriteProfile("[Krax]\nDeleteAccordingDate=yes\nOlder=yes\nDate=13/45/95\n");
  Open();
  Select("C:\\WORK\\*.*,");
  Click(id::kListOnly);
  EXPECT_THAT(BoxTexts(), ElementsAre("Incorrect date specification "));
  EXPECT_EQ(panel->ListCount(id::kResultList), 0);
  EXPECT_EQ(Text(id::kSelection), "C:\\WORK\\*.*,");
}

TEST_F(PanelRuns, AMistypedSelectionIsReportedAndNothingElseIsTouched) {
  Open();
  // The entries are a directory that does not exist, a drive letter that is not open, a blank
  // entry between commas, and one real file.
  Select("C:\\NOPE\\*.*;Q:\\*.*,  ,C:\\WORK\\B.TXT,");
  Click(id::kDelete);
  EXPECT_TRUE(tree.Exists("C/WORK/A.TXT"));
  EXPECT_TRUE(tree.Exists("C/ROOT.TXT"));
  EXPECT_TRUE(panel->isVisible());
  // The first box is the confirmation, and at least one report of the mistyped entries must follow
  // it.
  EXPECT_GE(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Sure ?!?");
}

TEST_F(PanelRuns, StopEndsTheRunWithTotalsThenTheCancelledMessage) {
  // 2000 files keep the run going long enough for the stop to land, which is why fewer than 2000
  // result lines are expected.
  MakeLargeTree(10, 200);
  Open();
  Select("C:\\WORK\\SUB\\*.*,");
  Click(id::kRecursively);
  StopSoon();
  Click(id::kListOnly);
  EXPECT_TRUE(procedure->state().cancelled);
  EXPECT_LT(panel->ListCount(id::kResultList), 2000);
  EXPECT_THAT(BoxTexts(), ElementsAre("KRAX Operation Cancelled ! "));
  // The totals line is still filled in for the partial run, before the cancelled message appears.
  EXPECT_NE(Text(id::kTotals).find(" Files, "), std::string::npos);
  EXPECT_EQ(Text(id::kQuit), "Quit");
}

TEST_F(PanelRuns, AScreenReaderPressOnStopStopsTheRun) {
  MakeLargeTree(10, 200);
  Open();
  Select("C:\\WORK\\SUB\\*.*,");
  Click(id::kRecursively);
  // Calls the button's click() directly, as a screen reader would, instead of going through the
  // fixture's Click.
  QTimer::singleShot(0, panel,
                     [this] { qobject_cast<QAbstractButton*>(panel->Item(id::kQuit))->click(); });
  Click(id::kListOnly);
  EXPECT_TRUE(procedure->state().cancelled);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_THAT(BoxTexts(), ElementsAre("KRAX Operation Cancelled ! "));
}

TEST_F(PanelRuns, ClicksElsewhereDuringARunAreDropped) {
  MakeLargeTree(4, 200);
  Open();
  Select("C:\\WORK\\SUB\\*.*,");
  Click(id::kRecursively);
  // Both clicks are queued so that they arrive during the run. Neither may take effect: the
  // checkbox stays unchecked and no options file is written.
  QTimer::singleShot(0, panel, [this] {
    Click(id::kConfirmFiles);
    Click(id::kSaveOptions);
  });
  Click(id::kListOnly);
  EXPECT_FALSE(procedure->state().cancelled);
  // 4 directories of 200 files each give 800 file lines.
  EXPECT_EQ(panel->ListCount(id::kResultList), 804);  // 800 files and 4 directories
  EXPECT_FALSE(Checked(id::kConfirmFiles));
  EXPECT_FALSE(tree.Exists("WINDOWS/WIN.INI"));
}

TEST_F(PanelRuns, ClosingTheWindowDuringARunStopsItThenCloses) {
  MakeLargeTree(10, 200);
  Open();
  Select("C:\\WORK\\SUB\\*.*,");
  Click(id::kRecursively);
  // The QPointer becomes null once the dialog is deleted, which lets the test check that the close
  // really destroyed it.
  QPointer<win::Dialog> watched = panel;
  QTimer::singleShot(0, panel, [this] { panel->close(); });
  Click(id::kDelete);
  EXPECT_TRUE(procedure->state().cancelled);
  // The confirmation is the only box, so a close does not bring the cancelled message that a stop
  // does.
  EXPECT_THAT(BoxTexts(), ElementsAre("Sure ?!?"));
  // Some files are left: the run stopped.
  EXPECT_TRUE(tree.Exists("C/WORK/SUB/D9/F199"));
  // Deferred deletions run only when posted events are processed, so they are flushed here before
  // the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watched.isNull());
  // Clears panel so that it no longer points at the destroyed dialog.
  panel = nullptr;
}

TEST_F(PanelRuns, AHundredThousandLinesKeepTheirOrderAndTheNewestInView) {
  // 100 directories of 1000 one-byte files give 100000 file lines plus 100 directory lines.
  MakeLargeTree(100, 1000);
  Open();
  Click(id::kRecursively);
  Select("C:\\WORK\\SUB\\*.*,");
  Click(id::kListOnly);
  // Each directory, emptied and removed from the list, comes after its files.
  ASSERT_EQ(panel->ListCount(id::kResultList), 100100);
  EXPECT_EQ(Text(id::kTotals), "100000 Files, 100 Directories, 304800 Bytes");
  const std::string last = panel->ListText(id::kResultList, 100099);
  // The last line belongs to a directory, which ends in " - Dir.".
  EXPECT_EQ(last.substr(last.size() - 7), " - Dir.");
  // A top index of at least 100090 means the list has been scrolled down to its newest lines.
  EXPECT_GE(panel->ListTopIndex(id::kResultList), 100090);
}

// SIGTERM, SIGINT and SIGHUP during a run of zero fills are a click on "Stop !": the file under
// way is finished (never left filled under its name), the run stops and the window closes.
TEST_F(PanelRuns, AStopSignalDuringZeroFillsStopsTheRunThenCloses) {
  // Each signal gets a fresh tree of files and a fresh panel, and its handler is reset at the end
  // of the iteration.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    // Forty files of 1 MiB each make the zero fill slow enough to be interrupted part way.
    const std::string content(1 << 20, 'x');
    for (int file = 0; file < 40; ++file)
      tree.WriteFile("C/WORK/Z/F" + std::to_string(file), content);
    Open();
    CloseOnStopSignals(panel);
    Select("C:\\WORK\\Z\\*.*,");
    Click(id::kZeroFill);
    bool raised = false;
    // The signal is raised on the first Write host call only, and raised records whether
    // std::raise succeeded.
    test::ScopedFaults faults(*seam, [&](dos::HostCall call, std::string_view) {
      if (call == dos::HostCall::Write && !raised) raised = std::raise(signal) == 0;
      return 0;
    });
    QPointer<win::Dialog> watched = panel;
    Click(id::kDelete);
    EXPECT_TRUE(raised);
    EXPECT_TRUE(procedure->state().cancelled);
    // The panel reports the signal that stopped the run.
    EXPECT_EQ(StopSignal(), signal);
    int left = 0;
    for (int file = 0; file < 40; ++file) {
      const std::string name = "C/WORK/Z/F" + std::to_string(file);
      if (!tree.Exists(name)) continue;
      ++left;
      // Each file still present must keep its full original content: the file under way was
      // finished and removed, not left filled.
      EXPECT_TRUE(tree.ReadFile(name) == content) << name;
    }
    EXPECT_GT(left, 0);  // the run stopped
    // Fewer than 40 remain, so the file under way at the signal was removed.
    EXPECT_LT(left, 40);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
    panel = nullptr;
    Close();
    // Restores the default action so that the next signal, or a later test, does not get the
    // handler installed during this run.
    std::signal(signal, SIG_DFL);
  }
}

}  // namespace
}  // namespace kraxwin
