// The program's start, its checks of the command line and its work through the parameters,
// run end to end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "build_info.h"
#include "tests/krax/krax_fixture.h"

namespace krax {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

TEST_F(KraxTest, WithoutParametersShowsTheHintsInBothLanguages) {
  tree.WriteFile("A.TMP", "x");
  const test::KraxOutput out = Krax({});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_EQ(out.lines, (Lines{"the Omnierase command v1.00", "", "Type  KRAX /H for english help",
                              "Tapez KRAX /A pour de l'aide en français"}));
  EXPECT_TRUE(tree.Exists("A.TMP"));
}

// --version anywhere on the line: the version alone, nothing touched.
TEST_F(KraxTest, VersionIsWrittenAloneOnStandardOutput) {
  tree.WriteFile("A.TMP", "x");
  const test::KraxOutput out = Krax({"*.TMP", "--version"});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_EQ(out.lines, (Lines{"krax "s + build_info::kVersion}));
  EXPECT_TRUE(tree.Exists("A.TMP"));
}

TEST_F(KraxTest, RefusedCommandLinesDeleteNothing) {
  struct Case {
    std::string defaults;
    std::vector<std::string> arguments;
    std::string message;
  };
  const Case cases[] = {
      {"", {"/RQ", "*.TMP"}, "Unknown option 'Q'"},
      {"", {"*.TMP", "/E"}, "Unknown option 'E'"},
      {"", {"/Y", "*.TMP"}, "Unknown option 'Y'"},
      {"E", {"*.TMP", "-vq"}, "Option inconnue 'Q'"},
      {"", {"/ON", "010191", "*.TMP"}, "F, N and O options are not combinable."},
      {"E", {"/FO", "010191"}, "Les options F, N et O ne sont pas combinables."},
      {"",
       {"/O", "/N", "010191", "*.TMP"},
       "F, N and O options must be followed by the corresponding parameter."},
      {"", {"*.TMP", "/O", "31129"}, "Incorrect date specification with N or O option : 31129"},
      {"E",
       {"*.TMP", "/O", "123191"},
       "Spécification de date incorrecte avec l'option N ou O : 123191"},
      {"",
       {"*.TMP", "/N", "01011979"},
       "Incorrect date specification with N or O option : 01011979"},
      {"", {"*.TMP", "/f", "nolist.txt"}, "File NOLIST.TXT not found."},
      {"E", {"*.TMP", "/F", "NOLIST.TXT"}, "Fichier NOLIST.TXT non trouvé."},
      // Typed long names would be cut to another file's name: report.txt, old_vers.
      {"", {"*.TMP", "report.txt.bak"}, "Not a DOS 8.3 name : REPORT.TXT.BAK"},
      {"", {"*.TMP", "report.txt.bak"}, "It would be cut: type the short name that KRAX /L shows."},
      {"E", {"/R", "old_version"}, "Pas un nom DOS 8.3 : OLD_VERSION"},
      {"E", {"/R", "old_version"}, "Il serait coupé : tapez le nom court que montre KRAX /L."},
      {"", {R"(C:\REPORT.TEXT)"}, R"(Not a DOS 8.3 name : C:\REPORT.TEXT)"},
      // A long name that one entry bears but for letter case: the refusal says what to type.
      {"", {"/V", "report_2021.txt"}, "report_2021.txt is RE~3NS0U.TXT"},
      {"E", {"/V", R"(C:\REPORT_2021.TXT)"}, "report_2021.txt est RE~3NS0U.TXT"},
      // Split at the blank, the quoted path would be C:\MY and .\DOCS\*.* of the current
      // directory.
      {"", {"/R", R"(C:\MY DOCS\*.*)"}, R"(Blank inside a parameter : 'C:\MY DOCS\*.*')"},
      {"",
       {"/R", R"(C:\MY DOCS\*.*)"},
       "A DOS name holds no blank: type the short name that KRAX /L shows."},
      {"E", {"*.TMP", " /V *.BAK "}, "Blanc dans un paramètre : ' /V *.BAK '"},
      {"E",
       {"*.TMP", "a b"},
       "Un nom DOS n'a pas de blanc : tapez le nom court que montre KRAX /L."},
  };
  tree.WriteFile("A.TMP", "x");
  tree.WriteFile("report.txt", "x");
  tree.WriteFile("report_2021.txt", "x");
  tree.WriteFile("old_vers/x.txt", "x");
  tree.WriteFile("my/x.txt", "x");
  tree.WriteFile("docs/x.txt", "x");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.message);
    WriteDefaults(test.defaults);
    const test::KraxOutput out = Krax(test.arguments);
    EXPECT_EQ(out.exit_code, 2);
    EXPECT_TRUE(out.Has(test.message)) << out.Text();
    // The output is not a terminal: a script sees the refusal on standard error too.
    EXPECT_NE(out.errors.find(test.message + "\n"), std::string::npos) << out.errors;
    for (const char* kept :
         {"A.TMP", "report.txt", "report_2021.txt", "old_vers/x.txt", "my/x.txt", "docs/x.txt"})
      EXPECT_TRUE(tree.Exists(kept)) << kept;
  }
}

