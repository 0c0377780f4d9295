/*
 * Drives a dialog built from a template with Qt's test tools and checks its layout, keyboard
 * handling, notifications, list boxes, accessibility and modal result. Sample supplies the
 * template. Before each test, init builds and shows a fresh dialog whose commands go to a
 * RecordingProcedure, which counts notifications by control id, and cleanup destroys that dialog
 * afterwards. Widget maps a template id to its widget, so every test names controls by id.
 */
#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <memory>

#include "platform/win/dialog.h"
#include "tests/platform/win/test_dialog.h"

namespace win {
namespace {

// A small dialog with one control of each kind; two controls share the mnemonic K.
DialogTemplate Sample() {
  // Template order sets tab order; the label with id -1 and list 52, whose tab_stop is off, take
  // no tab stop. List 50 sorts and notifies, 51 also allows several selections, and 52 is set up
  // with neither.
  DialogTemplate dialog;
  dialog.name = "SAMPLE";
  dialog.style = style::kPopup | style::kCaption;
  dialog.width = 200;
  dialog.height = 120;
  dialog.caption = "Sample";
  dialog.font_points = 8;
  ControlTemplate name = MakeControl(10, ControlKind::Edit, "", 5, 15, 100, 12);
  name.upper_case = true;
  ControlTemplate date = MakeControl(11, ControlKind::Edit, "", 5, 30, 30, 12);
  date.auto_horizontal_scroll = false;
  ControlTemplate sorted = MakeControl(50, ControlKind::ListBox, "", 5, 50, 60, 40);
  sorted.sorted = sorted.notify = true;
  ControlTemplate multiple = MakeControl(51, ControlKind::ListBox, "", 70, 50, 60, 40);
  multiple.sorted = multiple.notify = multiple.multiple_selection = true;
  ControlTemplate results = MakeControl(52, ControlKind::ListBox, "", 135, 50, 60, 40);
  results.tab_stop = false;
  dialog.controls = {
      MakeControl(-1, ControlKind::Static, "&Name", 5, 5, 60, 8),
      name,
      date,
      MakeControl(20, ControlKind::PushButton, "&Go", 120, 5, 50, 14),
      MakeControl(22, ControlKind::PushButton, "About &KRAX", 120, 20, 50, 14),
      MakeControl(30, ControlKind::CheckBox, "&Keep", 120, 35, 50, 10),
      MakeControl(40, ControlKind::RadioButton, "&Older", 40, 30, 30, 10),
      sorted,
      multiple,
      results,
      MakeControl(1, ControlKind::DefaultPushButton, "OK", 5, 100, 40, 14),
  };
  return dialog;
}

class DialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingProcedure> procedure;
  // Declared after procedure, so this dialog, which was given the procedure by reference, is
  // destroyed first.
  std::unique_ptr<Dialog> dialog;

  QWidget* Widget(int id) { return dialog->Item(id); }

 private slots:
  // Set once for all tests, since every pixel size below is derived from this font's metrics.
  void initTestCase() { SetDialogFontFamily("DejaVu Sans"); }

  void init() {
    procedure = std::make_unique<RecordingProcedure>();
    dialog.reset(CreateDialogIndirect(Sample(), nullptr, *procedure));
    QVERIFY(ShowActive(*dialog));
  }

  void cleanup() { dialog.reset(); }

  void DialogUnitsFollowTheFont() {
    // DejaVu Sans 8 points at 96 dots per inch: letters 7 pixels wide on average, lines 13
    // high; a horizontal unit is a quarter of the first, a vertical one an eighth of the other.
    QCOMPARE(dialog->size(), QSize(200 * 7 / 4, 120 * 13 / 8));
    // Button 20 at 120, 5, 50, 14 units becomes 210, 8, 87, 22 pixels, each product rounded down.
    QCOMPARE(Widget(20)->geometry(), QRect(120 * 7 / 4, 5 * 13 / 8, 50 * 7 / 4, 14 * 13 / 8));
    QCOMPARE(Widget(20)->objectName(), QString("id_20"));
  }

  void ListBoxesShowWholeLines() {
    // Both frame edges are removed to leave the height available for lines.
    const int frame = 2 * static_cast<QListView*>(Widget(50))->frameWidth();
    // The rest must be a whole number of 13-pixel lines, within the template's 40 units, which are
    // 65 pixels.
    QCOMPARE((Widget(50)->height() - frame) % 13, 0);
    QVERIFY(Widget(50)->height() <= 40 * 13 / 8);
  }

