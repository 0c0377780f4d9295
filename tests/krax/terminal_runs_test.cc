// krax run from a shell in a real terminal: questions and Ctrl+C, output to a pipe, terminals
// of the usual sizes and types, and a reader that goes away.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/krax_run.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

class KraxInATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    drive.WriteFile("A.TMP", "first");
    drive.WriteFile("B.TMP", "second");
  }

  // A shell with the prompt "shell> " in a terminal of the given size.
  void OpenTerminal(int columns = 80, int rows = 25) {
    terminal = std::make_unique<test::TmuxSession>(
        std::vector<std::string>{"env", "PS1=shell> ", "sh"}, columns, rows);
    ASSERT_TRUE(terminal->started()) << "tmux did not start a session";
    ASSERT_TRUE(terminal->WaitFor("shell>"));
  }

  // Types krax with `arguments` on the drive at the shell, `environment` (NAME=value ...)
  // before it.
  void RunKrax(const std::string& arguments, const std::string& environment = "") {
    terminal->Type("cd " + drive.root() + " && " + KraxEnvironment() + environment +
                   program.path() + " " + arguments);
    terminal->SendKeys({"Enter"});
  }

  // The drive, English, and the program's own configuration directory rather than the user's.
  std::string KraxEnvironment() const {
    return "KRAX_DRIVES='C=" + drive.root() + "' LC_ALL=C XDG_CONFIG_HOME='" +
           program.user_config().root() + "' ";
  }

  // Types krax /CV '*.TMP' on the drive at the shell, the command line ending with `rest`.
  void RunConfirmingEachFile(const std::string& rest) { RunKrax("/CV '*.TMP'" + rest); }

  // Answers Y to the question about A.TMP and waits for the one about B.TMP.
  void AnswerTheFirstQuestion() {
    ASSERT_TRUE(terminal->WaitFor("C:\\A.TMP - Delete (Y/Z/N) ? N")) << Screen();
    terminal->SendKeys({"y"});
    ASSERT_TRUE(terminal->WaitFor("C:\\B.TMP - Delete (Y/Z/N) ? N")) << Screen();
  }

  std::string Screen() { return Joined(terminal->Rows()); }

  static std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
      text += row + "\n";
    return text;
  }

  test::KraxProgram program{KRAX_EXECUTABLE};
  test::TempTree drive;
  std::unique_ptr<test::TmuxSession> terminal;
};

// Ctrl+C stops the run as Esc does: stop message, totals, nothing more deleted; then krax ends
// by SIGINT, so that the shell stops the rest of the command line, as a loop of krax calls
// must stop at the first Ctrl+C.
TEST_F(KraxInATerminal, CtrlCAtAQuestionStopsTheRunWithItsTotals) {
  ASSERT_NO_FATAL_FAILURE(OpenTerminal());
  RunConfirmingEachFile("; echo \"went on\"");
  ASSERT_NO_FATAL_FAILURE(AnswerTheFirstQuestion());
  terminal->SendKeys({"C-c"});
  ASSERT_TRUE(terminal->WaitFor("Deleted : 1 Files - 0 Directories - 5 Bytes.")) << Screen();
  ASSERT_TRUE(terminal->WaitFor("\nshell>")) << Screen();
  terminal->Type("echo \"status $?\"\n");
  ASSERT_TRUE(terminal->WaitFor("status 130")) << Screen();
  EXPECT_EQ(Screen().find("went on"), std::string::npos);

  const std::string screen = Screen();
  EXPECT_NE(screen.find("C:\\A.TMP - 5 - Deleted"), std::string::npos) << screen;
  EXPECT_NE(screen.find("KRAX Stopped.\nDeleted : 1 Files - 0 Directories - 5 Bytes."),
            std::string::npos)
      << screen;
  EXPECT_FALSE(drive.Exists("A.TMP"));
  EXPECT_TRUE(drive.Exists("B.TMP"));
}