TEST_F(KraxTest, HelpOrEditorRequestWinsOverEverything) {
  tree.WriteFile("A.TMP", "x");
  for (const char* request : {"/H", "-A", "/?", "/HELP"}) {
    EXPECT_EQ(Krax({"*.*", "/R", request}).exit_code, 0);
    EXPECT_TRUE(tree.Exists("A.TMP")) << request;
  }
  Krax({"/RH", "*.*"});  // only the second character asks for help
  EXPECT_FALSE(tree.Exists("A.TMP"));
}

TEST_F(KraxTest, OptionsHoldForTheParametersAfterThem) {
  tree.WriteFile("A.BAK", "abc");
  tree.WriteFile("B.TMP", "abc");
  tree.WriteFile("C.OLD", "abc");
  tree.WriteFile("SUB/D.OLD", "abc");
  const test::KraxOutput out = Krax({"*.BAK", "/V", "*.TMP", "/V", "*.OLD", "/R", "/O"});
  EXPECT_FALSE(out.Has(R"(C:\A.BAK - 3 - Deleted)")) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\B.TMP - 3 - Deleted)")) << out.Text();
  EXPECT_FALSE(out.Has(R"(C:\C.OLD - 3 - Deleted)"));
  EXPECT_TRUE(out.Has("Deleted : 3 Files - 0 Directories - 9 Bytes."));
  EXPECT_FALSE(tree.Exists("A.BAK") || tree.Exists("B.TMP") || tree.Exists("C.OLD"));
  EXPECT_TRUE(tree.Exists("SUB/D.OLD"));  // R came after the specification; the O is ignored
}

TEST_F(KraxTest, DefaultsFileFlipsTheStartValuesAndShowsInTheTitle) {
  tree.WriteFile("A.BAK");
  tree.WriteFile("SUB/B.BAK");
  WriteDefaults("r");
  Krax({"/R", "*.BAK"});
  EXPECT_FALSE(tree.Exists("A.BAK"));
  EXPECT_TRUE(tree.Exists("SUB/B.BAK"));  // R flipped back off

  WriteDefaults("C R");
  const test::KraxOutput out = Krax({"/V", "*.XYZ"});
  EXPECT_EQ(out.lines, (Lines{"the Omnierase command v1.00", "", "KRAX [/CR] /V *.XYZ",
                              "Deleted : 0 Files - 0 Directories - 0 Bytes."}));
}

TEST_F(KraxTest, UnreadableDefaultsFileLeavesTheStartValues) {
  tree.WriteFile("SUB/B.BAK");
  program.directory().MakeDirectory("KRAX.CFG");
  EXPECT_EQ(Krax({"/R", "*.BAK"}).exit_code, 0);
  EXPECT_FALSE(tree.Exists("SUB/B.BAK"));  // R was on: the file did not flip it back
}

TEST_F(KraxTest, DateLimitsExcludeTheDayItself) {
  const struct {
    const char* name;
    std::time_t stamp;
  } files[] = {
      {"OLD1.TXT", LocalTime(1990, 12, 31, 23, 59, 58)},  // taken by O 010191
      {"OLD2.TXT", LocalTime(1991, 1, 1, 0, 0, 0)},
      {"NEW1.TXT", LocalTime(1991, 1, 1, 23, 59, 58)},  // kept by N 010191
      {"NEW2.TXT", LocalTime(1991, 1, 2, 0, 0, 0)},
  };
  for (const auto& file : files) {
    tree.WriteFile(file.name);
    tree.SetModified(file.name, file.stamp);
  }
  Krax({"/O", "010191", "OLD*.TXT", "/N", "010191", "NEW*.TXT"});
  EXPECT_FALSE(tree.Exists("OLD1.TXT"));
  EXPECT_TRUE(tree.Exists("OLD2.TXT"));
  EXPECT_TRUE(tree.Exists("NEW1.TXT"));
  // The O limit still holds for the second specification: nothing is both after and before.
  EXPECT_TRUE(tree.Exists("NEW2.TXT"));
  Krax({"/N", "010191", "NEW*.TXT"});
  EXPECT_TRUE(tree.Exists("NEW1.TXT"));
  EXPECT_FALSE(tree.Exists("NEW2.TXT"));
}

