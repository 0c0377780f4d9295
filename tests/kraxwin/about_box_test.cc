/*
 * Tests the about box and the big logo box by queuing actions on timers before each modal call,
 * because BLD_KRAXABOUTDLGFUNC does not return until its box closes. Each queued action finds the
 * box that is modal at that moment through OpenBox and sends it keys or clicks. Nested Later calls
 * queue the next step while an inner box is still open. The tests check each call's return value,
 * and ShellFixture's recorded message boxes show whether an error was reported.
 */
#include <QAbstractButton>
#include <QTest>
#include <QTimer>

#include "kraxwin/resources/string_table.h"
#include "kraxwin/shell/about_box.h"
#include "tests/kraxwin/shell_fixture.h"

namespace kraxwin {
namespace {

// Only a dialog inside the active modal window is found, and nullptr is returned when none is
// modal; the callers dereference the result at once, so each action must run while a box is open.
win::Dialog* OpenBox() {
  QWidget* frame = QApplication::activeModalWidget();
  return frame ? frame->findChild<win::Dialog*>() : nullptr;
}

// Acts on the box that will be open when the event loop next runs.
void Later(std::function<void()> action) {
  // A zero delay runs the action once control reaches an event loop, here the loop of the box
  // opened by the call that follows.
  QTimer::singleShot(0, std::move(action));
}

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void EnterAndEscapeCloseIt() {
    ShellFixture shell;
    QWidget owner;
    Later([] { QTest::keyClick(OpenBox()->focusWidget(), Qt::Key_Return); });
    // Return leads to 1 and Escape to 2, so the caller can tell the two closings apart.
    QCOMPARE(BLD_KRAXABOUTDLGFUNC(shell.application, &owner), 1);
    Later([] { QTest::keyClick(OpenBox()->focusWidget(), Qt::Key_Escape); });
    QCOMPARE(BLD_KRAXABOUTDLGFUNC(shell.application, &owner), 2);
  }

  void TheLogoOpensTheBigLogoAndItsCloseReturnsThere() {
    ShellFixture shell;
    QWidget owner;
    QString about_title, big_title, same_size;
    bool big_logo_enabled = true;
    // The big logo step is queued before the click on 3999, because that click opens the big logo
    // modally and the step can only run inside its loop. Item 1 then closes the big logo, and
    // Return closes the about box, which gives 1.
    Later([&] {
      win::Dialog* about = OpenBox();
      about_title = about->window()->windowTitle();
      QCOMPARE(about->Item(3999)->focusPolicy(), Qt::NoFocus);  // reached by the mouse only
      Later([&] {
        win::Dialog* big = OpenBox();
        big_title = big->window()->windowTitle();
        same_size = QString::fromStdString(big->GetItemText(101, 100));
        big_logo_enabled = big->IsItemEnabled(3998);
        QTest::mouseClick(big->Item(3998), Qt::LeftButton);  // disabled: nothing happens
        Later([] {
          win::Dialog* still = OpenBox();
          QTest::mouseClick(still->Item(1), Qt::LeftButton);  // "OKay !"
          Later([] { QTest::keyClick(OpenBox()->focusWidget(), Qt::Key_Return); });
        });
      });
      QTest::mouseClick(about->Item(3999), Qt::LeftButton);
    });
    QCOMPARE(BLD_KRAXABOUTDLGFUNC(shell.application, &owner), 1);
    QCOMPARE(about_title, QString(" KRAX - The Omnierase Command v 0.91"));
    QCOMPARE(big_title, QString("Big Logo"));
    QCOMPARE(same_size, QString("Same logo, but not same size !"));
    QVERIFY(!big_logo_enabled);
    // No message box was shown along the way.
    QVERIFY(shell.boxes.empty());
  }

  void AMissingTemplateIsReported() {
    ShellFixture shell;
    // A module holding only the strings has no dialog templates, so both calls fail with -1, and
    // each reports the failure in a message box with its own caption.
    shell.module = win::Module();
    for (const StringEntry& entry : kStringTable)
      shell.module.AddString(entry.id, entry.text);
    QWidget owner;
    QCOMPARE(BLD_KRAXABOUTDLGFUNC(shell.application, &owner), -1);
    QCOMPARE(BLD_BIGLOGODLGFUNC(shell.application, &owner), -1);
    QCOMPARE(shell.boxes.size(), std::size_t(2));
    QCOMPARE(shell.boxes[0].text, std::string("Cannot create dialog box  KRAX_ABOUT"));
    QCOMPARE(shell.boxes[0].caption, std::string("KRAX"));
    QCOMPARE(shell.boxes[0].style, win::MB_ICONHAND);
    QCOMPARE(shell.boxes[1].text, std::string("Cannot create dialog box  GROS_LOGO"));
    QCOMPARE(shell.boxes[1].caption, std::string("KRAX Windows"));
  }
};

}  // namespace
}  // namespace kraxwin

QTEST_MAIN(kraxwin::AboutBoxTest)
#include "about_box_test.moc"