// The questions show on the terminal while they wait; only the result lines reach the pipe.
TEST_F(KraxInATerminal, QuestionsShowOnTheTerminalWhileTheOutputGoesToAPipe) {
  ASSERT_NO_FATAL_FAILURE(OpenTerminal());
  RunConfirmingEachFile(" | sed 's/^/piped: /'");
  ASSERT_NO_FATAL_FAILURE(AnswerTheFirstQuestion());
  terminal->SendKeys({"n"});
  ASSERT_TRUE(terminal->WaitFor("piped: Deleted : 1 Files - 0 Directories - 5 Bytes."));

  const std::string screen = Screen();
  EXPECT_NE(screen.find("piped: C:\\A.TMP - 5 - Deleted\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("piped: C:\\A.TMP - Delete"), std::string::npos) << screen;
  EXPECT_FALSE(drive.Exists("A.TMP"));
  EXPECT_TRUE(drive.Exists("B.TMP"));
}

// Answers piped in while the screen shows on the terminal: one a line, an empty line for the
// default answer (N).
TEST_F(KraxInATerminal, AnswersFromAPipeAreReadByLines) {
  const struct {
    const char* answers;
    bool b_kept;
  } cases[] = {{"yes |", false}, {"printf 'y\\n\\n' |", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answers);
    drive.WriteFile("A.TMP", "first");
    drive.WriteFile("B.TMP", "second");
    ASSERT_NO_FATAL_FAILURE(OpenTerminal());
    terminal->Type(std::string(c.answers) + " env " + KraxEnvironment() + "sh -c 'cd " +
                   drive.root() + " && " + program.path() + " /CV \\*.TMP'; echo end-$((1+1))");
    terminal->SendKeys({"Enter"});
    ASSERT_TRUE(terminal->WaitFor("end-2")) << Screen();
    EXPECT_FALSE(drive.Exists("A.TMP")) << Screen();
    EXPECT_EQ(drive.Exists("B.TMP"), c.b_kept) << Screen();
  }
}

// 80 x 24 is the usual default: the title's empty fifth row is left out there.
TEST_F(KraxInATerminal, TheScreenFitsTerminalsOf24And25Rows) {
  for (const int rows : {24, 25}) {
    SCOPED_TRACE(rows);
    ASSERT_NO_FATAL_FAILURE(OpenTerminal(80, rows));
    RunKrax("/L '*.TMP'; echo end-$((1+1))");
    ASSERT_TRUE(terminal->WaitFor("end-2")) << Screen();
    const std::vector<std::string> screen = terminal->Rows();
    ASSERT_GE(screen.size(), 9u);
    EXPECT_EQ(screen[0], "KRAX /L *.TMP");
    EXPECT_EQ(screen[1], "the Omnierase command v1.00");
    EXPECT_EQ(screen[3], "Type <ESC> to stop KRAX action.");
    const std::size_t first = rows == 24 ? 4 : 5;
    if (rows == 25) {
      EXPECT_EQ(screen[4], "");
    }
    EXPECT_EQ(screen[first], "C:\\A.TMP - 5");
    EXPECT_EQ(screen[first + 1], "C:\\B.TMP - 6");
    EXPECT_EQ(screen[first + 2], "Listed : 2 Files - 0 Directories - 11 Bytes.");
  }
}

// A terminal without cursor addressing, or too small for the screen, gets lines of text as a log
// wants them: the banner once, the title line alone, no rule and no key hint. The questions
// still show, and still take their keys.
TEST_F(KraxInATerminal, DumbAndSmallTerminalsGetPlainLines) {
  const struct {
    const char* name;
    int columns;
    int rows;
    const char* environment;
  } cases[] = {{"dumb", 80, 25, "TERM=dumb "}, {"60 x 20", 60, 20, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drive.WriteFile("A.TMP", "first");
    drive.WriteFile("B.TMP", "second");
    ASSERT_NO_FATAL_FAILURE(OpenTerminal(c.columns, c.rows));
    RunKrax("/CV '*.TMP'", c.environment);
    ASSERT_NO_FATAL_FAILURE(AnswerTheFirstQuestion());
    terminal->SendKeys({"n"});
    ASSERT_TRUE(terminal->WaitFor("Deleted : 1 Files - 0 Directories - 5 Bytes.")) << Screen();
    const std::string screen = Joined(terminal->History());
    EXPECT_NE(screen.find("the Omnierase command v1.00\n\nKRAX /CV *.TMP\nC:\\A.TMP - 5 - "
                          "Deleted\nDeleted : 1 Files"),
              std::string::npos)
        << screen;
    EXPECT_EQ(screen.find("Type <ESC>"), std::string::npos) << screen;
    EXPECT_FALSE(drive.Exists("A.TMP"));
    EXPECT_TRUE(drive.Exists("B.TMP"));
  }
}

// vt100's description asks for padding ($<5>): tputs turns it into what the terminal needs.
TEST_F(KraxInATerminal, TerminfoPaddingIsNeverPrinted) {
  ASSERT_NO_FATAL_FAILURE(OpenTerminal());
  RunKrax("/L '*.TMP'", "TERM=vt100 ");
  ASSERT_TRUE(terminal->WaitFor("Listed : 2 Files")) << Screen();
  const std::string screen = Screen();
  EXPECT_EQ(screen.find("$<"), std::string::npos) << screen;
  EXPECT_NE(screen.find("\nC:\\A.TMP - 5\n"), std::string::npos) << screen;
}

// With several specifications each gets a new title; what the screen showed before goes into
// the scrollback, not away.
TEST_F(KraxInATerminal, ANewTitlePushesTheScreenIntoTheScrollback) {
  ASSERT_NO_FATAL_FAILURE(OpenTerminal());
  RunKrax("/L A.TMP B.TMP");
  ASSERT_TRUE(terminal->WaitFor("Listed : 2 Files")) << Screen();
  const std::string shown = Screen();
  EXPECT_EQ(shown.find("C:\\A.TMP - 5"), std::string::npos) << shown;
  const std::string history = Joined(terminal->History());
  EXPECT_NE(history.find("Type <ESC> to stop KRAX action.\n\nC:\\A.TMP - 5\n"), std::string::npos)
      << history;
}

// krax ... | head -1: the reader goes away while krax still writes; the terminal, whose keys
// krax reads, must not stay raw.
TEST_F(KraxInATerminal, AReaderThatGoesAwayGivesTheTerminalBack) {
  for (int file = 0; file < 10000; ++file) {
    char name[16];
    std::snprintf(name, sizeof name, "F%05d.LST", file);
    drive.WriteFile(name, "");
  }
  ASSERT_NO_FATAL_FAILURE(OpenTerminal());
  RunKrax(
      "/L '*.LST' | head -1; stty -a | tr ' ;' '\\n\\n' | grep -x -e -icanon -e icanon"
      " -e -echo -e echo; echo end-$((1+1))");
  ASSERT_TRUE(terminal->WaitFor("end-2", std::chrono::seconds(30))) << Screen();
  const std::string screen = Screen();
  EXPECT_NE(screen.find("\nicanon\necho\nend-2"), std::string::npos) << screen;
}

}  // namespace