// From 2044 on a packed year reaches the top bit; the limits must still order such dates after
// the earlier ones.
TEST_F(KraxTest, DateLimitsHoldForYearsPast2043) {
  tree.WriteFile("Y2020.TXT");
  tree.SetModified("Y2020.TXT", LocalTime(2020, 6, 1, 12, 0, 0));
  tree.WriteFile("Y2050.TXT");
  tree.SetModified("Y2050.TXT", LocalTime(2050, 6, 1, 12, 0, 0));
  Krax({"/N", "010150", "*.TXT"});
  EXPECT_TRUE(tree.Exists("Y2020.TXT"));
  EXPECT_FALSE(tree.Exists("Y2050.TXT"));
  tree.WriteFile("Y2050.TXT");
  tree.SetModified("Y2050.TXT", LocalTime(2050, 6, 1, 12, 0, 0));
  Krax({"/O", "010145", "*.TXT"});
  EXPECT_FALSE(tree.Exists("Y2020.TXT"));
  EXPECT_TRUE(tree.Exists("Y2050.TXT"));
}

TEST_F(KraxTest, ListFileEntriesAreCutAtTheirFirstBlank) {
  tree.WriteFile("OLD/X.BAK");
  tree.WriteFile("KEEP/Y.BAK");
  tree.WriteFile("A.TMP");
  tree.WriteFile("B.TXT");
  tree.WriteFile("LIST.TXT", "c:\\old\\*.bak   old backups\r\n"s + " C:\\KEEP\\*.BAK\r\n" +
                                 std::string(10000, 'A') + "\r\n" + "\x01\x02\xff\x00junk\n"s +
                                 "B.TXT\x00*.*\n"s + "*.TMP");
  const test::KraxOutput out = Krax({"/F", "LIST.TXT"});
  EXPECT_EQ(out.exit_code, 1);  // a line was passed over
  EXPECT_TRUE(out.Has("List file LIST.TXT, line 3 skipped: longer than 4096 characters"))
      << out.Text();
  EXPECT_FALSE(tree.Exists("OLD/X.BAK"));
  EXPECT_TRUE(tree.Exists("KEEP/Y.BAK"));
  EXPECT_FALSE(tree.Exists("A.TMP"));    // the last line, without an ending
  EXPECT_FALSE(tree.Exists("B.TXT"));    // cut at the control character
  EXPECT_TRUE(tree.Exists("LIST.TXT"));  // nothing took the rest of that line for a mask
}

TEST_F(KraxTest, DirectoryNotFoundIsReportedWithVerbose) {
  EXPECT_TRUE(Krax({"/V", R"(C:\NOPE\SUB\*.*)"}).Has(R"(Directory C:\NOPE\SUB not found.)"));
  EXPECT_FALSE(Krax({R"(C:\NOPE\*.*)"}).Has(R"(Directory C:\NOPE not found.)"));
  WriteDefaults("E");
  EXPECT_TRUE(Krax({"/V", R"(NOPE\*.*)"}).Has("Répertoire NOPE non trouvé."));
}

TEST_F(KraxTest, AcrossDrivesVisitsEveryDriveThatHasThePath) {
  test::TempTree a, d, e;
  drives = "A=" + a.root() + ";C=" + tree.root() + ";D=" + d.root() + ";E=" + e.root();
  for (test::TempTree* drive : {&a, &tree, &e})
    drive->WriteFile("TEMP/X.TMP");
  d.WriteFile("OTHER/X.TMP");
  tree.WriteFile("X.TMP");
  tree.WriteFile("LIST.TXT", "\\TEMP\\*.TMP\r\n");

  Krax({"/X", "/F", "LIST.TXT"});  // a list file skips drives A and B
  EXPECT_TRUE(a.Exists("TEMP/X.TMP"));
  EXPECT_FALSE(tree.Exists("TEMP/X.TMP") || e.Exists("TEMP/X.TMP"));

  Krax({"/X", R"(\TEMP\*.TMP)"});
  EXPECT_FALSE(a.Exists("TEMP/X.TMP"));
  EXPECT_TRUE(d.Exists("OTHER/X.TMP"));
  EXPECT_TRUE(tree.Exists("X.TMP"));

  tree.WriteFile("TEMP/Y.TMP");
  e.WriteFile("TEMP/Y.TMP");
  Krax({"/X", R"(TEMP\*.TMP)"});  // no leading backslash: the current drive only
  EXPECT_FALSE(tree.Exists("TEMP/Y.TMP"));
  EXPECT_TRUE(e.Exists("TEMP/Y.TMP"));
}