  // The label before it takes no focus, so the edit is the first tab stop.
  void InitialFocusIsTheFirstTabStop() { QCOMPARE(QApplication::focusWidget(), Widget(10)); }

  void TabFollowsTheTemplateOverTabStops() {
    // Template order without the label and list 52; the final 10 shows Tab wrapping past OK.
    const int order[] = {10, 11, 20, 22, 30, 40, 50, 51, 1, 10};
    for (int id : order) {
      QCOMPARE(QApplication::focusWidget(), Widget(id));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    Widget(20)->setFocus();
    // Shift+Tab from 20 goes back through 11 and 10, then wraps to OK.
    for (int id : {11, 10, 1}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), Widget(id));
    }
  }

  void MnemonicActsOnTheNextControlWithThatLetter() {
    // From the edit, the next K is the button, which is clicked; from there the box, toggled.
    QTest::keyClick(Widget(10), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(procedure->Count(22, Notification::Clicked), 1);
    Widget(22)->setFocus();
    QTest::keyClick(Widget(22), Qt::Key_K, Qt::AltModifier);
    QVERIFY(dialog->IsButtonChecked(30));
    // The check box takes the focus as well as toggling.
    QCOMPARE(QApplication::focusWidget(), Widget(30));
    QCOMPARE(procedure->Count(30, Notification::Clicked), 1);
    // Past the last K it wraps round to the button again.
    QTest::keyClick(Widget(30), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(procedure->Count(22, Notification::Clicked), 2);
    // This K went to the button, so the box is not toggled again and stays checked.
    QVERIFY(dialog->IsButtonChecked(30));
  }

  void MnemonicSkipsDisabledControlsAndLabelsFocusTheirNext() {
    // With the button disabled, Alt+K from the edit passes it and reaches the check box.
    dialog->EnableItem(22, false);
    QTest::keyClick(Widget(10), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(procedure->Count(22, Notification::Clicked), 0);
    QVERIFY(dialog->IsButtonChecked(30));
    // N belongs to the label "&Name", which takes no focus, so the focus goes to the control after
    // it, the edit.
    QTest::keyClick(Widget(30), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Widget(10));
  }

  void PlainLetterOnAButtonIsItsMnemonic() {
    Widget(20)->setFocus();
    // Without Alt, O on a focused button still acts as a mnemonic and checks the radio "&Older".
    QTest::keyClick(Widget(20), Qt::Key_O);
    QVERIFY(dialog->IsButtonChecked(40));
  }

  void EnterAndEscapeSendTheirCommands() {
    QTest::keyClick(Widget(10), Qt::Key_Return);  // the default button
    QTest::keyClick(Widget(10), Qt::Key_Escape);
    Widget(20)->setFocus();
    QTest::keyClick(Widget(20), Qt::Key_Enter);  // a focused push button
    // Each id counts once: Enter on button 20 clicks that button alone, not the default button
    // too.
    QCOMPARE(procedure->Count(1, Notification::Clicked), 1);
    QCOMPARE(procedure->Count(IDCANCEL, Notification::Clicked), 1);
    QCOMPARE(procedure->Count(20, Notification::Clicked), 1);
  }

  void TextIsCutToSizeMinusOne() {
    dialog->SetItemText(10, "ABCDEF");
    // Size 4 leaves room for three characters and size 1 for none; a caption comes back with its &
    // as stored, and an unknown id gives empty text.
    QCOMPARE(dialog->GetItemText(10, 4), std::string("ABC"));
    QCOMPARE(dialog->GetItemText(10, 1), std::string());
    QCOMPARE(dialog->GetItemText(20, 100), std::string("&Go"));
    QCOMPARE(dialog->GetItemText(99, 100), std::string());
  }

  void SettingAnEditNotifiesBeforeReturning() {
    std::string seen;
    // Runs inside SetItemText, so reading the edit here already shows the new text.
    procedure->on_command = [&](Dialog& d, int id, Notification code) {
      if (id == 10 && code == Notification::EditChange) seen = d.GetItemText(10, 100);
    };
    dialog->SetItemText(10, "C:\\TMP,");
    QCOMPARE(seen, std::string("C:\\TMP,"));
    dialog->SetItemText(10, "C:\\TMP,");  // unchanged text still notifies
    QCOMPARE(procedure->Count(10, Notification::EditChange), 2);
    // "C:\TMP," is seven characters.
    QCOMPARE(dialog->EditLength(10), 7);
  }

  void TypingNotifiesAndUpperCases() {
    QTest::keyClicks(Widget(10), "c:\\a");
    QCOMPARE(dialog->GetItemText(10, 100), std::string("C:\\A"));
    // One EditChange per keystroke; the lower-case letters come back upper-cased because control
    // 10 has upper_case set.
    QCOMPARE(procedure->Count(10, Notification::EditChange), 4);
  }

  void AFieldWithoutScrollingTakesNoMoreThanItShows() {
    QTest::keyClicks(Widget(11), "12.31.91xxxxxxxxxxxxxxxx");
    const std::string text = dialog->GetItemText(11, 100);
    // Control 11 is 30 units wide and does not scroll, so it takes some of the 24 typed characters
    // but never all of them.
    QVERIFY(text.size() >= 3 && text.size() < 24);
  }

  void LeavingAnEditNotifiesItsLoss() {
    QTest::keyClick(Widget(10), Qt::Key_Tab);
    // Leaving by Tab sends exactly one EditKillFocus.
    QCOMPARE(procedure->Count(10, Notification::EditKillFocus), 1);
  }

  void CheckingSendsNothingAndARadioStaysChecked() {
    // Checked by the program, so the procedure receives no command.
    dialog->CheckButton(30, true);
    QVERIFY(dialog->IsButtonChecked(30));
    QVERIFY(procedure->commands.empty());
    QTest::mouseClick(Widget(40), Qt::LeftButton);
    // A second click on a checked radio leaves it checked yet notifies again.
    QTest::mouseClick(Widget(40), Qt::LeftButton);
    QVERIFY(dialog->IsButtonChecked(40));
    QCOMPARE(procedure->Count(40, Notification::Clicked), 2);
  }

  void SortedAndUnsortedLists() {
    QCOMPARE(dialog->ListAdd(50, "[SUB]"), 0);
    // "[-c-]" sorts first because '-' comes before '.' and before letters.
    QCOMPARE(dialog->ListAdd(50, "[-c-]"), 0);
    QCOMPARE(dialog->ListAdd(50, "[..]"), 1);
    // "[abc]" lands between "[..]" and "[SUB]", so case is ignored; by plain byte order 'a' would
    // follow 'S' and give index 3.
    QCOMPARE(dialog->ListAdd(50, "[abc]"), 2);
    dialog->ListAddMany(50, {"[ZZ]", "[AAA]"});
    // Insert puts "[All]" at the index given, ahead of where sorting would place it after "[AAA]".
    QCOMPARE(dialog->ListInsert(50, 0, "[All]"), 0);
    const std::vector<std::string> expected = {"[All]", "[-c-]", "[..]", "[AAA]",
                                               "[abc]", "[SUB]", "[ZZ]"};
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(dialog->ListCount(50)));
    for (int i = 0; i < dialog->ListCount(50); ++i)
      lines.push_back(dialog->ListText(50, i));
    QCOMPARE(lines, expected);
    QCOMPARE(dialog->ListAdd(52, "b"), 0);
    // List 52 keeps insertion order, so "a" goes after "b".
    QCOMPARE(dialog->ListAdd(52, "a"), 1);
    // An index past the end gives empty text, and an unknown id gives LB_ERR.
    QCOMPARE(dialog->ListText(52, 5), std::string());
    dialog->ListReset(52);
    QCOMPARE(dialog->ListCount(52), 0);
    QCOMPARE(dialog->ListAdd(99, "x"), LB_ERR);
  }

  void SelectionsByTheProgramAreSilent() {
    dialog->ListAddMany(50, {"A", "B", "C"});
    dialog->ListAddMany(51, {"A", "B", "C", "D"});
    QCOMPARE(dialog->ListCurrentSelection(50), LB_ERR);
    dialog->ListSetSelected(50, 1, true);
    QCOMPARE(dialog->ListCurrentSelection(50), 1);
    dialog->ListSetSelected(51, 3, true);
    // Selected items come back in ascending order, not in the order they were set.
    dialog->ListSetSelected(51, 1, true);
    QCOMPARE(dialog->ListSelectedItems(51), (std::vector<int>{1, 3}));
    // Index -1 selects or clears every item at once.
    dialog->ListSetSelected(51, -1, true);
    QCOMPARE(dialog->ListSelectedCount(51), 4);
    dialog->ListSetSelected(51, -1, false);
    QCOMPARE(dialog->ListSelectedCount(51), 0);
    QCOMPARE(dialog->ListCurrentSelection(51), LB_ERR);
    // No selection made by the program sent a notification.
    QVERIFY(procedure->commands.empty());
  }

  void UserSelectionsAndDoubleClicksNotify() {
    dialog->ListAddMany(50, {"A", "B"});
    dialog->ListAddMany(52, {"A", "B"});
    auto* list = static_cast<QListView*>(Widget(50));
    const QPoint second = list->visualRect(list->model()->index(1, 0)).center();
    // A user click on the notifying list reports one selection change, and a double click adds a
    // ListDoubleClick.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(dialog->ListCurrentSelection(50), 1);
    QCOMPARE(procedure->Count(50, Notification::ListSelectionChange), 1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(procedure->Count(50, Notification::ListDoubleClick), 1);
    auto* results = static_cast<QListView*>(Widget(52));
    QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                      results->visualRect(results->model()->index(0, 0)).center());
    // List 52 was built without notify, so a click on it reports nothing.
    QCOMPARE(procedure->Count(52, Notification::ListSelectionChange), 0);
  }

  void TopIndexScrollsTheList() {
    std::vector<std::string> lines;
    lines.reserve(100);
    for (int i = 0; i < 100; ++i)
      lines.push_back("line " + std::to_string(1000 + i));
    dialog->ListAddMany(52, lines);
    QCOMPARE(dialog->ListTopIndex(52), 0);
    dialog->ListSetTopIndex(52, 40);
    QCOMPARE(dialog->ListTopIndex(52), 40);
  }

  void ScreenReadersSeeNamesStatesAndLines() {
    auto name = [](QWidget* widget) {
      return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // The & that marks the mnemonic is left out of the accessible name.
    QCOMPARE(name(Widget(22)), QString("About KRAX"));
    QCOMPARE(name(Widget(10)), QString("Name"));  // the label above the edit
    dialog->CheckButton(30, true);
    QVERIFY(QAccessible::queryAccessibleInterface(Widget(30))->state().checked);
    dialog->EnableItem(20, false);
    QVERIFY(QAccessible::queryAccessibleInterface(Widget(20))->state().disabled);
    dialog->ListAddMany(52, {"C:\\A.TXT - Deleted    ", "C:\\B.TXT - Deleted    "});
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Widget(52));
    QStringList lines;
    for (int i = 0; i < list->childCount(); ++i) {
      // Only list items are collected; each line's name keeps its trailing spaces.
      if (list->child(i)->role() == QAccessible::ListItem) {
        lines << list->child(i)->text(QAccessible::Name);
      }
    }
    QCOMPARE(lines, QStringList({"C:\\A.TXT - Deleted    ", "C:\\B.TXT - Deleted    "}));
  }

  void AModalDialogAnswersWhatEndsIt() {
    RecordingProcedure modal;
    // Ends the modal dialog with the command's id, except for 20, which ends it with 7.
    modal.on_command = [](Dialog& d, int id, Notification) { d.EndDialog(id == 20 ? 7 : id); };
    auto press = [](Qt::Key key) {
      // A zero-delay timer fires inside DialogBox's modal loop, because DialogBox does not return
      // until the dialog ends; the key goes to the modal dialog's focused control.
      QTimer::singleShot(
          0, [key] { QTest::keyClick(QApplication::activeModalWidget()->focusWidget(), key); });
    };
    press(Qt::Key_Escape);
    QCOMPARE(DialogBox(Sample(), dialog.get(), modal), IDCANCEL);
    press(Qt::Key_Return);
    // Return clicks the default button, id 1, and the dialog answers with that id, compared here
    // with IDOK.
    QCOMPARE(DialogBox(Sample(), dialog.get(), modal), IDOK);
    QTimer::singleShot(0, [] {
      QWidget* box = QApplication::activeModalWidget();
      // Alt+G clicks "&Go", id 20, so the dialog answers 7.
      QTest::keyClick(box->focusWidget(), Qt::Key_G, Qt::AltModifier);
    });
    QCOMPARE(DialogBox(Sample(), dialog.get(), modal), 7);
  }
};

}  // namespace
}  // namespace win

// Builds the Qt application and runs each private slot as a test; the moc file supplies the
// Q_OBJECT code for this class.
QTEST_MAIN(win::DialogTest)
#include "dialog_test.moc"
