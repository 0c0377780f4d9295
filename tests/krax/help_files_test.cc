// The help files the build puts beside krax, and krax /H paging one in a real terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "tests/support/krax_run.h"
#include "tests/support/tmux_session.h"

namespace {

std::string BuiltFile(const std::string& name) {
  std::ifstream in(std::filesystem::path(KRAX_EXECUTABLE).parent_path() / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The lines of a text whose every line ends in CR LF; fails the test on a bare CR or LF.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare CR or LF in: " << line;
  }
  return lines;
}

TEST(HelpFiles, AreCodePage437TextWithCrLfLinesThatFitTheWindow) {
  const struct {
    const char* name;
    std::vector<std::string> phrases;  // in UTF-8
  } files[] = {
      {"KRAX_END.HLP",
       {"KRAX.CFG", "krax /I", "MMDDYY", "KRAX_DRIVES", "krax /RV 'C:\\TMP\\*.BAK'",
        "- Delete (Y/Z/N) ? N", "- Delete directory (Y/N) ? N", "its name is still erased"}},
      {"KRAX_FRD.HLP",
       {"KRAX.CFG", "krax /I", "JJMMAA", "KRAX_DRIVES", "krax /RV 'C:\\TMP\\*.BAK'",
        "- Effacer (O/Z/N) ? N", "- Effacer répertoire (O/N) ? N", "Récursif",
        "son nom est tout de même effacé"}},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    const std::string bytes = BuiltFile(file.name);
    const std::vector<std::string> lines = CrLfLines(bytes);
    EXPECT_GE(lines.size(), 60u);
    EXPECT_LE(lines.size(), 300u);
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 79u) << line;  // the pager shows 79 columns
      for (const char byte : line) {
        EXPECT_GE(static_cast<unsigned char>(byte), ' ') << "control character in: " << line;
      }
    }
    // Accented letters are single code page 437 bytes, not UTF-8 pairs.
    EXPECT_EQ(bytes.find('\xC3'), std::string::npos);
    const std::string text = console::ToUtf8(bytes);
    for (const std::string& phrase : file.phrases) {
      EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
  }
}

// From a shell, so that the terminal can be seen once krax has ended.
TEST(HelpInATerminal, PagesDownAndUpAndLeavesAClearedScreen) {
  test::KraxProgram program(KRAX_EXECUTABLE);
  program.CopyFromBuild("KRAX_END.HLP");
  const std::vector<std::string> lines = CrLfLines(BuiltFile("KRAX_END.HLP"));
  ASSERT_GT(lines.size(), 40u);
  const std::string first = console::ToUtf8(lines[0]);
  const std::string twenty_first = console::ToUtf8(lines[20]);

  test::TmuxSession terminal({"env", "PS1=shell> ", "sh"}, 80, 25);
  ASSERT_TRUE(terminal.started()) << "tmux did not start a session";
  ASSERT_TRUE(terminal.WaitFor("shell>"));
  terminal.Type(program.path() + " /H");
  terminal.SendKeys({"Enter"});
  ASSERT_TRUE(terminal.WaitFor(first));
  EXPECT_EQ(terminal.Rows().at(5), first);  // the window's first row

  terminal.SendKeys({"PageDown"});
  ASSERT_TRUE(terminal.WaitFor(twenty_first));
  EXPECT_EQ(terminal.Rows().at(5), twenty_first);
  terminal.SendKeys({"PageUp"});
  ASSERT_TRUE(terminal.WaitFor(first));
  EXPECT_EQ(terminal.Rows().at(5), first);

  terminal.SendKeys({"Escape"});
  ASSERT_TRUE(terminal.WaitFor("shell>"));
  std::vector<std::string> rows = terminal.Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0], "shell>");  // the shell's prompt, at the top of the cleared screen
  for (std::size_t row = 1; row < rows.size(); ++row)
    EXPECT_EQ(rows[row], "") << row;
}

}  // namespace