TEST_F(KraxTest, StartDirectoryDeletedEndsTheRun) {
  tree.WriteFile("WORK/A.TXT", "abc");
  tree.WriteFile("OTHER/B.TXT");
  directory = "WORK";
  const test::KraxOutput out = Krax({"/RV", R"(C:\WORK)", R"(C:\OTHER\*.*)"});
  EXPECT_EQ(out.exit_code, 1);  // the rest of the command line was not done
  EXPECT_TRUE(out.Has("Current directory deleted. KRAX stopped.")) << out.Text();
  EXPECT_TRUE(out.Has("Deleted : 1 Files - 1 Directories - 3 Bytes."));
  EXPECT_FALSE(tree.Exists("WORK"));
  EXPECT_TRUE(tree.Exists("OTHER/B.TXT"));  // the run ended there

  tree.WriteFile("WORK/A.TXT");
  tree.WriteFile("LIST.TXT", "C:\\WORK\r\nC:\\OTHER\\*.*\r\n");
  const test::KraxOutput listed = Krax({"/R", "/F", R"(C:\LIST.TXT)"});
  EXPECT_TRUE(listed.Has("Current directory deleted. KRAX stopped.")) << listed.Text();
  for (const std::string& line : listed.lines)
    EXPECT_FALSE(line.starts_with("Deleted : "));
  EXPECT_TRUE(tree.Exists("OTHER/B.TXT"));
}

TEST_F(KraxTest, ListFileEntriesPassedOverSayWhichAndWhy) {
  tree.WriteFile("A.TMP");
  tree.WriteFile("report.txt");
  tree.WriteFile("report_2021.txt");
  tree.WriteFile("SUB/old_version.txt");
  tree.WriteFile("LIST.TXT",
                 "report.txt.bak\r\nreport_2021.txt\r\nsub\\old_version.txt\r\n*.TMP\r\n");
  const test::KraxOutput out = Krax({"/F", "LIST.TXT"});
  // Where one entry bears the long name, the line says which 8.3 name to write instead.
  EXPECT_TRUE(out.Has("List file LIST.TXT, line 1 skipped: not a DOS 8.3 name, it would be cut"))
      << out.Text();
  EXPECT_TRUE(
      out.Has("List file LIST.TXT, line 2 skipped: not a DOS 8.3 name, it would be cut; "
              "report_2021.txt is RE~3NS0U.TXT"))
      << out.Text();
  EXPECT_TRUE(
      out.Has("List file LIST.TXT, line 3 skipped: not a DOS 8.3 name, it would be cut; "
              "old_version.txt is OL~CK8CM.TXT"))
      << out.Text();
  for (const char* kept : {"report.txt", "report_2021.txt", "SUB/old_version.txt"})
    EXPECT_TRUE(tree.Exists(kept)) << kept;
  EXPECT_FALSE(tree.Exists("A.TMP"));
  EXPECT_EQ(out.exit_code, 1);
  WriteDefaults("E");
  EXPECT_TRUE(Krax({"/F", "LIST.TXT"})
                  .Has("Fichier liste LIST.TXT, ligne 2 ignorée : pas un nom DOS 8.3, il serait "
                       "coupé ; report_2021.txt est RE~3NS0U.TXT"));
  WriteDefaults("");

  // Checked before the run, then deleted by the specification before it.
  const test::KraxOutput gone = Krax({"LIST.TXT", "/F", "LIST.TXT"});
  EXPECT_FALSE(tree.Exists("LIST.TXT"));
  EXPECT_TRUE(gone.Has("File LIST.TXT not found.")) << gone.Text();
  EXPECT_EQ(gone.exit_code, 1);
}

TEST_F(KraxTest, AnEmptyDriveTableIsRefused) {
  tree.WriteFile("A.TMP");
  drives = "";
  const test::KraxOutput out = Krax({"*.TMP"});
  EXPECT_EQ(out.exit_code, 2);
  EXPECT_NE(out.errors.find("KRAX_DRIVES is set but empty"), std::string::npos) << out.errors;
  EXPECT_TRUE(tree.Exists("A.TMP"));
}

