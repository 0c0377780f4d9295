// krax run from a shell in a real terminal, asking about two files: Ctrl+C at a question, and
// questions answered at the terminal while the output goes to a pipe.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/krax_run.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

class KraxInATerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    drive.WriteFile("A.TMP", "first");
    drive.WriteFile("B.TMP", "second");
    ASSERT_TRUE(terminal.started()) << "tmux did not start a session";
    ASSERT_TRUE(terminal.WaitFor("shell>"));
  }

  // Types krax /CV '*.TMP' on the drive at the shell, the command line ending with `rest`.
  void RunConfirmingEachFile(const std::string& rest) {
    terminal.Type("cd " + drive.root() + " && KRAX_DRIVES='C=" + drive.root() + "' " +
                  program.path() + " /CV '*.TMP'" + rest);
    terminal.SendKeys({"Enter"});
  }

  std::string Screen() {
    std::string text;
    for (const std::string& row : terminal.Rows())
      text += row + "\n";
    return text;
  }

  test::KraxProgram program{KRAX_EXECUTABLE};
  test::TempTree drive;
  test::TmuxSession terminal{{"env", "PS1=shell> ", "sh"}, 80, 25};
};

// Ctrl+C stops the run as Esc does: stop message, totals, nothing more deleted; then krax ends
// by SIGINT, so that the shell stops the rest of the command line, as a loop of krax calls
// must stop at the first Ctrl+C.
TEST_F(KraxInATerminal, CtrlCAtAQuestionStopsTheRunWithItsTotals) {
  RunConfirmingEachFile("; echo \"went on\"");
  ASSERT_TRUE(terminal.WaitFor("C:\\A.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"y"});
  ASSERT_TRUE(terminal.WaitFor("C:\\B.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"C-c"});
  ASSERT_TRUE(terminal.WaitFor("Deleted : 1 Files - 0 Directories - 5 Bytes.")) << Screen();
  ASSERT_TRUE(terminal.WaitFor("\nshell>")) << Screen();
  terminal.Type("echo \"status $?\"\n");
  ASSERT_TRUE(terminal.WaitFor("status 130")) << Screen();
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
  RunConfirmingEachFile(" | sed 's/^/piped: /'");
  ASSERT_TRUE(terminal.WaitFor("C:\\A.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"y"});
  ASSERT_TRUE(terminal.WaitFor("C:\\B.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"n"});
  ASSERT_TRUE(terminal.WaitFor("piped: Deleted : 1 Files - 0 Directories - 5 Bytes."));

  const std::string screen = Screen();
  EXPECT_NE(screen.find("piped: C:\\A.TMP - 5 - Deleted\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("piped: C:\\A.TMP - Delete"), std::string::npos) << screen;
  EXPECT_FALSE(drive.Exists("A.TMP"));
  EXPECT_TRUE(drive.Exists("B.TMP"));
}

}  // namespace
