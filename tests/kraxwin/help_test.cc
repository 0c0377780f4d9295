/*
 * Drives the help command, BLD_HELPEXEFUNC, from a temporary tree. Each test gets a fake viewer
 * script named by KRAX_NOTEPAD, a program path under "program dir", and a help file that is either
 * written there or left out. With KRAX_NOTEPAD set, the help file is handed to that program, and
 * what the program received is read back from viewer.args. With the variable unset and an owner
 * widget given, the help opens in a HelpWindow child of that owner. ShellFixture catches message
 * boxes into shell.boxes instead of showing them.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "kraxwin/shell/help.h"
#include "kraxwin/shell/help_window.h"
#include "tests/kraxwin/shell_fixture.h"
#include "tests/support/temp_tree.h"

namespace kraxwin {
namespace {

class HelpTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempTree> tree;

 private slots:
  // Runs before each test with a fresh tree, so files and viewer.args never carry over from an
  // earlier test.
  void init() {
    tree = std::make_unique<test::TempTree>();
    // The script writes its first argument, plus echo's newline, to its own path with ".args"
    // added, so the tests learn which file the viewer was given.
    tree->WriteFile("viewer", "#!/bin/sh\necho \"$1\" > \"$0.args\"\n");
    // Made executable by its owner only; without the execute bit the viewer could not be started.
    QFile::setPermissions(QString::fromStdString(tree->Path("viewer")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("viewer")));
  }
  // Keeps the variable from reaching later tests or any program this process starts afterwards.
  void cleanup() { qunsetenv("KRAX_NOTEPAD"); }

  // Help for the program as if it were in "program dir" of the tree.
  bool Help(ShellFixture& shell) {
    // The blank in "program dir" puts a space into the path that the viewer receives as its
    // argument.
    shell.application.program_path = tree->Path("program dir/kraxwin");
    return BLD_HELPEXEFUNC(shell.application, nullptr);
  }

  void TheHelpFileBesideTheProgramIsShown() {
    ShellFixture shell;
    tree->WriteFile("program dir/krax_enw.hlp", "help\r\n");
    QVERIFY(Help(shell));
    // Polled, since the viewer runs as a separate process that may finish after Help returns.
    QTRY_COMPARE(tree->ReadFile("viewer.args"), tree->Path("program dir/krax_enw.hlp") + "\n");
    QVERIFY(shell.boxes.empty());
    // No override cursor is left behind once the viewer has started.
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void AMissingHelpFileIsReported() {
    ShellFixture shell;
    QVERIFY(Help(shell));
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(shell.boxes[0].text, std::string("KRAX help file KRAX_ENW.HLP not found !"));
    QCOMPARE(shell.boxes[0].style, win::MB_ICONASTERISK);
    // The viewer was never started, so it wrote no arguments file.
    QVERIFY(!tree->Exists("viewer.args"));
  }

  void AViewerThatCannotStartIsReportedWithTheWaitCursorUp() {
    ShellFixture shell;
    tree->WriteFile("program dir/krax_enw.hlp", "help\r\n");
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("missing viewer")));
    bool waiting = false;
    // Replaces the fixture's answerer but still records each box; the flag shows whether the wait
    // cursor was up at the moment the failure was reported.
    win::SetMessageBoxAnswerer([&](const win::MessageBoxRequest& request) {
      shell.boxes.push_back(request);
      waiting = QGuiApplication::overrideCursor() &&
                QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      return win::IDOK;
    });
    QVERIFY(!Help(shell));
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    // Two blanks separate the message from the viewer's path.
    QCOMPARE(shell.boxes[0].text, "Cannot run  " + tree->Path("missing viewer"));
    QVERIFY(waiting);
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // With no program named, the help opens in a window of the program's own: read-only, titled
  // as Notepad titles it, searched with Ctrl+F and F3, closed with Esc. A second press on
  // Help brings the same window back.
  void WithoutAProgramTheHelpOpensInItsOwnWindow() {
    ShellFixture shell;
    // With no viewer named, BLD_HELPEXEFUNC opens its own window under the owner it is given.
    qunsetenv("KRAX_NOTEPAD");
    tree->WriteFile("program dir/krax_enw.hlp", "KRAX help\r\nfirst word\r\nsecond word\r\n");
    shell.application.program_path = tree->Path("program dir/kraxwin");
    QWidget owner;
    owner.show();
    QVERIFY(BLD_HELPEXEFUNC(shell.application, &owner));
    QVERIFY(shell.boxes.empty());
    QPointer<HelpWindow> help = owner.findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isWindow());
    QCOMPARE(help->windowTitle(), QString("Notepad - KRAX_ENW.HLP"));
    // The file's CR LF line ends come out as plain line feeds.
    QCOMPARE(help->text()->toPlainText(), QString("KRAX help\nfirst word\nsecond word\n"));
    QVERIFY(help->text()->isReadOnly());
    // The window must be active for the key clicks below to reach it.
    QVERIFY(QTest::qWaitForWindowActive(help));

    QTest::keyClick(help->text(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(help->search()->isVisible());
    QTest::keyClicks(help->search(), "word");
    QTest::keyClick(help->search(), Qt::Key_Return);
    // Block 0 is "KRAX help", so the first "word" is on block 1 and the second on block 2; Return
    // after the last match goes back to block 1.
    QCOMPARE(help->text()->textCursor().blockNumber(), 1);
    QTest::keyClick(help->search(), Qt::Key_F3);
    QCOMPARE(help->text()->textCursor().blockNumber(), 2);
    QTest::keyClick(help->search(), Qt::Key_Return);  // round the end
    QCOMPARE(help->text()->textCursor().blockNumber(), 1);
    QTest::keyClick(help->search(), Qt::Key_Escape);  // closes the search line first
    QVERIFY(!help->search()->isVisible());
    QVERIFY(help->isVisible());

    QVERIFY(BLD_HELPEXEFUNC(shell.application, &owner));
    // The second call brings back the open window rather than adding another.
    QCOMPARE(owner.findChildren<HelpWindow*>().size(), 1);
    QTest::keyClick(help->text(), Qt::Key_Escape);
    // Polled, since the window's deletion after Esc need not be immediate.
    QTRY_VERIFY(help.isNull());
  }

  void TheShippedHelpUsesCrLf() {
    // KRAXWIN_HELP names the help file as shipped; every line feed in it must follow a carriage
    // return.
    QFile help(KRAXWIN_HELP);
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QByteArray text = help.readAll();
    QVERIFY(text.contains("KRAX_DRIVES"));
    QVERIFY(text.contains("KRAX_WINDIR"));
    QCOMPARE(text.count("\n"), text.count("\r\n"));
  }
};

}  // namespace
}  // namespace kraxwin

QTEST_MAIN(kraxwin::HelpTest)
#include "help_test.moc"
