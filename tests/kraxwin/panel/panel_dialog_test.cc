/*
 * Drives the control panel dialog on real widgets through PanelFixture. Each test writes a WIN.INI
 * profile, opens the panel in C:\WORK, then clicks, types and presses keys. It then reads back
 * control text, check and enable states, list lines, the procedure's state and the recorded
 * message boxes. The tests cover the enable rules, the radio pair, adding entries to the
 * selection, navigation, the keyboard, date checking, the profile round trip, broken or unwritable
 * profiles and the shell commands.
 */
#include "kraxwin/panel/panel_dialog.h"

#include <QApplication>
#include <QTimer>

#include "tests/kraxwin/panel/panel_fixture.h"

namespace kraxwin {
namespace {

using ::testing::ElementsAre;

// Sets iDate=1 with "/" as the separator, so dates read day first. The fixture's default today, 5
// March 2000, shows as "05/03/0".
constexpr const char* kDayFirst = "[intl]\niDate=1\nsDate=/\n";

TEST_F(PanelFixture, SetUpWithoutOptionsFillsTheListsAndDisablesWhatDependsOnBoxes) {
  WriteProfile(kDayFirst);
  Open();
  EXPECT_EQ(Text(id::kPath), "C:\\WORK");
  EXPECT_EQ(procedure->current_path(), "C:\\WORK");
  // The directory list holds subdirectories in brackets, the parent as "[..]" and drives as
  // "[-d-]".
  EXPECT_GE(Row(id::kDirectoryList, "[SUB]"), 0);
  EXPECT_GE(Row(id::kDirectoryList, "[..]"), 0);
  EXPECT_GE(Row(id::kDirectoryList, "[-d-]"), 0);
  EXPECT_THAT(Lines(id::kFileList), ElementsAre("A.TXT", "B.TXT"));
  EXPECT_THAT(Lines(id::kDriveList), ElementsAre("[All]", "[-c-]", "[-d-]"));
  EXPECT_TRUE(panel->ListSelectedItems(id::kDriveList).empty());
  // Boxes under an unchecked parent start disabled. So do the Delete and ListOnly buttons, because
  // the selection is empty. The two add buttons stay enabled.
  for (int control :
       {id::kOlder, id::kNewer, id::kDate, id::kAcrossPartitions, id::kConfirmDirectories,
        id::kKeepDirectories, id::kFirstLevel, id::kDriveList, id::kDelete, id::kListOnly}) {
    EXPECT_FALSE(Enabled(control)) << control;
  }
  EXPECT_TRUE(Enabled(id::kAddDirectoryBelow) && Enabled(id::kAddFilesBelow));
  // Opening the panel shows no message box.
  EXPECT_TRUE(boxes.empty());
}

// Without a date in the options the field shows today's local date in the order of the
// international settings: two-digit month and day, the year modulo 100 as it comes.
TEST_F(PanelFixture, TheDateFieldStartsAtTodayInTheInternationalOrder) {
  struct Case {
    const char* profile;
    int year, month, day;
    const char* expected;
  };
  // The year is not padded, so 2000 shows as "0". iDate values 0 and 2 both give month first.
  const Case cases[] = {
      {kDayFirst, 2000, 3, 5, "05/03/0"},
      {"[intl]\niDate=0\nsDate=.\n", 2026, 12, 31, "12.31.26"},
      // Only iDate=1 puts the day first.
      {"[intl]\niDate=2\nsDate=-\n", 1999, 1, 9, "01-09-99"},
  };
  for (const Case& c : cases) {
    WriteProfile(c.profile);
    // The clock is set before Open so the field is filled from this day. Close between cases makes
    // each Open build a fresh panel.
    clock.today = [&c] { return LocalNoon(c.year, c.month, c.day); };
    Open();
    EXPECT_EQ(Text(id::kDate), c.expected);
    Close();
  }
}

// Recursively enables its dependent boxes, but the drive list needs Across partitions as well.
TEST_F(PanelFixture, EnableRulesKeepTheMarksOfDisabledBoxes) {
  Open();
  Click(id::kRecursively);
  EXPECT_TRUE(Enabled(id::kAcrossPartitions) && Enabled(id::kFirstLevel));
  EXPECT_FALSE(Enabled(id::kDriveList));
  Click(id::kAcrossPartitions);
  Click(id::kKeepDirectories);
  EXPECT_TRUE(Enabled(id::kDriveList));
  Click(id::kRecursively);
  for (int box : {id::kAcrossPartitions, id::kConfirmDirectories, id::kKeepDirectories,
                  id::kFirstLevel, id::kDriveList}) {
    EXPECT_FALSE(Enabled(box)) << box;
  }
  // Turning Recursively off disables the dependent boxes but keeps their checks. Turning it back
  // on re-enables the drive list, because Across partitions is still checked.
  EXPECT_TRUE(Checked(id::kAcrossPartitions) && Checked(id::kKeepDirectories));
  Click(id::kRecursively);
  EXPECT_TRUE(Enabled(id::kDriveList));

  Click(id::kAccordingDate);
  EXPECT_TRUE(Enabled(id::kOlder) && Enabled(id::kNewer) && Enabled(id::kDate));
  Click(id::kOlder);
  Click(id::kAccordingDate);
  EXPECT_FALSE(Enabled(id::kOlder) || Enabled(id::kNewer) || Enabled(id::kDate));
  EXPECT_TRUE(Checked(id::kOlder));
}

TEST_F(PanelFixture, RadioButtonsLeaveExactlyOneChecked) {
  // The profile loads both radio buttons checked. Clicking Newer clears Older, and a second click
  // on Newer leaves it checked.
  WriteProfile("[Krax]\nDeleteAccordingDate=yes\nOlder=yes\nNewer=yes\n");
  Open();
  EXPECT_TRUE(Checked(id::kOlder) && Checked(id::kNewer));
  Click(id::kNewer);
  EXPECT_TRUE(!Checked(id::kOlder) && Checked(id::kNewer));
  Click(id::kNewer);
  EXPECT_TRUE(!Checked(id::kOlder) && Checked(id::kNewer));
  Click(id::kOlder);
  EXPECT_TRUE(Checked(id::kOlder) && !Checked(id::kNewer));
}

// Without a selected line, each add button shows a box, and the box text ends in a space.
TEST_F(PanelFixture, AddBelowBuildsEntriesAndRefusesDuplicates) {
  Open();
  Click(id::kAddDirectoryBelow);
  Click(id::kAddFilesBelow);
  EXPECT_THAT(BoxTexts(), ElementsAre("No directory selected ", "No file selected "));
  boxes.clear();

  ClickLine(id::kDirectoryList, "[SUB]");
  Click(id::kAddDirectoryBelow);
  // With Recursively checked, the directory is added without "\*.*". The second add of it is
  // refused with a box.
  Click(id::kRecursively);
  Click(id::kAddDirectoryBelow);
  Click(id::kAddDirectoryBelow);
  // A drive line adds its root as "D:\*.*".
  ClickLine(id::kDirectoryList, "[-d-]");
  Click(id::kAddDirectoryBelow);
  ClickLine(id::kDirectoryList, "[..]");
  Click(id::kAddDirectoryBelow);  // the parent entry only beeps
  ClickLine(id::kFileList, "B.TXT");
  Click(id::kAddFilesBelow);
  ClickLine(id::kFileList, "A.TXT");  // a click adds to the selection of the file list
  Click(id::kAddFilesBelow);          // B.TXT again: refused, A.TXT still added
  // Each entry is followed by a comma. B.TXT was already there, so only A.TXT was added the second
  // time.
  EXPECT_EQ(Text(id::kSelection),
            "C:\\WORK\\SUB\\*.*,C:\\WORK\\SUB,D:\\*.*,C:\\WORK\\B.TXT,C:\\WORK\\A.TXT,");
  // The procedure's selection matches the text of the Selection field.
  EXPECT_EQ(procedure->selection(), Text(id::kSelection));
  EXPECT_THAT(BoxTexts(), ElementsAre("File or Directory already selected ",
                                      "File or Directory already selected "));
  // A non-empty selection enables both run buttons.
  EXPECT_TRUE(Enabled(id::kDelete) && Enabled(id::kListOnly));
}

TEST_F(PanelFixture, NavigationRefillsBothListsAndEntriesAtARootHaveOneBackslash) {
  Open();
  DoubleClickLine(id::kDirectoryList, "[..]");
  EXPECT_EQ(procedure->current_path(), "C:\\");
  EXPECT_EQ(Text(id::kPath), "C:\\");
  EXPECT_THAT(Lines(id::kFileList), ElementsAre("ROOT.TXT"));
  // Right after a refill nothing is selected.
  Click(id::kAddDirectoryBelow);
  EXPECT_THAT(BoxTexts(), ElementsAre("No directory selected "));
  ClickLine(id::kDirectoryList, "[WORK]");
  Click(id::kAddDirectoryBelow);
  ClickLine(id::kFileList, "ROOT.TXT");
  Click(id::kAddFilesBelow);
  // At a root, entries join with a single backslash, giving "C:\WORK\*.*" and "C:\ROOT.TXT".
  EXPECT_EQ(Text(id::kSelection), "C:\\WORK\\*.*,C:\\ROOT.TXT,");

  // Double-clicking a drive line moves to that drive's root.
  DoubleClickLine(id::kDirectoryList, "[-d-]");
  EXPECT_EQ(procedure->current_path(), "D:\\");
  EXPECT_GE(Row(id::kDirectoryList, "[OLD]"), 0);
  DoubleClickLine(id::kDirectoryList, "[OLD]");
  EXPECT_EQ(procedure->current_path(), "D:\\OLD");
}

TEST_F(PanelFixture, TypingEnablesTheRunButtonsAndEnterAndEscDoNothing) {
  Open();
  Type(id::kSelection, "c");
  // Typed letters appear in uppercase.
  EXPECT_EQ(Text(id::kSelection), "C");
  EXPECT_TRUE(Enabled(id::kDelete) && Enabled(id::kListOnly));
  // Neither Enter nor Escape closes the panel, shows a box or fills the result list.
  Key(Qt::Key_Return);
  Key(Qt::Key_Escape);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(panel->ListCount(id::kResultList), 0);
  // Emptying the field disables the run buttons again and clears the procedure's selection.
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(Enabled(id::kDelete) || Enabled(id::kListOnly));
  EXPECT_EQ(procedure->selection(), "");
}

TEST_F(PanelFixture, MnemonicsAndTabOrderFollowTheTemplate) {
  Open();
  panel->FocusItem(id::kSelection);
  const int order[] = {id::kResultList, id::kDirectoryList, id::kAddDirectoryBelow,
                       id::kFileList,   id::kAddFilesBelow, id::kListOnly};
  // Disabled controls are passed over: the run buttons are disabled with no selection.
  Type(id::kSelection, "X");
  for (int next : order) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), panel->Item(next)) << next;
  }
  // Alt+U checks Recursively, which enables First level, so Alt+Y can then check it.
  Key(Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(Checked(id::kRecursively));
  EXPECT_TRUE(Enabled(id::kFirstLevel));
  Key(Qt::Key_Y, Qt::AltModifier);
  EXPECT_TRUE(Checked(id::kFirstLevel));
  Key(Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(Checked(id::kConfirmFiles));
}

TEST_F(PanelFixture, LeavingTheDateFieldChecksItInTheInternationalOrder) {
  struct Case {
    const char* text;
    bool warned;
  };
  // With the date read day first, "12/31/91" has month 31 and "00/12/91" has day 0. "1/2/91" lacks
  // two-digit fields. The one-digit year in "05/03/5" is accepted.
  const Case cases[] = {{"31/12/91", false},
                        {"12/31/91", true},
                        {"00/12/91", true},
                        {"1/2/91", true},
                        {"05/03/5", false}};
  // DeleteAccordingDate=yes enables the date field so it can be typed in.
  WriteProfile(std::string(kDayFirst) + "[Krax]\nDeleteAccordingDate=yes\n");
  Open();
  for (const Case& c : cases) {
    boxes.clear();
    panel->SetItemText(id::kDate, "");
    Type(id::kDate, c.text);
    Key(Qt::Key_Tab);
    EXPECT_EQ(!boxes.empty(), c.warned) << c.text;
    if (!boxes.empty()) {
      EXPECT_EQ(boxes[0].text, "Incorrect date specification ");
    }
    // A warned date is left as it was typed.
    EXPECT_EQ(Text(id::kDate), c.text);
  }
}

TEST_F(PanelFixture, OptionsRoundTripThroughTheProfile) {
  // The comment line and the [Other] section must survive the save unchanged.
  WriteProfile("; kept\n[Other]\nKey=1\n");
  Open();
  for (int box : {id::kConfirmFiles, id::kZeroFill, id::kAccordingDate, id::kNewer,
                  id::kRecursively, id::kAcrossPartitions, id::kKeepDirectories}) {
    Click(box);
  }
  ClickLine(id::kDriveList, "[All]");
  // An invalid date is saved without a warning.
  panel->SetItemText(id::kDate, "99/99/99");
  Click(id::kSaveOptions);
  EXPECT_TRUE(boxes.empty());
  Close();

  Open();
  for (int box : {id::kConfirmFiles, id::kZeroFill, id::kAccordingDate, id::kNewer,
                  id::kRecursively, id::kAcrossPartitions, id::kKeepDirectories}) {
    EXPECT_TRUE(Checked(box)) << box;
  }
  EXPECT_FALSE(Checked(id::kOlder) || Checked(id::kHiddenSystem) || Checked(id::kFirstLevel));
  EXPECT_EQ(Text(id::kDate), "99/99/99");
  // Clicking "[All]" saved every listed drive, so after reopening, rows 1 and 2 (C and D) are
  // selected instead of "[All]".
  EXPECT_THAT(panel->ListSelectedItems(id::kDriveList), ElementsAre(1, 2));
  EXPECT_EQ(procedure->state().selected_drives[2], true);
  EXPECT_EQ(Profile().GetString("Other", "Key", "", 10), "1");
  EXPECT_EQ(Profile().GetString("Krax", "ListPartitions", "", 30), "CD");
}

// Empty or binary content gives the defaults with no box. With two sections whose names differ
// only in case, the first one's value is used, so ConfirmFiles stays yes.
TEST_F(PanelFixture, ABrokenProfileGivesDefaultsOrItsFirstSection) {
  struct Case {
    const char* name;
    std::string content;
    bool confirm_files;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"binary junk", std::string("\0\xff\xfe[Krax\n=\x01\n\0\0", 14), false},
      {"duplicate sections", "[Krax]\nConfirmFiles=yes\n[krax]\nConfirmFiles=no\n", true},
  };
  for (const Case& c : cases) {
    WriteProfile(c.content);
    Open();
    EXPECT_EQ(Checked(id::kConfirmFiles), c.confirm_files) << c.name;
    EXPECT_FALSE(Checked(id::kRecursively)) << c.name;
    EXPECT_TRUE(boxes.empty()) << c.name;
    Close();
  }
}

