/*
 * Tests Profile, which reads and writes a WIN.INI in a given directory, along with the helpers
 * that locate that directory and read date settings from it. Each test gets a fresh temporary tree
 * in init. Here opens a profile rooted at that tree, so a test writes WIN.INI first and then reads
 * through the profile.
 */
#include <QTest>
#include <cstdlib>

#include "platform/win/profile.h"
#include "tests/support/temp_tree.h"

namespace win {
namespace {

class ProfileTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempTree> tree;
  Profile Here() { return Profile(tree->root()); }

 private slots:
  void init() { tree = std::make_unique<test::TempTree>(); }

  // Every row reads `key` from section krax with the default no and a buffer size. The file has a
  // section Krax and a later KRAX, so the rows check case-blind matching and that only the first
  // matching section is read. Size counts a terminator: size 4 turns abcdefgh into abc, and size 2
  // turns the default no into n.
  void ReadsWithDefaults_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("expected");
    const QString file =
        "[Krax]\r\nConfirmFiles=yes\r\nEmpty=\r\n  Spaced  =  a b  \r\n"
        "Long=abcdefgh\r\n;Commented=yes\r\n[Other]\r\nKey=other\r\n"
        "[KRAX]\r\nKey=second section\r\n";
    QTest::newRow("present") << file << "ConfirmFiles" << 4 << "yes";
    QTest::newRow("key without regard to case") << file << "confirmfiles" << 4 << "yes";
    QTest::newRow("absent gives the default") << file << "Missing" << 4 << "no";
    QTest::newRow("empty stays empty") << file << "Empty" << 4 << "";
    // Blanks around the key and the value are trimmed, and inner blanks are kept.
    QTest::newRow("blanks around removed") << file << "Spaced" << 10 << "a b";
    QTest::newRow("cut to size - 1") << file << "Long" << 4 << "abc";
    QTest::newRow("default cut too") << file << "Missing" << 2 << "n";
    // A line starting with ; is a comment, so the default comes back.
    QTest::newRow("comment is no key") << file << "Commented" << 4 << "no";
    QTest::newRow("other section not read") << file << "Key" << 20 << "no";
    // A null content writes no file at all.
    QTest::newRow("missing file") << QString() << "ConfirmFiles" << 4 << "no";
    // Unparseable bytes give the default rather than a failure.
    QTest::newRow("binary junk") << QString::fromLatin1("\x01\xff[\x02=\n=\n[") << "X" << 4 << "no";
  }
  void ReadsWithDefaults() {
    QFETCH(QString, content);
    QFETCH(QString, key);
    QFETCH(int, size);
    QFETCH(QString, expected);
    // toLatin1 keeps each character as one byte, so the binary row reaches the file byte for byte.
    if (!content.isNull()) tree->WriteFile("WIN.INI", content.toLatin1().toStdString());
    QCOMPARE(Here().GetString("krax", key.toStdString(), "no", size), expected.toStdString());
  }

  // Find returns no value for a missing key, but an empty string for a key with nothing after =.
  // GetInt parses the value and gives its default for a missing key.
  void AbsentIsToldFromEmpty() {
    tree->WriteFile("WIN.INI", "[intl]\niDate=1\nsDate=\n");
    QVERIFY(!Here().Find("intl", "iTime"));
    QCOMPARE(Here().Find("intl", "sDate"), std::optional<std::string>(""));
    QCOMPARE(Here().GetInt("intl", "iDate", 0), 1);
    QCOMPARE(Here().GetInt("intl", "iTime", 5), 5);
  }

