/*
 * Builds the main window with BLDCREATEWINDOW from the fixture's application and checks what it
 * leaves behind. The checks cover the panel as the window's whole client area and the panel's
 * controls as the KRAX_MAIN template gives them. They also cover whether those controls fit and
 * where they sit when the window grows and shrinks again. Further tests check that panel and
 * panel_procedure are cleared when the window goes, and the message shown when the template is
 * absent. Each test owns the returned window through a unique_ptr, so the window is destroyed when
 * the test ends. KeptOnScreen is checked on its own against a fixed 1024 by 768 screen.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <map>

#include "kraxwin/resources/dialogs.h"
#include "kraxwin/resources/resource_ids.h"
#include "kraxwin/resources/string_table.h"
#include "kraxwin/shell/client.h"
#include "kraxwin/shell/main_window.h"
#include "tests/kraxwin/shell_fixture.h"

namespace kraxwin {
namespace {

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void TheClientAreaIsExactlyThePanel() {
    ShellFixture shell;
    // Besides returning the window, the call records it in application.main_window and its panel
    // in application.panel.
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    QVERIFY(shell.application.panel);
    QCOMPARE(shell.application.main_window, window.get());
    QCOMPARE(shell.application.panel->parentWidget(), window.get());
    QCOMPARE(shell.application.panel->pos(), QPoint(0, 0));
    QCOMPARE(window->size(), shell.application.panel->size());
    // The template's 283 by 231 is scaled by 7/4 across and 13/8 down in integer arithmetic,
    // giving 495 by 375.
    QCOMPARE(shell.application.panel->size(), QSize(283 * 7 / 4, 231 * 13 / 8));
    QCOMPARE(window->minimumSize(),
             shell.application.panel->size());  // never smaller than the panel
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window->windowTitle(), QString("KRAX Windows"));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The panel is a child widget, not a window of its own.
    QVERIFY(shell.application.panel->isWindowType() == false);
    QVERIFY(shell.boxes.empty());
    // The module's template keeps its own header.
    QCOMPARE(shell.module.FindDialog("KRAX_MAIN")->style, std::uint32_t(0x84CA0040));
    QCOMPARE(shell.module.FindDialog("KRAX_MAIN")->x, 2);
  }

  void EveryControlOfTheTemplateIsThere() {
    ShellFixture shell;
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    // Controls with id -1 cannot be looked up by id, so they are passed over.
    for (const win::ControlTemplate& control : KraxMainTemplate().controls) {
      if (control.id == -1) continue;
      QVERIFY2(shell.application.panel->Item(control.id), std::to_string(control.id).c_str());
    }
    // The stored text keeps both the doubled ampersand and the mnemonic marker, and the button
    // shows the same string.
    QCOMPARE(shell.application.panel->GetItemText(10010, 100),
             std::string("Delete Hidden && &System Files"));
    QCOMPARE(qobject_cast<QAbstractButton*>(shell.application.panel->Item(10010))->text(),
             QString("Delete Hidden && &System Files"));
  }

  // Every text shows whole: labels and boxes hold their text without running into another
  // control, and buttons hold their captions.
  void NoLabelIsClipped() {
    ShellFixture shell;
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    const QList<QWidget*> controls =
        shell.application.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : controls) {
      const QString text = widget->property("text").toString();
      // Buttons are only checked for room for their caption; they are not checked against other
      // controls.
      if (auto* button = qobject_cast<QPushButton*>(widget)) {
        // Each single ampersand is removed, but the first of a pair is kept: "Delete Hidden &&
        // &System Files" becomes "Delete Hidden & System Files". The check also asks for 6 pixels
        // of margin.
        const QString caption = QString(text).remove(QRegularExpression("&(?!&)"));
        QVERIFY2(button->fontMetrics().horizontalAdvance(caption) + 6 <= button->width(),
                 qPrintable(text));
        continue;
      }
      const bool labelled = qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                            qobject_cast<QRadioButton*>(widget);
      // Other widgets, and labelled widgets whose text is empty, are not measured.
      if (!labelled || text.isEmpty()) continue;
      // The control must be at least as wide as its size hint and must not overlap any other
      // direct child of the panel.
      QVERIFY2(widget->sizeHint().width() <= widget->width(), qPrintable(text));
      for (QWidget* other : controls) {
        QVERIFY2(other == widget || !other->geometry().intersects(widget->geometry()),
                 qPrintable(text + " meets " + other->objectName()));
      }
    }
  }

  // The shell gives the panel its help: without a help file beside the program, "&Help"
  // brings the message that says so.
  void ThePanelsHelpButtonReachesTheShellsHelp() {
    ShellFixture shell;
    // A program path on the fixture's drive, with no help file beside it.
    shell.application.program_path = shell.drive.Path("kraxwin");
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    QTest::mouseClick(shell.application.panel->Item(id::kHelp), Qt::LeftButton);
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(shell.boxes[0].text, std::string("KRAX help file KRAX_ENW.HLP not found !"));
  }

  // Made larger, the window grows the lists and the selection line; the option boxes keep
  // their place beside the right edge, the run buttons along the bottom, and the directory
  // list and the result list stay where they begin. No control meets another.
  void AnEnlargedWindowGrowsTheListsAndTheSelectionLine() {
    ShellFixture shell;
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    window->show();
    const QSize small = window->size();
    // Reads a control's rectangle within the panel by its id.
    auto geometry = [&shell](int id) { return shell.application.panel->Item(id)->geometry(); };
    std::map<int, QRect> before;
    // Records, at the starting size, the rectangles of the controls whose moves are checked.
    for (int id : {10001, 10002, 10004, 10005, 10009, 10022, 10033, 10025, 10024}) {
      before[id] = geometry(id);
    }
    const QSize extra(400, 300);
    window->resize(small + extra);
    QCOMPARE(shell.application.panel->size(), small + extra);
    QCOMPARE(geometry(10001).topLeft(), before[10001].topLeft());
    // With 400 more pixels across, this control widens by exactly 200 and grows in height by more
    // than 130, which is about half of the extra 300.
    QVERIFY(geometry(10001).width() == before[10001].width() + extra.width() / 2);
    QVERIFY(geometry(10001).height() > before[10001].height() + extra.height() / 2 - 20);
    // Its right edge follows the window's right edge by the full 400.
    QCOMPARE(geometry(10002).right(), before[10002].right() + extra.width());
    QCOMPARE(geometry(10005).width(), before[10005].width() + extra.width());
    QCOMPARE(geometry(10004).width(), before[10004].width() + extra.width());
    QVERIFY(geometry(10004).height() > before[10004].height() + extra.height() / 2 - 20);
    // Moves 400 to the right and not down.
    QCOMPARE(geometry(10009).topLeft(), before[10009].topLeft() + QPoint(extra.width(), 0));
    // Moves 400 across and 150 down, half the extra height.
    QCOMPARE(geometry(10033).topLeft(),
             before[10033].topLeft() + QPoint(extra.width(), extra.height() / 2));
    // Moves by the full extra size both ways, so it keeps its distance from the bottom-right
    // corner.
    QCOMPARE(geometry(10022).topLeft(), before[10022].topLeft() + QPoint(400, 300));
    // Neither moved nor resized.
    QCOMPARE(geometry(10025), before[10025]);
    QCOMPARE(geometry(10024).topLeft(), before[10024].topLeft());
    const QList<QWidget*> controls =
        shell.application.panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* widget : controls) {
      for (QWidget* other : controls) {
        // The announcement widget is left out of the overlap check, and controls that share
        // exactly the same rectangle are allowed.
        if (widget == other || widget->objectName() == "announcement") continue;
        QVERIFY2(!widget->geometry().intersects(other->geometry()) ||
                     widget->geometry() == other->geometry(),
                 qPrintable(widget->objectName() + " meets " + other->objectName()));
      }
    }
    // Back to its size, every control is where the template puts it.
    window->resize(small);
    for (const auto& [id, place] : before) {
      QCOMPARE(geometry(id), place);
    }
  }

  void ClosingDestroysThePanelWithTheWindow() {
    ShellFixture shell;
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    // The panel procedure exists while the panel does.
    QVERIFY(shell.application.panel_procedure);
    window.reset();
    // Destroying the window clears both pointers in the application, so neither is left pointing
    // at the deleted panel.
    QVERIFY(!shell.application.panel);
    QVERIFY(!shell.application.panel_procedure);
  }

  void WithoutItsTemplateTheWindowStaysEmpty() {
    ShellFixture shell;
    // A module holding only the string table, so KRAX_MAIN is absent but the message texts can
    // still be found.
    shell.module = win::Module();
    for (const StringEntry& entry : kStringTable)
      shell.module.AddString(entry.id, entry.text);
    std::unique_ptr<MainWindow> window(BLDCREATEWINDOW(shell.application));
    // The window is still created, but with no panel, and the failure is reported with the hand
    // icon.
    QVERIFY(!shell.application.panel);
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(shell.boxes[0].text, std::string("Cannot create dialog box  KRAX_MAIN"));
    QCOMPARE(shell.boxes[0].style, win::MB_ICONHAND);
  }

  void AWindowIsKeptOnTheScreen_data() {
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("kept");
    // On a 1024 by 768 screen, a 500 by 400 window fits with its left edge at most at 524 and its
    // top at most at 368.
    const QSize window(500, 400);
    QTest::newRow("fits") << QPoint(100, 100) << window << QPoint(100, 100);
    QTest::newRow("crosses the right edge") << QPoint(700, 10) << window << QPoint(524, 10);
    QTest::newRow("crosses the bottom edge") << QPoint(10, 500) << window << QPoint(10, 368);
    QTest::newRow("ends at the edges") << QPoint(524, 368) << window << QPoint(524, 368);
    // Too wide to fit, the window keeps its x of 50, while its y is still brought back to 368.
    QTest::newRow("wider than the screen")
        << QPoint(50, 700) << QSize(1100, 400) << QPoint(50, 368);
    // Negative positions are not moved onto the screen.
    QTest::newRow("negative kept") << QPoint(-30, -10) << window << QPoint(-30, -10);
  }
  void AWindowIsKeptOnTheScreen() {
    QFETCH(QPoint, position);
    QFETCH(QSize, size);
    QFETCH(QPoint, kept);
    QCOMPARE(KeptOnScreen(position, size, QSize(1024, 768)), kept);
  }
};

}  // namespace
}  // namespace kraxwin

QTEST_MAIN(kraxwin::MainWindowTest)
#include "main_window_test.moc"