TEST_F(PanelFixture, AnUnwritableProfileIsReportedAndLeftWhole) {
  // A directory where WIN.INI should be: nothing can be written over it.
  tree.MakeDirectory("WINDOWS/WIN.INI/x");
  Open();
  Click(id::kSaveOptions);
  ASSERT_EQ(boxes.size(), 1u);
  // The failure shows one box, and the directory is left as it was.
  EXPECT_NE(boxes[0].text.find("Options not saved"), std::string::npos);
  EXPECT_TRUE(tree.Exists("WINDOWS/WIN.INI/x"));
}

TEST_F(PanelFixture, AttributeBoxesWidenTheFileList) {
  tree.WriteFile("C/WORK/.hidden", "h");
  // DeleteHiddenFiles=yes loads the box checked, yet the list starts with only the plain files.
  WriteProfile("[Krax]\nDeleteHiddenFiles=yes\n");
  Open();
  const std::size_t plain = Lines(id::kFileList).size();
  // Loaded checked, the box leaves the mask alone; its first click clears it.
  EXPECT_TRUE(Checked(id::kHiddenSystem));
  Click(id::kHiddenSystem);
  EXPECT_EQ(Lines(id::kFileList).size(), plain);
  Click(id::kHiddenSystem);
  // The second click checks the box again, and the hidden file is now listed.
  EXPECT_EQ(Lines(id::kFileList).size(), plain + 1);
}

TEST_F(PanelFixture, AboutAndHelpAreTheShellsToOpenOverThePanel) {
  std::vector<std::string> opened;
  // Each command records its name only when it is handed the panel as its owner.
  shell.about = [&](QWidget* owner) { opened.push_back(owner == panel ? "about" : "?"); };
  shell.help = [&](QWidget* owner) { opened.push_back(owner == panel ? "help" : "?"); };
  Open();
  Click(id::kAbout);
  Click(id::kHelp);
  EXPECT_THAT(opened, ElementsAre("about", "help"));
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace kraxwin
