/*
 * Tests the directory list-box calls against two temporary host trees mapped as drives C and D.
 * Before each test, init builds C with a WORK folder holding plain, lower-case, dot-named and
 * read-only files plus two subfolders, maps both trees with WORK current, and creates a dialog
 * with a sorted list box (id 1) and a path control (id 2). Each test calls DlgDirList with a
 * pattern and an attribute mask. It then reads the list back through Shown, or picks a line
 * through Select and DlgDirSelect.
 */
#include <QTest>
#include <algorithm>
#include <memory>

#include "platform/dos/file_system.h"
#include "platform/dos/short_name.h"
#include "platform/win/directory_listing.h"
#include "platform/win/list_box.h"
#include "tests/platform/win/test_dialog.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace win {
namespace {

// Control 1 is a sorted list box, which is why the expected lines in the rows below are in order.
// Control 2 receives the current directory text.
DialogTemplate Lists() {
  DialogTemplate dialog;
  dialog.width = 200;
  dialog.height = 100;
  dialog.font_points = 8;
  ControlTemplate list;
  list.id = 1;
  list.kind = ControlKind::ListBox;
  list.sorted = true;
  list.width = 80;
  list.height = 80;
  ControlTemplate path;
  path.id = 2;
  path.width = 100;
  path.height = 10;
  dialog.controls = {list, path};
  return dialog;
}

using Lines = std::vector<std::string>;

class DirectoryListingTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempTree> c, d;
  // Along with both trees and the dialog, this is replaced in init before every test, so no test
  // sees another's changes.
  std::unique_ptr<dos::FileSystem> fs;
  RecordingProcedure procedure;
  std::unique_ptr<Dialog> dialog;

  // Reads every line of list box 1 in display order.
  Lines Shown() {
    Lines lines;
    for (int i = 0; i < dialog->ListCount(1); ++i)
      lines.push_back(dialog->ListText(1, i));
    return lines;
  }
  // Marks each line equal to `line` as selected, then asks DlgDirSelect for the chosen name and
  // stores its result in is_directory. When no line matches, nothing is selected.
  std::string Select(const std::string& line, bool& is_directory) {
    for (int i = 0; i < dialog->ListCount(1); ++i) {
      if (dialog->ListText(1, i) == line) dialog->ListSetSelected(1, i, true);
    }
    std::string answer;
    is_directory = DlgDirSelect(*dialog, 1, answer);
    return answer;
  }

 private slots:
  // Qt Test runs this slot before each test function. LOCKED.TXT is made read-only for the
  // kReadOnly row, and the dot-named file and directory are there for the hidden rows.
  void init() {
    c = std::make_unique<test::TempTree>();
    d = std::make_unique<test::TempTree>();
    c->WriteFile("WORK/READ.ME");
    c->WriteFile("WORK/notes.txt");
    c->WriteFile("WORK/.hidden");
    c->WriteFile("WORK/LOCKED.TXT");
    c->SetReadOnly("WORK/LOCKED.TXT", true);
    c->MakeDirectory("WORK/SUB");
    c->MakeDirectory("WORK/.git");
    d->WriteFile("ON_D.TXT");
    // Maps drive letters to tree roots and makes C:\WORK current, which the listing tests expect
    // as the path text.
    fs = test::OpenDrives("C=" + c->root() + ";D=" + d->root(), c->Path("WORK"));
    QVERIFY(fs);
    dialog.reset(CreateDialogIndirect(Lists(), nullptr, procedure));
  }

  // Each row pairs a DlgDirList attribute mask with the exact lines it should show. Names appear
  // upper-cased (notes.txt as NOTES.TXT), and a name without a short form appears as its
  // dos::HashAlias. Drives appear as [-c-], directories appear in brackets, and kExclusive drops
  // the plain files.
  void MasksChooseTheEntries_data() {
    QTest::addColumn<int>("mask");
    QTest::addColumn<Lines>("expected");
    QTest::newRow("files neither hidden nor read-only")
        << int(ddl::kArchive) << Lines{"NOTES.TXT", "READ.ME"};
    QTest::newRow("with read-only")
        << int(ddl::kArchive | ddl::kReadOnly) << Lines{"LOCKED.TXT", "NOTES.TXT", "READ.ME"};
    QTest::newRow("with hidden and system")
        << int(ddl::kArchive | ddl::kHidden | ddl::kSystem)
        << Lines{dos::HashAlias(".hidden"), "NOTES.TXT", "READ.ME"};
    // The .git directory created by init does not appear under this mask.
    QTest::newRow("directories and drives only")
        << int(ddl::kExclusive | ddl::kDrives | ddl::kDirectory)
        << Lines{"[-c-]", "[-d-]", "[..]", "[SUB]"};
    QTest::newRow("drives only") << int(ddl::kExclusive | ddl::kDrives) << Lines{"[-c-]", "[-d-]"};
  }
  void MasksChooseTheEntries() {
    QFETCH(int, mask);
    QFETCH(Lines, expected);
    // Besides the lines, this checks that DlgDirList writes the current directory into control 2,
    // read back with a limit of 100.
    QVERIFY(DlgDirList(*dialog, *fs, "*.*", 1, 2, static_cast<std::uint16_t>(mask)));
    QCOMPARE(Shown(), expected);
    QCOMPARE(dialog->GetItemText(2, 100), std::string("C:\\WORK"));
  }