  // Only the key's line changes or is added, and other lines, comments and endings stay. A missing
  // key goes after the last entry of its section, before the blank line. A missing section goes at
  // the end after a blank line, in the file's CR LF endings, while a new file gets LF. Only the
  // first matching section and key are replaced, written as given.
  void WritingReplacesOnlyTheKeysLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("replaced in place, CR LF and comments kept")
        << "; my settings\r\n[Krax]\r\nConfirmFiles=no\r\nDate=01.01.90\r\n\r\n[intl]\r\n"
           "iDate=1\r\n"
        << "; my settings\r\n[Krax]\r\nConfirmFiles=yes\r\nDate=01.01.90\r\n\r\n[intl]\r\n"
           "iDate=1\r\n";
    QTest::newRow("added at the end of its section")
        << "[Krax]\nDate=01.01.90\n\n[intl]\niDate=1\n"
        << "[Krax]\nDate=01.01.90\nConfirmFiles=yes\n\n[intl]\niDate=1\n";
    QTest::newRow("section added at the end")
        << "[intl]\r\niDate=1"
        << "[intl]\r\niDate=1\r\n\r\n[Krax]\r\nConfirmFiles=yes\r\n";
    QTest::newRow("first of duplicate sections and keys")
        << "[krax]\nconfirmfiles=no\nCONFIRMFILES=no\n[Krax]\nConfirmFiles=no\n"
        << "[krax]\nConfirmFiles=yes\nCONFIRMFILES=no\n[Krax]\nConfirmFiles=no\n";
    QTest::newRow("new file") << QString() << "[Krax]\nConfirmFiles=yes\n";
  }
  void WritingReplacesOnlyTheKeysLine() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    if (!before.isNull()) tree->WriteFile("WIN.INI", before.toStdString());
    Profile profile = Here();
    std::string error;
    QVERIFY(profile.WriteString("Krax", "ConfirmFiles", "yes", error));
    QCOMPARE(tree->ReadFile("WIN.INI"), after.toStdString());
  }

  // Reading from a directory that does not exist gives the default. Writing creates config/kraxwin
  // and a WIN.INI with LF endings.
  void AMissingDirectoryIsMadeOnWriting() {
    Profile profile(tree->Path("config/kraxwin"));
    QCOMPARE(profile.GetString("Krax", "Date", "", 9), std::string());
    std::string error;
    QVERIFY(profile.WriteString("Krax", "Date", "12.31.91", error));
    QCOMPARE(tree->ReadFile("config/kraxwin/WIN.INI"), std::string("[Krax]\nDate=12.31.91\n"));
  }

  void AFailedWriteLeavesTheOldFileWhole() {
    // A Windows directory that is a file cannot take WIN.INI; one holding a directory named
    // WIN.INI cannot have it replaced. Neither depends on permission bits.
    tree->WriteFile("plain", "x");
    Profile blocked(tree->Path("plain"));
    std::string error;
    // A failed write shows in both the result and a non-empty error text.
    QVERIFY(!blocked.WriteString("Krax", "Date", "1", error));
    QVERIFY(!error.empty());
    tree->MakeDirectory("held/WIN.INI");
    Profile held(tree->Path("held"));
    error.clear();
    QVERIFY(!held.WriteString("Krax", "Date", "1", error));
    QVERIFY(!error.empty());
    // After the failures, the directory named WIN.INI still exists and the file used as a
    // directory keeps its content.
    QVERIFY(tree->Exists("held/WIN.INI"));
    QCOMPARE(tree->ReadFile("plain"), std::string("x"));
  }

  // KRAX_WINDIR wins when set. Otherwise kraxwin under XDG_CONFIG_HOME is used, and otherwise
  // .config/kraxwin under HOME. Each variable is unset before the next fallback is checked, since
  // it would take precedence.
  void WindowsDirectoryFromTheEnvironment() {
    qputenv("KRAX_WINDIR", "/srv/win");
    QCOMPARE(WindowsDirectory(), std::string("/srv/win"));
    qunsetenv("KRAX_WINDIR");
    qputenv("XDG_CONFIG_HOME", "/cfg");
    QCOMPARE(WindowsDirectory(), std::string("/cfg/kraxwin"));
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", "/home/u");
    QCOMPARE(WindowsDirectory(), std::string("/home/u/.config/kraxwin"));
  }

  // With LC_ALL=C and no WIN.INI, the order is 0 and the separator is /. iDate and sDate in [intl]
  // override these, and only sDate's first character is used, so -x gives -. The same profile
  // object sees each rewrite, and a file with sDate but no iDate gives order 0 again.
  void DateSettingsFromTheFileElseTheLocale() {
    qputenv("LC_ALL", "C");
    Profile profile = Here();
    QCOMPARE(ReadDateSettings(profile).order, 0);
    QCOMPARE(ReadDateSettings(profile).separator, std::string("/"));
    tree->WriteFile("WIN.INI", "[intl]\niDate=1\nsDate=-x\n");
    QCOMPARE(ReadDateSettings(profile).order, 1);
    QCOMPARE(ReadDateSettings(profile).separator, std::string("-"));
    tree->WriteFile("WIN.INI", "[intl]\nsDate=.\n");
    QCOMPARE(ReadDateSettings(profile).order, 0);
  }
};

}  // namespace
}  // namespace win

// A GUI-less main, since no widget is created here.
QTEST_GUILESS_MAIN(win::ProfileTest)
#include "profile_test.moc"
