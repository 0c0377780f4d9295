// Which entries a selection's names reach when several entries bear one name, and the host
// names shown beside aliases in result lines and questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dos/short_name.h"
#include "tests/kraxwin/engine/engine_fixture.h"

namespace kraxwin {
namespace {

using NamesTest = EngineTest;

// An exact name two entries bear is refused when the run reaches it, with their host names;
// the entries after it still run, and a mask takes both.
TEST_F(NamesTest, ANameTwoEntriesBearIsRefusedWhenTheRunReachesIt) {
  c.WriteFile("DOCS/README.TXT", "upper");
  c.WriteFile("DOCS/readme.txt", "lower");
  c.WriteFile("Twin/A.TXT");
  c.WriteFile("TWIN/B.TXT");
  c.WriteFile("DOCS/OTHER.TXT");
  Mount();
  RunCommand(R"(C:\DOCS\README.TXT,C:\TWIN\A.TXT,C:\DOCS\OTHER.TXT,)");
  const std::string advice = "\nPick one with a mask and Confirm Files, or rename them.";
  EXPECT_EQ(host.dialogs,
            (std::vector<std::string>{"! Name of several entries, entry skipped :\n"
                                      R"(C:\DOCS\README.TXT = README.TXT, readme.txt)" +
                                          advice,
                                      "! Name of several entries, entry skipped :\n"
                                      R"(C:\TWIN\A.TXT = TWIN, Twin)" +
                                          advice}));
  EXPECT_EQ(host.lines, (std::vector<std::string>{R"(C:\DOCS\OTHER.TXT - 0 - Deleted )"}));
  EXPECT_EQ(Left(c, "DOCS"), (std::vector<std::string>{"README.TXT", "readme.txt"}));

  host.dialogs.clear();
  RunCommand(R"(C:\DOCS\README.*,)");
  EXPECT_EQ(Left(c, "DOCS"), (std::vector<std::string>{}));
}

// Recursively, an exact name is looked for in every subdirectory: where two entries bear it,
// that directory takes neither and says so; the others take theirs.
TEST_F(NamesTest, AnExactNameOfTwinsIsRefusedInEverySubdirectory) {
  c.WriteFile("R/README.TXT", "top");
  c.WriteFile("R/docs/README.TXT", "upper");
  c.WriteFile("R/docs/readme.txt", "lower");
  c.WriteFile("R/more/README.TXT", "more");
  Mount();
  host.checked = {OptionBox::DeleteRecursively};
  RunCommand(R"(C:\R\README.TXT,)");
  EXPECT_EQ(host.dialogs, (std::vector<std::string>{
                              "! Name of several entries, entry skipped :\n"
                              R"(C:\R\DOCS\README.TXT = README.TXT, readme.txt)"
                              "\nPick one with a mask and Confirm Files, or rename them."}));
  EXPECT_EQ(Left(c, "R"),
            (std::vector<std::string>{"docs\\", "docs\\README.TXT", "docs\\readme.txt", "more\\"}));
}

// A file made during a run under a name an entry already bore: that name, typed later in the
// same run, is refused rather than taken for either.
TEST_F(NamesTest, ANewcomerDuringARunTakesNoName) {
  c.WriteFile("DOCS/readme.txt", "lower");
  Mount();
  host.checked = {OptionBox::ConfirmFiles};
  host.answers = {Answer::No};
  host.on_question = [&](std::string_view) { c.WriteFile("DOCS/README.TXT", "newcomer"); };
  RunCommand(R"(C:\DOCS\*.*,C:\DOCS\README.TXT,)");
  EXPECT_EQ(host.dialogs.front(), R"(? C:\DOCS\README.TXT - Delete ?)");
  ASSERT_EQ(host.dialogs.size(), 2u);
  EXPECT_TRUE(host.dialogs[1].starts_with("! Name of several entries")) << host.dialogs[1];
  EXPECT_EQ(c.ReadFile("DOCS/README.TXT") + c.ReadFile("DOCS/readme.txt"), "newcomerlower");
}

// Started in a directory whose name a sibling bears too, the run works there and comes back
// there, never to its parent or the sibling.
TEST_F(NamesTest, TheStartDirectoryIsNeverTakenForAnother) {
  const std::string alias = dos::HashAlias("long directory");
  c.WriteFile("long directory/INSIDE.BAK");
  c.WriteFile(alias + "/DECOY.BAK");
  c.WriteFile("PARENT.BAK");
  Mount("long directory");
  RunCommand("*.TMP,*.BAK,");
  EXPECT_EQ(host.lines,
            (std::vector<std::string>{"C:\\" + alias + R"(\INSIDE.BAK - 0 - Deleted )"}));
  EXPECT_TRUE(c.Exists("PARENT.BAK"));
  EXPECT_TRUE(c.Exists(alias + "/DECOY.BAK"));
  c.WriteFile("long directory/AGAIN.BAK");
  RunCommand("*.BAK,");
  EXPECT_FALSE(c.Exists("long directory/AGAIN.BAK"));
  EXPECT_TRUE(c.Exists("PARENT.BAK"));
}

TEST_F(NamesTest, LinesAndQuestionsShowTheHostNameOfAnAlias) {
  c.WriteFile("DOCS/notes.bakup", "abc");
  c.WriteFile("DOCS/old.bak", "ab");
  c.WriteFile("DOCS/old backups.bak/X.TXT");
  Mount();
  const std::string notes = dos::HashAlias("notes.bakup");
  const std::string backups = dos::HashAlias("old backups.bak");
  host.checked = {OptionBox::ConfirmFiles, OptionBox::DeleteRecursively,
                  OptionBox::ConfirmDirectories};
  host.answers = {Answer::No, Answer::No, Answer::No};
  RunCommand(R"(C:\DOCS\*.BAK,)");
  EXPECT_EQ(host.dialogs, (std::vector<std::string>{
                              R"(? C:\DOCS\)" + notes + " (notes.bakup) - Delete ?",
                              R"(? C:\DOCS\)" + backups + " (old backups.bak) - Delete directory ?",
                              R"(? C:\DOCS\OLD.BAK - Delete ?)"}));
  host.dialogs.clear();
  RunCommand(R"(C:\DOCS\*.BAK,)", true);
  EXPECT_EQ(
      host.lines,
      (std::vector<std::string>{
          R"(C:\DOCS\)" + notes + " (notes.bakup) - 3 ", R"(C:\DOCS\)" + backups + R"(\X.TXT - 0 )",
          R"(C:\DOCS\)" + backups + " (old backups.bak) - Dir.", R"(C:\DOCS\OLD.BAK - 2 )"}));
}

}  // namespace
}  // namespace kraxwin
