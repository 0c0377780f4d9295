// Short names as the user types them from a listing: each reaches the file it was listed for,
// in the same run, in a later run, and after names were added or removed in between.
#include <gtest/gtest.h>

#include "platform/dos/short_name.h"
#include "tests/krax/krax_fixture.h"

namespace krax {
namespace {

constexpr const char* kReports[] = {"docs/report_2021.txt", "docs/report_2022.txt",
                                    "docs/report_2023.txt"};

class ShortNamesTest : public KraxTest {
 protected:
  ShortNamesTest() {
    for (const char* report : kReports)
      tree.WriteFile(report, report);
  }

  // The names `krax /L` shows for the files of DOCS, in listing order.
  std::vector<std::string> Listed() {
    const test::KraxOutput out = Krax({"/L", R"(DOCS\*.*)"});
    std::vector<std::string> names;
    for (const std::string& line : out.lines) {
      // The 8.3 name, before the host name in brackets.
      if (line.starts_with(R"(C:\DOCS\)")) names.push_back(line.substr(8, line.find(" (") - 8));
    }
    return names;
  }
};

TEST_F(ShortNamesTest, ListedNamesDeleteTheFilesTheyWereListedFor) {
  const std::vector<std::string> names = Listed();
  ASSERT_EQ(names.size(), 3u);
  const test::KraxOutput out = Krax({"/V", R"(DOCS\)" + names[0], R"(DOCS\)" + names[1]});
  EXPECT_FALSE(tree.Exists(kReports[0])) << out.Text();
  EXPECT_FALSE(tree.Exists(kReports[1]));
  EXPECT_TRUE(tree.Exists(kReports[2]));
  EXPECT_TRUE(out.Has("Deleted : 2 Files - 0 Directories - 40 Bytes."));
}

TEST_F(ShortNamesTest, ANameKeepsItsFileAcrossRunsWhileNamesComeAndGo) {
  const std::vector<std::string> names = Listed();
  ASSERT_EQ(names.size(), 3u);
  tree.WriteFile("docs/report_2020.txt");  // sorts first
  tree.WriteFile("docs/REPORT_2.TXT");
  Krax({R"(DOCS\)" + names[0]});
  EXPECT_FALSE(tree.Exists(kReports[0]));
  EXPECT_TRUE(tree.Exists("docs/report_2020.txt"));
  // The same name given again, in a later run: nothing left to reach.
  EXPECT_TRUE(Krax({R"(DOCS\)" + names[0]}).Has("Deleted : 0 Files - 0 Directories - 0 Bytes."));
  EXPECT_EQ(Listed().size(), 4u);
  Krax({R"(DOCS\)" + names[2]});
  EXPECT_TRUE(tree.Exists(kReports[1]));
  EXPECT_FALSE(tree.Exists(kReports[2]));
}

// Names that several entries bear: a mask takes them all, an exact name is refused before the
// specification touches anything, with the host names, in either language.
TEST_F(ShortNamesTest, ANameSeveralEntriesBearIsRefusedAndAMaskTakesThemAll) {
  tree.WriteFile("docs/README.TXT", "upper");
  tree.WriteFile("docs/readme.txt", "lower");
  tree.MakeDirectory("Twin");
  tree.MakeDirectory("TWIN");
  tree.WriteFile("Twin/A.TXT");
  test::KraxOutput out = Krax({"/V", R"(DOCS\README.TXT)", R"(TWIN\A.TXT)"});
  EXPECT_TRUE(out.Has(R"(Name of several entries : DOCS\README.TXT = README.TXT, readme.txt)"))
      << out.Text();
  EXPECT_TRUE(out.Has(R"(Name of several entries : TWIN\A.TXT = TWIN, Twin)"));
  EXPECT_EQ(out.Count("Nothing done: pick one with a mask and /C, or rename them."), 2);
  EXPECT_TRUE(tree.Exists("docs/README.TXT") && tree.Exists("docs/readme.txt"));
  EXPECT_TRUE(tree.Exists("Twin/A.TXT"));
  EXPECT_NE(out.exit_code, 0);

  WriteDefaults("E");
  out = Krax({R"(DOCS\README.TXT)"});
  EXPECT_TRUE(out.Has(R"(Nom de plusieurs entrées : DOCS\README.TXT = README.TXT, readme.txt)"))
      << out.Text();
  WriteDefaults("");

  out = Krax({"/V", R"(DOCS\README.*)"});
  EXPECT_TRUE(out.Has("Deleted : 2 Files - 0 Directories - 10 Bytes.")) << out.Text();
}

// With /R an exact name is looked for in every subdirectory: where two entries bear it, that
// directory takes neither and says so; the others take theirs.
TEST_F(ShortNamesTest, AnExactNameOfTwinsIsRefusedInEverySubdirectory) {
  tree.WriteFile("README.TXT", "top");
  tree.WriteFile("docs/README.TXT", "upper");
  tree.WriteFile("docs/readme.txt", "lower");
  tree.WriteFile("more/README.TXT", "more");
  const test::KraxOutput out = Krax({"/R", "/V", "README.TXT"});
  EXPECT_TRUE(out.Has(R"(Name of several entries : C:\DOCS\README.TXT = README.TXT, readme.txt)"))
      << out.Text();
  EXPECT_TRUE(tree.Exists("docs/README.TXT") && tree.Exists("docs/readme.txt"));
  EXPECT_FALSE(tree.Exists("README.TXT") || tree.Exists("more/README.TXT"));
  EXPECT_NE(out.exit_code, 0);
}

// Started inside a directory whose name a sibling bears too, krax works there and comes back
// there, never in its parent.
TEST_F(ShortNamesTest, ADirectorySharingItsNameIsNeverTakenForAnother) {
  const std::string alias = dos::HashAlias("long directory");
  tree.WriteFile("long directory/INSIDE.BAK", "in");
  tree.WriteFile(alias + "/DECOY.BAK");
  tree.WriteFile("PARENT.BAK", "parent");
  directory = "long directory";
  const test::KraxOutput out = Krax({"/V", "*.TMP", "*.BAK"});
  EXPECT_FALSE(tree.Exists("long directory/INSIDE.BAK")) << out.Text();
  EXPECT_TRUE(tree.Exists("PARENT.BAK"));
  EXPECT_TRUE(tree.Exists(alias + "/DECOY.BAK"));
  EXPECT_TRUE(out.Has(R"(C:\)" + alias + R"(\INSIDE.BAK - 2 - Deleted)"));
}

// Every line naming an alias shows the host name it stands for, made safe for one line; names
// that are their own 8.3 name but for case show none.
TEST_F(ShortNamesTest, LinesShowTheHostNameOfAnAlias) {
  tree.WriteFile("docs/old.bak", "ab");
  tree.WriteFile("docs/r\xc3\xa9sum\xc3\xa9\n.bak", "a");
  const std::string alias = dos::HashAlias("report_2021.txt");
  const test::KraxOutput out = Krax({"/L", R"(DOCS\*.*)"});
  EXPECT_TRUE(out.Has(R"(C:\DOCS\)" + alias + " (report_2021.txt) - 20")) << out.Text();
  EXPECT_TRUE(out.Has(R"(C:\DOCS\OLD.BAK - 2)"));
  const std::string resume = dos::HashAlias("r\xc3\xa9sum\xc3\xa9\n.bak");
  EXPECT_TRUE(out.Has(R"(C:\DOCS\)" + resume + " (r\xc3\xa9sum\xc3\xa9\\x0A.bak) - 1"));
}

// A long name typed as it stands is refused, with the 8.3 name to type for it.
TEST_F(ShortNamesTest, ALongNameIsRefusedWithItsShortName) {
  const test::KraxOutput out = Krax({R"(DOCS\report_2021.txt)"});
  EXPECT_TRUE(out.Has(R"(Not a DOS 8.3 name : DOCS\REPORT_2021.TXT)")) << out.Text();
  EXPECT_TRUE(out.Has("report_2021.txt is " + dos::HashAlias("report_2021.txt")));
  EXPECT_TRUE(tree.Exists(kReports[0]));
}

}  // namespace
}  // namespace krax