// Starts the program with its output in `out`, in a child that `prepare` sets up first (exit
// code 99 when that fails).
template <typename Prepare>
pid_t StartInChild(const KraxSession& session, const std::vector<std::string>& arguments,
                   const std::string& out, Prepare prepare) {
  std::vector<std::string> texts{session.program.path()};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(texts.size() + 1);
  for (std::string& text : texts)
    argv.push_back(text.data());
  argv.push_back(nullptr);
  std::string drives = "KRAX_DRIVES=" + session.drives;
  const pid_t child = fork();
  if (child == 0) {
    const int output = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(output, 1);
    dup2(output, 2);
    if (chdir(session.tree.root().c_str()) != 0 || !prepare()) _exit(99);
    putenv(drives.data());
    execv(argv[0], argv.data());
    _exit(98);
  }
  return child;
}

int WaitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Without /proc the program cannot find its own directory: it runs on the start values.
TEST_F(KraxTest, WithoutItsOwnDirectoryTheProgramRunsOnTheStartValues) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizers' runtime reads its options and stops threads through /proc";
#endif
  tree.WriteFile("A.TMP");
  WriteDefaults("L");  // would make the run list only, were it read
  test::TempTree io;
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' leak check at exit needs /proc";
#endif
  const int status = WaitFor(StartInChild(*this, {"*.TMP"}, io.Path("out"), [] {
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           umount2("/proc", MNT_DETACH) == 0;
  }));
  if (WIFEXITED(status) && WEXITSTATUS(status) == 99) GTEST_SKIP() << "cannot hide /proc here";
  const std::string out = io.ReadFile("out");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << out;
  EXPECT_NE(out.find("Deleted : 1 Files"), std::string::npos) << out;
  EXPECT_FALSE(tree.Exists("A.TMP"));
}

// SIGTERM stops like Esc (stop message, totals), then ends the program by that signal.
TEST_F(KraxTest, SigtermStopsWithTheTotalsThenEndsTheProgramByIt) {
  tree.WriteFile("A.TMP");
  test::TempTree io;
  int keys[2];
  ASSERT_EQ(pipe(keys), 0);
  const pid_t child = StartInChild(*this, {"/C", "*.TMP"}, io.Path("out"), [&] {
    close(keys[1]);
    return dup2(keys[0], 0) == 0;
  });
  close(keys[0]);
  // The banner comes out when the question waits for its key.
  for (int wait = 0; wait < 1000 && io.ReadFile("out").find("v1.00") == std::string::npos; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  kill(child, SIGTERM);
  const int status = WaitFor(child);
  close(keys[1]);
  const std::string out = io.ReadFile("out");
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status << out;
  EXPECT_NE(out.find("KRAX Stopped.\nDeleted : 0 Files"), std::string::npos) << out;
  EXPECT_TRUE(tree.Exists("A.TMP"));
}

// A closed terminal (SIGHUP), a quit key (SIGQUIT) and SIGTERM stop a run of zero fills the
// same way: the file under way is finished, the totals are written, and the program ends by
// the signal. No file is ever left filled under its name.
TEST_F(KraxTest, StopSignalsDuringZeroFillsLeaveNoFilledFileBehind) {
  constexpr int kFiles = 12;
  const std::string content(4 << 20, 'x');
  for (const int signal : {SIGHUP, SIGQUIT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    for (int file = 0; file < kFiles; ++file)
      tree.WriteFile("F" + std::to_string(file) + ".DAT", content);
    test::TempTree io;
    const pid_t child = StartInChild(*this, {"/ZV", "*.DAT"}, io.Path("out"), [] { return true; });
    // The signal comes once the fills are under way.
    for (int wait = 0; wait < 2000 && tree.Exists("F0.DAT"); ++wait)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(child, signal);
    const int status = WaitFor(child);
    const std::string out = io.ReadFile("out");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status << out;
    EXPECT_NE(out.find("Deleted : "), std::string::npos) << out;
    for (int file = 0; file < kFiles; ++file) {
      const std::string name = "F" + std::to_string(file) + ".DAT";
      if (tree.Exists(name)) {
        EXPECT_TRUE(tree.ReadFile(name) == content) << name;
      }
    }
  }
}

}  // namespace
}  // namespace krax
