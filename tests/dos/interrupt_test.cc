// Ctrl+C in a real terminal ends a krax run as Esc does: stop message, totals, nothing more
// deleted, and the shell gets its terminal back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/krax_run.h"
#include "tests/support/temp_tree.h"
#include "tests/support/tmux_session.h"

namespace {

TEST(InterruptInATerminal, CtrlCAtAQuestionStopsTheRunWithItsTotals) {
  test::KraxProgram program(KRAX_EXECUTABLE);
  test::TempTree drive;
  drive.WriteFile("A.TMP", "first");
  drive.WriteFile("B.TMP", "second");

  // The prompt is set to "shell>" so that WaitFor can tell when the shell is ready.
  test::TmuxSession terminal({"env", "PS1=shell> ", "sh"}, 80, 25);
  ASSERT_TRUE(terminal.started()) << "tmux did not start a session";
  ASSERT_TRUE(terminal.WaitFor("shell>"));
  // The pattern is quoted so the shell passes it to krax unexpanded, and the echo prints the
  // status once krax ends.
  terminal.Type("cd " + drive.root() + " && KRAX_DRIVES='C=" + drive.root() + "' " +
                program.path() + " /CV '*.TMP'; echo \"exit $?\"");
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor("C:\\A.TMP - Delete (Y/Z/N) ? N"));
  // Answering y deletes A.TMP, whose "first" is the 5 bytes in the result line.
  terminal.SendKeys({"y"});
  ASSERT_TRUE(terminal.WaitFor("C:\\B.TMP - Delete (Y/Z/N) ? N"));

  // "C-c" is tmux's name for Ctrl+C, sent while the second question waits.
  terminal.SendKeys({"C-c"});
  ASSERT_TRUE(terminal.WaitFor("exit 0"));
  const std::string screen = [&] {
    std::string text;
    for (const std::string& row : terminal.Rows())
      text += row + "\n";
    return text;
  }();
  EXPECT_NE(screen.find("C:\\A.TMP - 5 - Deleted"), std::string::npos) << screen;
  EXPECT_NE(screen.find("KRAX Stopped.\nDeleted : 1 Files - 0 Directories - 5 Bytes."),
            std::string::npos)
      << screen;
  EXPECT_FALSE(drive.Exists("A.TMP"));
  // B.TMP was never answered, so it stays.
  EXPECT_TRUE(drive.Exists("B.TMP"));
}

}  // namespace
