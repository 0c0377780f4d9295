// krax answering from a terminal while its output goes to a pipe: the questions are shown on
// the terminal as they wait, and only the result lines reach the pipe.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/krax_run.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

TEST(PipedOutputFromATerminal, QuestionsAreShownOnTheTerminalWhileTheyWait) {
  test::KraxProgram program(KRAX_EXECUTABLE);
  test::TempTree drive;
  drive.WriteFile("A.TMP", "first");
  drive.WriteFile("B.TMP", "second");

  test::TmuxSession terminal({"env", "PS1=shell> ", "sh"}, 80, 25);
  ASSERT_TRUE(terminal.started()) << "tmux did not start a session";
  ASSERT_TRUE(terminal.WaitFor("shell>"));
  terminal.Type("cd " + drive.root() + " && KRAX_DRIVES='C=" + drive.root() + "' " +
                program.path() + " /CV '*.TMP' | sed 's/^/piped: /'");
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("C:\\A.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"y"});
  ASSERT_TRUE(terminal.WaitFor("C:\\B.TMP - Delete (Y/Z/N) ? N"));
  terminal.SendKeys({"n"});
  ASSERT_TRUE(terminal.WaitFor("piped: Deleted : 1 Files - 0 Directories - 5 Bytes."));

  std::string screen;
  for (const std::string& row : terminal.Rows())
    screen += row + "\n";
  EXPECT_NE(screen.find("piped: C:\\A.TMP - 5 - Deleted\n"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("piped: C:\\A.TMP - Delete"), std::string::npos) << screen;
  EXPECT_FALSE(drive.Exists("A.TMP"));
  EXPECT_TRUE(drive.Exists("B.TMP"));
}

}  // namespace
