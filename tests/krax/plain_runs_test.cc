// krax with its output in a file or a pipe, as scripts use it: the help text whole, answers
// read by lines, and result lines wider than the screen kept whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "tests/krax/krax_fixture.h"

namespace krax {
namespace {

// The help file the build put beside the program, as the lines krax writes: UTF-8, trailing
// blanks removed.
std::vector<std::string> HelpLines(const std::string& name) {
  std::ifstream in(std::filesystem::path(KRAX_EXECUTABLE).parent_path() / name, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    line.erase(line.find_last_not_of(" \r") + 1);
    lines.push_back(console::ToUtf8(line));
  }
  return lines;
}

TEST_F(KraxTest, HelpToAPipeIsTheWholeTextInUtf8) {
  program.CopyFromBuild("KRAX_END.HLP");
  program.CopyFromBuild("KRAX_FRD.HLP");
  const struct {
    std::vector<std::string> arguments;
    const char* file;
  } cases[] = {
      {{"/H"}, "KRAX_END.HLP"}, {{"--help"}, "KRAX_END.HLP"}, {{"-h"}, "KRAX_END.HLP"},
      {{"/A"}, "KRAX_FRD.HLP"}, {{"/?"}, "KRAX_END.HLP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    const test::KraxOutput output = Krax(c.arguments, "");
    std::vector<std::string> expected = {"the Omnierase command v1.00", ""};
    const std::vector<std::string> help = HelpLines(c.file);
    ASSERT_GT(help.size(), 100u);
    expected.insert(expected.end(), help.begin(), help.end());
    EXPECT_EQ(output.lines, expected);
    EXPECT_EQ(output.exit_code, 0);
  }
}

// `yes` answers every question; an empty line takes the default answer (N here).
TEST_F(KraxTest, AnswersFromAPipeAreReadByLines) {
  const struct {
    const char* name;
    std::string keys;
    std::vector<bool> kept;  // A, B, C
  } cases[] = {
      {"yes", "y\ny\ny\ny\ny\n", {false, false, false}},
      {"an empty line is Enter", "y\n\ny\n", {false, true, false}},
      {"n then Enter", "n\n\n", {true, true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* name : {"A.BAK", "B.BAK", "C.BAK"})
      tree.WriteFile(name, "x");
    const test::KraxOutput output = Krax({"/C", "*.BAK"}, c.keys);
    int index = 0;
    for (const char* name : {"A.BAK", "B.BAK", "C.BAK"}) {
      EXPECT_EQ(tree.Exists(name), c.kept[index++]) << name << "\n" << output.Text();
    }
  }
}

// Each question goes out as it stands before its answer is read from the pipe, so that a log
// shows it above what the answer did.
TEST_F(KraxTest, QuestionsAnsweredFromAPipeGoOutBeforeTheirAnswers) {
  tree.WriteFile("A.BAK", "x");
  tree.WriteFile("B.BAK", "y");
  const test::KraxOutput output = Krax({"/CV", "*.BAK"}, "y\n\n");
  EXPECT_EQ(output.lines, (std::vector<std::string>{
                              "the Omnierase command v1.00", "", "KRAX /CV *.BAK",
                              R"(C:\A.BAK - Delete (Y/Z/N) ? N)", R"(C:\A.BAK - 1 - Deleted)",
                              R"(C:\B.BAK - Delete (Y/Z/N) ? N)",
                              "Deleted : 1 Files - 0 Directories - 1 Bytes."}));
  EXPECT_TRUE(tree.Exists("B.BAK"));
}

// After a drive letter `/` separates directories, on the command line and in a list file.
TEST_F(KraxTest, SlashesAfterADriveLetterSeparateDirectories) {
  tree.WriteFile("SUB/A.TMP", "x");
  tree.WriteFile("SUB/B.TMP", "xy");
  tree.WriteFile("LIST.TXT", "C:/SUB/B.TMP\r\n");
  const test::KraxOutput listed = Krax({"/L", "C:/SUB/*.TMP"});
  EXPECT_TRUE(listed.Has("KRAX /L C:\\SUB\\*.TMP")) << listed.Text();
  EXPECT_TRUE(listed.Has("Listed : 2 Files - 0 Directories - 3 Bytes.")) << listed.Text();
  const test::KraxOutput deleted = Krax({"/F", "C:/LIST.TXT", "c:/sub/a.tmp"});
  EXPECT_EQ(deleted.exit_code, 0) << deleted.Text();
  EXPECT_FALSE(tree.Exists("SUB/A.TMP"));
  EXPECT_FALSE(tree.Exists("SUB/B.TMP"));
}

TEST_F(KraxTest, AResultLineWiderThanTheScreenComesOutWhole) {
  const std::string deep =
      "LEVEL001\\LEVEL002\\LEVEL003\\LEVEL004\\LEVEL005\\LEVEL006\\LEVEL007"
      "\\LEVEL008\\LEVEL009\\LEVEL010";
  std::string host = deep;
  std::replace(host.begin(), host.end(), '\\', '/');
  tree.WriteFile(host + "/DEEP.TXT", "12345");
  const test::KraxOutput output = Krax({"/L", "/R", "DEEP.TXT"});
  const std::string line = "C:\\" + deep + "\\DEEP.TXT - 5";
  ASSERT_GT(line.size(), 80u);
  EXPECT_TRUE(output.Has(line)) << output.Text();
}

}  // namespace
}  // namespace krax
