/*
 * Tests MessageBox in two ways. The first uses an answerer set with SetMessageBoxAnswerer, which
 * receives each request and answers it without any window. The second uses a real QMessageBox
 * closed by a key press, and checks the button texts and the answer that Enter or Esc gives for
 * each style.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/win/message_box.h"

namespace win {
namespace {

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void TheSeamAnswersWithoutAScreen() {
    std::vector<MessageBoxRequest> asked;
    // The answerer records the request and answers IDNO, and MessageBox returns that answer as its
    // own.
    SetMessageBoxAnswerer([&](const MessageBoxRequest& request) {
      asked.push_back(request);
      return IDNO;
    });
    QCOMPARE(MessageBox(nullptr, "Delete C:\\A.TXT ?", "KRAX", MB_YESNOCANCEL | MB_ICONQUESTION),
             IDNO);
    // Clears the answerer so the next test gets a real box.
    SetMessageBoxAnswerer({});
    QCOMPARE(asked.size(), std::size_t(1));
    QCOMPARE(asked[0].text, std::string("Delete C:\\A.TXT ?"));
    QCOMPARE(asked[0].caption, std::string("KRAX"));
    QCOMPARE(asked[0].style, MB_YESNOCANCEL | MB_ICONQUESTION);
  }

  // A real box, answered by a key: its buttons, its default and its Esc answer.
  void RealBoxesAnswerAsWindowsDoes_data() {
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK, Enter") << MB_OK << int(Qt::Key_Return) << QStringList{"OK"} << IDOK;
    // With only an OK button, Esc still answers IDOK. With OK and Cancel it answers IDCANCEL.
    QTest::newRow("OK, Esc") << (MB_OK | MB_ICONHAND) << int(Qt::Key_Escape) << QStringList{"OK"}
                             << IDOK;
    QTest::newRow("OK Cancel, Esc") << (MB_OKCANCEL | MB_ICONHAND) << int(Qt::Key_Escape)
                                    << QStringList{"OK", "Cancel"} << IDCANCEL;
    QTest::newRow("OK Cancel, Enter")
        << MB_OKCANCEL << int(Qt::Key_Return) << QStringList{"OK", "Cancel"} << IDOK;
    // MB_DEFBUTTON2 makes the second button, No, the one Enter chooses.
    QTest::newRow("second default") << (MB_YESNOCANCEL | MB_DEFBUTTON2) << int(Qt::Key_Return)
                                    << QStringList{"&Yes", "&No", "Cancel"} << IDNO;
    QTest::newRow("Yes No, Enter")
        << MB_YESNO << int(Qt::Key_Return) << QStringList{"&Yes", "&No"} << IDYES;
  }
  void RealBoxesAnswerAsWindowsDoes() {
    QFETCH(unsigned, style);
    QFETCH(int, key);
    QFETCH(QStringList, buttons);
    QFETCH(int, answer);
    QStringList seen;
    QString text;
    // The zero-delay timer fires once the modal box's event loop runs. It finds the box as the
    // active modal widget, records its text and buttons, and presses the key that closes it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      text = box->text();
      for (QAbstractButton* button : box->buttons())
        seen << button->text();
      QTest::keyClick(box, Qt::Key(key));
    });
    // MessageBox blocks in the modal loop until the timer's key press closes the box.
    QCOMPARE(MessageBox(nullptr, "Sure ?!?", "KRAX", style), answer);
    QCOMPARE(text, QString("Sure ?!?"));
    QCOMPARE(seen, buttons);
  }
};

}  // namespace
}  // namespace win

QTEST_MAIN(win::MessageBoxTest)
#include "message_box_test.moc"