  // DlgDirSelect turns a bracketed directory into its name with a trailing backslash, [..] into
  // ..\, and the drive [-d-] into D:, and reports each as a directory. A file keeps its name and
  // reports false. With the list emptied, the answer is empty and not a directory.
  void SelectedEntriesAnswerAsNames() {
    DlgDirList(*dialog, *fs, "*.*", 1, 0, ddl::kExclusive | ddl::kDrives | ddl::kDirectory);
    bool directory = false;
    QCOMPARE(Select("[SUB]", directory), std::string("SUB\\"));
    QVERIFY(directory);
    QCOMPARE(Select("[..]", directory), std::string("..\\"));
    QVERIFY(directory);
    QCOMPARE(Select("[-d-]", directory), std::string("D:"));
    QVERIFY(directory);
    DlgDirList(*dialog, *fs, "*.*", 1, 0, ddl::kArchive);
    QCOMPARE(Select("READ.ME", directory), std::string("READ.ME"));
    QVERIFY(!directory);
    dialog->ListReset(1);
    QCOMPARE(Select("", directory), std::string());
    QVERIFY(!directory);
  }

  // A directory part in the pattern changes the current directory before listing. SUB\*.* moves
  // into C:\WORK\SUB and updates control 2, ..\*.* moves back, and D:*.* switches to the root of
  // D, whose only file is then listed.
  void ThePatternsDirectoryBecomesCurrent() {
    const std::uint16_t dirs = ddl::kExclusive | ddl::kDrives | ddl::kDirectory;
    QVERIFY(DlgDirList(*dialog, *fs, "SUB\\*.*", 1, 2, dirs));
    QCOMPARE(fs->CurrentDirectory(), std::string("C:\\WORK\\SUB"));
    QCOMPARE(dialog->GetItemText(2, 100), std::string("C:\\WORK\\SUB"));
    QVERIFY(DlgDirList(*dialog, *fs, "..\\*.*", 1, 2, dirs));
    QCOMPARE(fs->CurrentDirectory(), std::string("C:\\WORK"));
    QVERIFY(DlgDirList(*dialog, *fs, "D:*.*", 1, 2, ddl::kArchive));
    QCOMPARE(fs->CurrentDirectory(), std::string("D:\\"));
    QCOMPARE(Shown(), Lines{"ON_D.TXT"});
  }

  // Each entry has its line, twins included; an alias carries the host name it stands for as
  // its tooltip and accessible description, made safe for one line.
  void AnAliasCarriesItsHostName() {
    // Notes.TXT differs from notes.txt only in case, so both show as NOTES.TXT and the expected
    // list holds that line twice. The directory name ending in a newline gets an alias.
    c->WriteFile("WORK/report_2021.txt");
    c->WriteFile("WORK/Notes.TXT");
    c->MakeDirectory("WORK/long dir\n");
    QVERIFY(DlgDirList(*dialog, *fs, "*.*", 1, 2, ddl::kArchive | ddl::kDirectory));
    const std::string report = dos::HashAlias("report_2021.txt");
    const std::string directory = "[" + dos::HashAlias("long dir\n") + "]";
    // Reaches the ListBox widget itself to read the tooltip and accessible-description roles of
    // each model row.
    const auto* list = static_cast<const ListBox*>(dialog->Item(1));
    std::vector<std::pair<std::string, std::string>> shown;
    for (int row = 0; row < list->lines().size(); ++row) {
      const QModelIndex index = list->model()->index(row, 0);
      const QString tooltip = index.data(Qt::ToolTipRole).toString();
      QCOMPARE(index.data(Qt::AccessibleDescriptionRole).toString(), tooltip);
      shown.emplace_back(list->lines().at(row).toStdString(), tooltip.toStdString());
    }
    // Sorting both sides makes the comparison independent of the list's row order. Pairs compare
    // by line first, then by tooltip.
    std::sort(shown.begin(), shown.end());
    // Names that need no alias have an empty tooltip. The newline in the host directory name shows
    // escaped in its tooltip.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"NOTES.TXT", ""},           {"NOTES.TXT", ""}, {"READ.ME", ""},
        {report, "report_2021.txt"}, {"[..]", ""},      {"[SUB]", ""},
        {directory, "long dir\\x0A"}};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(shown, expected);
  }

  // A pattern naming a missing directory, or the unmapped drive Q, makes DlgDirList return false
  // and leaves both the current directory and the earlier listing as they were.
  void AnUnreachablePatternChangesNothing() {
    DlgDirList(*dialog, *fs, "*.*", 1, 2, ddl::kArchive);
    QVERIFY(!DlgDirList(*dialog, *fs, "NOWHERE\\*.*", 1, 2, ddl::kArchive));
    QVERIFY(!DlgDirList(*dialog, *fs, "Q:*.*", 1, 2, ddl::kArchive));
    QCOMPARE(fs->CurrentDirectory(), std::string("C:\\WORK"));
    QCOMPARE(Shown(), (Lines{"NOTES.TXT", "READ.ME"}));
  }
};

}  // namespace
}  // namespace win

// Uses QTEST_MAIN, not the GUI-less form, because these tests create a widget dialog.
QTEST_MAIN(win::DirectoryListingTest)
#include "directory_listing_test.moc"
