/*
 * Checks the two message routines, AFFICHERMESSAGE and BLDDISPLAYMESSAGE, through one table of
 * cases. Each row names the routine, a string id, an optional complement and a style. It also
 * gives the text, caption, style and answer of the single box that must result. The fixture's
 * module carries the string table, and two long strings are added under ids 1 and 2 for the length
 * limits.
 */
#include <QTest>

#include "kraxwin/resources/messages.h"
#include "tests/kraxwin/shell_fixture.h"

namespace kraxwin {
namespace {

class MessagesTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheNumberedText_data() {
    QTest::addColumn<bool>("display");  // BLDDISPLAYMESSAGE rather than AFFICHERMESSAGE
    QTest::addColumn<unsigned>("id");
    QTest::addColumn<QString>("complement");  // null: none
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<unsigned>("shown_style");
    QTest::addColumn<int>("answer");
    // A missing string is reported system modal with the hand icon whatever style was asked for,
    // and the call answers 0.
    const unsigned failure = win::MB_SYSTEMMODAL | win::MB_ICONHAND;
    // Two blanks come between the text and the complement. AFFICHERMESSAGE captions its box "KRAX"
    // and BLDDISPLAYMESSAGE captions it "KRAX Windows".
    QTest::newRow("two blanks before the complement")
        << false << 4000u << "NotePad.exe" << win::MB_ICONASTERISK << "Cannot run  NotePad.exe"
        << "KRAX" << win::MB_ICONASTERISK << win::IDOK;
    QTest::newRow("no icon") << false << 20009u << QString() << win::MB_OK << "KRAX Stopped "
                             << "KRAX" << win::MB_OK << win::IDOK;
    // Without a complement the text is shown as stored, with no blank added.
    QTest::newRow("no text without a blank") << false << 20015u << QString() << win::MB_ICONASTERISK
                                             << "KRAX help file KRAX_ENW.HLP not found !"
                                             << "KRAX" << win::MB_ICONASTERISK << win::IDOK;
    // Each routine has its own text for a missing string.
    QTest::newRow("missing string")
        << false << 12345u << "X" << win::MB_ICONEXCLAMATION << "Message d'erreur inconnu"
        << "KRAX" << failure << 0;
    QTest::newRow("missing string, other routine")
        << true << 12345u << "X" << win::MB_ICONEXCLAMATION << "Cannot load string."
        << "KRAX Windows" << failure << 0;
    // Id 0 gives an empty text; with a complement, the box shows a blank followed by the
    // complement.
    QTest::newRow("id 0 with a complement")
        << true << 0u << "TOLVA" << win::MB_ICONASTERISK << " TOLVA"
        << "KRAX Windows" << win::MB_ICONASTERISK << win::IDOK;
    QTest::newRow("id 0 alone") << false << 0u << QString() << win::MB_OK << ""
                                << "KRAX" << win::MB_OK << win::IDOK;
    // The 150-character text, a blank and a 49-character complement make 200 characters, which
    // fit. With one more character of complement, the whole complement is left out and the text is
    // kept.
    QTest::newRow("150 + 49 + 1 fits")
        << false << 1u << QString(49, 'c') << win::MB_OK
        << QString(150, 't') + " " + QString(49, 'c') << "KRAX" << win::MB_OK << win::IDOK;
    QTest::newRow("150 + 50 + 1 does not")
        << false << 1u << QString(50, 'c') << win::MB_OK << QString(150, 't') << "KRAX"
        << win::MB_OK << win::IDOK;
    // The 250-character string under id 2 is shown as its first 199 characters.
    QTest::newRow("texts longer than 199 are cut")
        << false << 2u << QString() << win::MB_OK << QString(199, 'l') << "KRAX" << win::MB_OK
        << win::IDOK;
  }
  void ShowsTheNumberedText() {
    QFETCH(bool, display);
    QFETCH(unsigned, id);
    QFETCH(QString, complement);
    QFETCH(unsigned, style);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(unsigned, shown_style);
    QFETCH(int, answer);
    ShellFixture shell;
    // Long strings for the length rows, beside the fixture's string table.
    shell.module.AddString(1, std::string(150, 't'));
    shell.module.AddString(2, std::string(250, 'l'));
    const std::string extra = complement.toStdString();
    // A null QString means no complement at all, which is not the same as an empty one.
    const std::optional<std::string_view> given =
        complement.isNull() ? std::nullopt : std::optional<std::string_view>(extra);
    // Both routines are called with no owner window.
    const int got = display ? BLDDISPLAYMESSAGE(shell.module, nullptr, id, given, style)
                            : AFFICHERMESSAGE(shell.module, nullptr, id, given, style);
    QCOMPARE(got, answer);
    QCOMPARE(shell.boxes.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(shell.boxes[0].text), text);
    QCOMPARE(QString::fromStdString(shell.boxes[0].caption), caption);
    QCOMPARE(shell.boxes[0].style, shown_style);
  }
};

}  // namespace
}  // namespace kraxwin

QTEST_MAIN(kraxwin::MessagesTest)
#include "messages_test.moc"
