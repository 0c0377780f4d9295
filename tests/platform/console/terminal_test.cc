// The console through a real terminal: the driver program runs under tmux, from a shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tmux_session.h"

namespace {

bool HasWord(const std::string& text, const std::string& word) {
  std::istringstream words(text);
  return std::find(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>(),
                   word) != std::istream_iterator<std::string>();
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows)
    text += row + "\n";
  return text;
}

// A shell with a known prompt in a terminal of the given size; null, after a failure, when
// tmux cannot start it.
std::unique_ptr<test::TmuxSession> StartShell(int columns, int rows) {
  auto session = std::make_unique<test::TmuxSession>(
      std::vector<std::string>{"env", "PS1=shell> ", "sh"}, columns, rows);
  if (!session->started()) {
    ADD_FAILURE() << "tmux did not start a session";
    return nullptr;
  }
  EXPECT_TRUE(session->WaitFor("shell>")) << Joined(session->Rows());
  return session;
}

void RunCommand(test::TmuxSession& session, const std::string& command_line) {
  session.Type(command_line);
  session.SendKeys({"Enter"});
}

// The terminal is back in the mode the shell left it in: lines, echo, CR read as LF.
void ExpectCookedMode(test::TmuxSession& session) {
  RunCommand(session, "stty -a; echo stty-$((1+1))");
  ASSERT_TRUE(session.WaitFor("stty-2")) << Joined(session.Rows());
  const std::string modes = Joined(session.Rows());
  EXPECT_TRUE(HasWord(modes, "echo")) << modes;
  EXPECT_TRUE(HasWord(modes, "icanon")) << modes;
  EXPECT_TRUE(HasWord(modes, "icrnl")) << modes;
}

TEST(TerminalTest, ShowsTheScreenReadsKeysAndGivesTheTerminalBack) {
  const auto session = StartShell(100, 30);
  ASSERT_TRUE(session);
  RunCommand(*session, CONSOLE_DRIVER);
  ASSERT_TRUE(session->WaitFor("keys:")) << Joined(session->Rows());
  std::vector<std::string> rows = session->Rows();
  ASSERT_GE(rows.size(), 25u);
  EXPECT_EQ(rows[0], "KRAX /V *.BAK");
  EXPECT_EQ(rows[1], "Arrows ↑↓▲▼ corner ┘ accents éèà");
  std::string line;
  for (int column = 0; column < 80; ++column)
    line += "─";
  EXPECT_EQ(rows[2], line);
  EXPECT_EQ(rows[4], "");
  // 30 lines and an inserted one scrolled through the 20 rows of the window, the title left
  // in place.
  EXPECT_EQ(rows[5], "inserted");
  EXPECT_EQ(rows[6], "line 13");
  EXPECT_EQ(rows[23], "line 30");
  EXPECT_EQ(rows[24], "keys:");
  EXPECT_NE(session->RowsWithAttributes()[0].find("\x1b[1m"), std::string::npos)
      << "the title is in high intensity";

  session->SendKeys({"Down", "F1", "C-PPage", "Home"});
  session->Type("é");
  session->SendKeys({"Enter", "BSpace"});
  ASSERT_TRUE(session->WaitFor("keys: 0 80 0 59 0 132 0 71 130 13 8")) << Joined(session->Rows());

  // Ctrl+C reads as Esc; the driver then ends with std::exit.
  session->SendKeys({"C-c"});
  ASSERT_TRUE(session->WaitFor("bye\nshell>")) << Joined(session->Rows());
  rows = session->Rows();
  EXPECT_EQ(rows[22], "keys: 0 80 0 59 0 132 0 71 130 13 8");
  EXPECT_EQ(rows[23], "bye");
  EXPECT_EQ(rows[24], "shell>") << "the prompt comes below the last row written";

  ExpectCookedMode(*session);
}

TEST(TerminalTest, ACrashGivesTheTerminalBack) {
  const auto session = StartShell(100, 30);
  ASSERT_TRUE(session);
  RunCommand(*session, std::string(CONSOLE_DRIVER) + " abort");
  // The prompt the command was typed at may still show: wait for the one after the crash.
  ASSERT_TRUE(session->WaitFor("Aborted\nshell>")) << Joined(session->Rows());
  ExpectCookedMode(*session);
}

// A terminal too small for the screen gets its rows as lines of text, and its keys are read.
TEST(TerminalTest, ATerminalSmallerThanTheScreenGetsPlainLines) {
  const auto session = StartShell(70, 20);
  ASSERT_TRUE(session);
  RunCommand(*session, CONSOLE_DRIVER);
  ASSERT_TRUE(session->WaitFor("keys:")) << Joined(session->Rows());
  session->SendKeys({"a", "Escape"});
  ASSERT_TRUE(session->WaitFor("bye\nshell>")) << Joined(session->Rows());
  const std::string lines = Joined(session->History());
  EXPECT_NE(lines.find("line 29\nline 30\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("keys: 97\nbye\n"), std::string::npos) << lines;
  ExpectCookedMode(*session);
}

}  // namespace
