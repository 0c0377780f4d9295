/*
 * Tests three things: WinExec starting the viewer named by KRAX_NOTEPAD for notepad.exe, WinExec
 * answering 32 or less when a program cannot start, and WindowsDirectoryAsDos turning a host
 * directory into a path on the mapped drives. init gives each test a fresh tree. cleanup unsets
 * KRAX_NOTEPAD so that one test's viewer does not carry into the next.
 */
#include <QTest>
#include <memory>

#include "platform/dos/file_system.h"
#include "platform/win/program_start.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tree_drives.h"

namespace win {
namespace {

class ProgramStartTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempTree> tree;

  // A viewer that writes its arguments, one a line, to ARGS.
  void InstallViewer() {
    // The script writes to $0.args, beside itself, so the test finds viewer.args in the tree.
    tree->WriteFile("viewer", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n");
    QFile::setPermissions(QString::fromStdString(tree->Path("viewer")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("viewer")));
  }

 private slots:
  void init() { tree = std::make_unique<test::TempTree>(); }
  void cleanup() { qunsetenv("KRAX_NOTEPAD"); }

  void NotepadIsTheViewerGivenTheWholeArgument() {
    InstallViewer();
    // Blanks and shell characters stay inside the one argument: no shell reads it.
    const std::string file = tree->Path("my help; rm -rf $HOME.hlp");
    QVERIFY(WinExec("notepad.exe " + file) > 32);
    // The viewer runs apart from the test, so QTRY polls until its output appears.
    QTRY_VERIFY(tree->Exists("viewer.args"));
    QTRY_COMPARE(tree->ReadFile("viewer.args"), file + "\n");
    // The program name matches without regard to case.
    QVERIFY(WinExec("NOTEPAD.EXE x") > 32);
  }

  void AProgramThatCannotStartAnswers32OrLess() {
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("no such viewer")));
    // A viewer path that does not exist makes the start fail.
    QVERIFY(WinExec("notepad.exe x") <= 32);
    InstallViewer();
    // write.exe fails to start even with a viewer installed.
    QVERIFY(WinExec("write.exe x") <= 32);
  }

  void TheWindowsDirectoryAsADosPath() {
    tree->MakeDirectory("C/Config/kraxwin");
    tree->MakeDirectory("elsewhere");
    const std::string drives = "C=" + tree->Path("C");
    auto fs = test::OpenDrives(drives, tree->Path("C"));
    QVERIFY(fs);
    // A directory under drive C gives its upper-cased DOS path. A directory outside every drive
    // falls back to C:\, and the call leaves the current directory unchanged.
    QCOMPARE(WindowsDirectoryAsDos(*fs, drives, tree->Path("C/Config/kraxwin")),
             std::string("C:\\CONFIG\\KRAXWIN"));
    QCOMPARE(WindowsDirectoryAsDos(*fs, drives, tree->Path("elsewhere")), std::string("C:\\"));
    QCOMPARE(fs->CurrentDirectory(), std::string("C:\\"));
  }
};

}  // namespace
}  // namespace win

QTEST_GUILESS_MAIN(win::ProgramStartTest)
#include "program_start_test.moc"
