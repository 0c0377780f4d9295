#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include "kraxwin/shell/help.h"
#include "tests/kraxwin/shell_fixture.h"
#include "tests/support/temp_tree.h"

namespace kraxwin {
namespace {

class HelpTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempTree> tree;

 private slots:
  void init() {
    tree = std::make_unique<test::TempTree>();
    tree->WriteFile("viewer", "#!/bin/sh\necho \"$1\" > \"$0.args\"\n");
    QFile::setPermissions(QString::fromStdString(tree->Path("viewer")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("viewer")));
  }
  void cleanup() { qunsetenv("KRAX_NOTEPAD"); }

  // Help for the program as if it were in "program dir" of the tree.
  bool Help(ShellFixture& shell) {
    shell.application.program_path = tree->Path("program dir/kraxwin");
    return BLD_HELPEXEFUNC(shell.application, nullptr);
  }

  void TheHelpFileBesideTheProgramIsShown() {
    ShellFixture shell;
    tree->WriteFile("program dir/krax_enw.hlp", "help\r\n");
    QVERIFY(Help(shell));
    QTRY_COMPARE(tree->ReadFile("viewer.args"), tree->Path("program dir/krax_enw.hlp") + "\n");
    QVERIFY(shell.boxes.empty());
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  // Installed, the program lies in bin/ and its help in share/krax/, which wins over a copy
  // beside the program.
  void AnInstalledProgramShowsTheHelpInItsDataDirectory() {
    ShellFixture shell;
    shell.application.program_path = tree->Path("usr/bin/kraxwin");
    tree->WriteFile("usr/bin/krax_enw.hlp", "old help\r\n");
    tree->WriteFile("usr/share/krax/krax_enw.hlp", "help\r\n");
    QVERIFY(BLD_HELPEXEFUNC(shell.application, nullptr));
    QTRY_COMPARE(tree->ReadFile("viewer.args"),
                 tree->Path("usr/bin/../share/krax/krax_enw.hlp") + "\n");
    QVERIFY(shell.boxes.empty());
  }

  void AMissingHelpFileIsReported() {
    ShellFixture shell;
    QVERIFY(Help(shell));
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(shell.boxes[0].text, std::string("KRAX help file KRAX_ENW.HLP not found !"));
    QCOMPARE(shell.boxes[0].style, win::MB_ICONASTERISK);
    QVERIFY(!tree->Exists("viewer.args"));
  }

  void AViewerThatCannotStartIsReportedWithTheWaitCursorUp() {
    ShellFixture shell;
    tree->WriteFile("program dir/krax_enw.hlp", "help\r\n");
    qputenv("KRAX_NOTEPAD", QByteArray::fromStdString(tree->Path("missing viewer")));
    bool waiting = false;
    win::SetMessageBoxAnswerer([&](const win::MessageBoxRequest& request) {
      shell.boxes.push_back(request);
      waiting = QGuiApplication::overrideCursor() &&
                QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      return win::IDOK;
    });
    QVERIFY(!Help(shell));
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(shell.boxes[0].text, std::string("Cannot run  NotePad.exe"));
    QVERIFY(waiting);
    QVERIFY(!QGuiApplication::overrideCursor());
  }

  void TheShippedHelpUsesCrLf() {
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
